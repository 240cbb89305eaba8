/*
 * Applies teardown, readiness checks and re-layout across the catalogues' shared global states.
 */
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

void RelayCatalogues(const CatalogueInputs& inputs) {
    if (Comet* list = comets.list.load(std::memory_order_acquire)) SizeComets(list, comets.header.count, inputs);
    Asteroid* list = asteroids.list.load(std::memory_order_acquire);
    if (list == nullptr) return;
    asteroids.pathsComplete.store(false);
    // Clears hidden records too, since every axis is about to change, and does so before placement
    // so that no old path stays marked ready beside a new axis.
    for (int32_t i = 0; i < asteroids.header.count; ++i) list[i].pointsReady.store(0, std::memory_order_release);
    PlaceAsteroids(list, asteroids.header.count, inputs);
}
