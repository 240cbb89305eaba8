#pragma once
// The three catalogues together, with the flags the loader thread shares with
// the render thread, as the scene's teardown and re-layout see them.
#include "bodies/asteroids.h"
#include "bodies/catalogue_inputs.h"
#include "bodies/comets.h"
#include "bodies/loader_flags.h"
#include "bodies/stars.h"

struct Catalogues {
    StarFieldState starField;
    AsteroidState asteroids;
    CometState comets;
    LoaderFlags loaderFlags;
};

// Frees the stars, asteroids and comets, in that order. Call only after the
// loader thread has said it is done (loaderDone): nothing it can still touch
// is freed here.
void ShutdownCatalogues(Catalogues& catalogues);

// True once every catalogue is loaded (or known to be missing) and every
// comet and asteroid path is sampled.
bool CatalogueOrbitsReady(const Catalogues& catalogues);

// After the planets' sizes or spacing changed: gives the loaded comets their
// new head size and moves the asteroids with the planets. The asteroids' paths
// are cleared (the renderer stops drawing them), so the next loader pass
// samples them again on the new orbits. Only while no loader thread runs.
void RelayCatalogues(Catalogues& catalogues, const CatalogueInputs& inputs);
