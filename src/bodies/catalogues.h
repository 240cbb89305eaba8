#pragma once
// The three catalogues together, as the scene's teardown sees them.

// Frees the stars, asteroids and comets, in that order. Call only after the
// loader thread has said it is done (loaderDone): nothing it can still touch
// is freed here.
void ShutdownCatalogues();

// True once every catalogue is loaded (or known to be missing) and every
// comet and asteroid path is sampled.
bool CatalogueOrbitsReady();
