#pragma once
// The catalogue loader thread. It reads the star, comet and asteroid
// catalogues, samples the comet and asteroid paths and runs the update check
// while the render thread draws. It never reads the live settings or body
// table: it works from a copy taken on the render thread when it starts, and
// the render thread moves the catalogue bodies only while no loader runs.
#include <atomic>
#include <thread>

#include "bodies/catalogue_inputs.h"
#include "render/world.h"

struct CatalogueLoader {
    // The world whose catalogues the passes fill, set by StartLoaderThread. Its
    // stop and done flags (loaderAbort, loaderDone) live with the catalogues,
    // where the renderer's teardown reads them too. The world outlives every
    // pass: its owner stops the loader before it goes away.
    World* world = nullptr;
    // Set by the loader when it begins the update check, so that a restart for
    // a new layout does not check again.
    std::atomic<bool> updateCheckStarted{false};
    bool updateCheckWanted = false;  // of the current pass; render thread only
    std::thread thread;              // joinable from a start until it is joined

    CatalogueLoader() = default;
    CatalogueLoader(const CatalogueLoader&) = delete;
    CatalogueLoader& operator=(const CatalogueLoader&) = delete;
    // Stops and joins a loader still running when the process ends by a path
    // that skipped the scene's teardown (exit() from Xlib, a return from the
    // entry point), which would otherwise end in std::terminate.
    ~CatalogueLoader();
};

extern CatalogueLoader catalogueLoader;

// What one loader pass works from.
struct LoaderPass {
    CatalogueInputs inputs;
    bool updateCheck = false;
};

// Waits for an earlier loader (whoever restarts it has raised loaderAbort, so
// it ends soon), lowers loaderAbort, clears loaderDone and starts a full pass
// into the world's catalogues on a copy of the current settings and its body
// table. A thread that cannot start leaves the catalogues empty and sets
// loaderDone itself.
void StartLoaderThread(World& world);
// Waits until the loader thread has ended and releases it.
void WaitForLoaderThread();
// Raises loaderAbort and waits for the loader to end.
void StopLoaderThread();
// The thread body: stars, comets, asteroids, the update check, loaderDone.
void LoaderThreadProc(const LoaderPass& pass, Catalogues& catalogues);

// After a key changed the planets' sizes or spacing: stops the loader, moves
// the comets and asteroids to the new layout and starts a loader that samples
// the moved paths. Nothing happens before the scene has started a loader or
// after its teardown.
void RelayCatalogueOrbits(World& world);
