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
#include "settings/settings.h"
#include "update/update_check.h"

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
    // Whether a pass runs the update check at all: the hosts turn it on unless
    // the program runs from a CD, where no check runs; off for anyone else.
    bool checksForUpdate = false;
    // How a pass asks whether the computer is online and what time it is;
    // tests put their own here.
    UpdateCheckState updateCheck = DefaultUpdateCheck();
    std::thread thread;  // joinable from a start until it is joined

    CatalogueLoader() = default;
    CatalogueLoader(const CatalogueLoader&) = delete;
    CatalogueLoader& operator=(const CatalogueLoader&) = delete;
    // Stops and joins a loader still running when its owner goes away by a
    // path that skipped the scene's teardown (a return from the entry point),
    // which would otherwise end in std::terminate.
    ~CatalogueLoader();
};

// What one loader pass works from.
struct LoaderPass {
    CatalogueInputs inputs;
    bool updateCheck = false;
    UpdateCheckState updateCheckState;
};

// Waits for an earlier loader (whoever restarts it has raised loaderAbort, so
// it ends soon), lowers loaderAbort, clears loaderDone and starts a full pass
// into the world's catalogues on a copy of `settings` and the world's body
// table. A thread that cannot start leaves the catalogues empty and sets
// loaderDone itself.
void StartLoaderThread(CatalogueLoader& loader, World& world, const Settings& settings);
// Waits until the loader thread has ended and releases it.
void WaitForLoaderThread(CatalogueLoader& loader);
// Raises loaderAbort and waits for the loader to end.
void StopLoaderThread(CatalogueLoader& loader);
// The thread body: stars, comets, asteroids, the update check, loaderDone.
void LoaderThreadProc(const LoaderPass& pass, CatalogueLoader& loader, Catalogues& catalogues);

// After a key changed the planets' sizes or spacing: stops the loader, moves
// the world's comets and asteroids to the layout of `settings` and starts a
// loader that samples the moved paths. Nothing happens before the scene has
// started a loader or after its teardown.
void RelayCatalogueOrbits(CatalogueLoader& loader, World& world, const Settings& settings);
