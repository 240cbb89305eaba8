#include "host/loader_thread.h"

#include <system_error>

#include "bodies/asteroids.h"
#include "bodies/catalogues.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "debug_log.h"
#include "settings/run_flags.h"
#include "settings/settings.h"
#include "update/update_check.h"

CatalogueLoader catalogueLoader;

namespace {

void StartPass(World& world, bool updateCheck) {
    WaitForLoaderThread();
    LoaderFlags& flags = world.catalogues.loaderFlags;
    catalogueLoader.world = &world;
    flags.loaderAbort.store(false);
    flags.loaderDone.store(false);
    catalogueLoader.updateCheckStarted.store(false);
    catalogueLoader.updateCheckWanted = updateCheck;
    LoaderPass pass{CurrentCatalogueInputs(world.solarSystem, settings), updateCheck};
    Catalogues& catalogues = world.catalogues;
    try {
        catalogueLoader.thread =
            std::thread([pass = std::move(pass), &catalogues] { LoaderThreadProc(pass, catalogues); });
    } catch (const std::system_error& error) {
        DebugLog("Loader thread could not start: %s\n", error.what());
        flags.loaderDone.store(true);
    }
}

}  // namespace

CatalogueLoader::~CatalogueLoader() {
    if (!thread.joinable()) return;
    world->catalogues.loaderFlags.loaderAbort.store(true);
    thread.join();
}

void StartLoaderThread(World& world) {
    StartPass(world, cdDrive == 0);
}

void WaitForLoaderThread() {
    if (catalogueLoader.thread.joinable()) catalogueLoader.thread.join();
}

void StopLoaderThread() {
    if (!catalogueLoader.thread.joinable()) return;
    catalogueLoader.world->catalogues.loaderFlags.loaderAbort.store(true);
    WaitForLoaderThread();
}

void LoaderThreadProc(const LoaderPass& pass, Catalogues& catalogues) {
    const std::atomic<bool>& stop = catalogues.loaderFlags.loaderAbort;
    LoadStarCatalogue(catalogues.starField, pass.inputs.textureDir);
    DebugLog("Finished Initing Stars.\n");
    InitComets(catalogues.comets, pass.inputs, stop);
    DebugLog("Finished Initing Comets.\n");
    InitAsteroids(catalogues.asteroids, pass.inputs, stop);
    DebugLog("Finished Initing Asteroids.\n");
    if (pass.updateCheck) {
        catalogueLoader.updateCheckStarted.store(true);
        CheckForUpdate(stop);
    }
    catalogues.loaderFlags.loaderDone.store(true);
}

void RelayCatalogueOrbits(World& world) {
    if (!catalogueLoader.thread.joinable()) return;
    StopLoaderThread();
    // Joined: what the stopped loader wrote is visible here.
    const bool updateCheckDue = catalogueLoader.updateCheckWanted && !catalogueLoader.updateCheckStarted.load();
    RelayCatalogues(world.catalogues, CurrentCatalogueInputs(world.solarSystem, settings));
    StartPass(world, updateCheckDue);
}
