#include "bodies/catalogues.h"

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/loader_flags.h"
#include "bodies/stars.h"

LoaderFlags loaderFlags;

void ShutdownCatalogues() {
    ShutdownStars();
    ShutdownAsteroids();
    ShutdownComets();
}

bool CatalogueOrbitsReady() {
    return comets.pathsComplete.load() && asteroids.pathsComplete.load();
}
