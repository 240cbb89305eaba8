/*
 * Tears down, checks and re-lays the catalogues as one unit, built on the per-catalogue functions
 * and their pathsComplete flags.
 */
#include "bodies/catalogues.h"

void ShutdownCatalogues(Catalogues& catalogues) {
    ShutdownStars(catalogues.starField);
    ShutdownAsteroids(catalogues.asteroids);
    ShutdownComets(catalogues.comets);
}

bool CatalogueOrbitsReady(const Catalogues& catalogues) {
    return catalogues.comets.pathsComplete.load() && catalogues.asteroids.pathsComplete.load();
}

void RelayCatalogues(Catalogues& catalogues, const CatalogueInputs& inputs) {
    CometState& comets = catalogues.comets;
    AsteroidState& asteroids = catalogues.asteroids;
    if (Comet* list = comets.list.load(std::memory_order_acquire)) SizeComets(list, comets.header.count, inputs);
    Asteroid* list = asteroids.list.load(std::memory_order_acquire);
    if (list == nullptr) return;
    // Lowered before the paths are cleared, so CatalogueOrbitsReady does not report old orbits as
    // finished. Comets keep their paths because just their head size changes.
    asteroids.pathsComplete.store(false);
    for (int32_t i = 0; i < asteroids.header.count; ++i) list[i].pointsReady.store(0, std::memory_order_release);
    PlaceAsteroids(list, asteroids.header.count, inputs);
}
