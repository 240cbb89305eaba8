/*
 * Copies the settings and the ten bodies' radii and distances by value, so that later changes to
 * either source do not reach a loader pass already under way.
 */
#include "bodies/catalogue_inputs.h"


CatalogueInputs CurrentCatalogueInputs(const SolarSystem& solarSystem, const Settings& settings) {
    CatalogueInputs inputs;
    inputs.textureDir = settings.texturedir;
    inputs.distortplanets = settings.distortplanets;
    inputs.planetsize = settings.planetsize;
    inputs.distortorbits = settings.distortorbits;
    inputs.cometcount = settings.cometcount;
    inputs.cometmax = settings.cometmax;
    inputs.asteroidcount = settings.asteroidcount;
    inputs.asteroidmax = settings.asteroidmax;
    // Radius and distance are copied together, since MakeBeltLayout combines both into one layout.
    for (int i = 0; i < kBodyCount; ++i) {
        inputs.displayRadius[i] = solarSystem.bodies[i].displayRadius;
        inputs.distance[i] = solarSystem.bodies[i].distance;
    }
    return inputs;
}
