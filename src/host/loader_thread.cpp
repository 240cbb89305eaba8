/*
 * Runs catalogue loading on one background thread, a pass at a time. A start joins the previous
 * pass, resets the flags and hands the new thread its own copy of the inputs; a stop raises
 * loaderAbort and joins. A layout change stops the pass, moves the bodies and starts another.
 */
#include "host/loader_thread.h"

#include <system_error>

#include "bodies/asteroids.h"
#include "bodies/catalogues.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "debug_log.h"

namespace {

void StartPass(CatalogueLoader& loader, World& world, const Settings& settings, bool updateCheck) {
    // Joined before loaderAbort is lowered, or the old pass could miss its stop; assigning over a
    // joinable std::thread would also end the program.
    WaitForLoaderThread(loader);
    LoaderFlags& flags = world.catalogues.loaderFlags;
    loader.world = &world;
    flags.loaderAbort.store(false);
    flags.loaderDone.store(false);
    loader.updateCheckStarted.store(false);
    loader.updateCheckWanted = updateCheck;
    LoaderPass pass{CurrentCatalogueInputs(world.solarSystem, settings), updateCheck, loader.updateCheck};
    Catalogues& catalogues = world.catalogues;
    try {
        loader.thread = std::thread(
            [pass = std::move(pass), &loader, &catalogues] { LoaderThreadProc(pass, loader, catalogues); });
    } catch (const std::system_error& error) {
        DebugLog("Loader thread could not start: %s\n", error.what());
        // No pass will run to set this at its end.
        flags.loaderDone.store(true);
    }
}

}  // namespace

CatalogueLoader::~CatalogueLoader() {
    if (!thread.joinable()) return;
    world->catalogues.loaderFlags.loaderAbort.store(true);
    thread.join();
}

void StartLoaderThread(CatalogueLoader& loader, World& world, const Settings& settings) {
    StartPass(loader, world, settings, loader.checksForUpdate);
}

void WaitForLoaderThread(CatalogueLoader& loader) {
    if (loader.thread.joinable()) loader.thread.join();
}

void StopLoaderThread(CatalogueLoader& loader) {
    if (!loader.thread.joinable()) return;
    loader.world->catalogues.loaderFlags.loaderAbort.store(true);
    WaitForLoaderThread(loader);
}

void LoaderThreadProc(const LoaderPass& pass, CatalogueLoader& loader, Catalogues& catalogues) {
    const std::atomic<bool>& stop = catalogues.loaderFlags.loaderAbort;
    // Is not handed the stop flag, so a stop raised meanwhile waits for the star load to finish.
    LoadStarCatalogue(catalogues.starField, pass.inputs.textureDir);
    DebugLog("Finished Initing Stars.\n");
    InitComets(catalogues.comets, pass.inputs, stop);
    DebugLog("Finished Initing Comets.\n");
    InitAsteroids(catalogues.asteroids, pass.inputs, stop);
    DebugLog("Finished Initing Asteroids.\n");
    if (pass.updateCheck) {
        // Set before the check begins, so a pass stopped partway through it does not lead to a
        // second check.
        loader.updateCheckStarted.store(true);
        CheckForUpdate(pass.updateCheckState, stop);
    }
    catalogues.loaderFlags.loaderDone.store(true);
}

void RelayCatalogueOrbits(CatalogueLoader& loader, World& world, const Settings& settings) {
    // A finished pass stays joinable until joined, so a layout change after loading still gets
    // through.
    if (!loader.thread.joinable()) return;
    StopLoaderThread(loader);
    // Joined: what the stopped loader wrote is visible here.
    const bool updateCheckDue = loader.updateCheckWanted && !loader.updateCheckStarted.load();
    RelayCatalogues(world.catalogues, CurrentCatalogueInputs(world.solarSystem, settings));
    // A pass stopped among the comets hands its wanted check on; one stopped during the check
    // hands on false.
    StartPass(loader, world, settings, updateCheckDue);
}
