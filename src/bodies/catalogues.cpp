#include "bodies/catalogues.h"

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/stars.h"

void ShutdownCatalogues() {
    ShutdownStars();
    ShutdownAsteroids();
    ShutdownComets();
}

bool CatalogueOrbitsReady() {
    return comets.pathsComplete.load() && asteroids.pathsComplete.load();
}
