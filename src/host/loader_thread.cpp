#include "host/loader_thread.h"

#include <system_error>

#include "bodies/asteroids.h"
#include "bodies/catalogues.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "debug_log.h"
#include "update/update_check.h"

namespace {

void StartPass(CatalogueLoader& loader, bool updateCheck) {
    WaitForLoaderThread(loader);
    loader.loaderAbort.store(false);
    loader.loaderDone.store(false);
    loader.updateCheckStarted.store(false);
    loader.updateCheckWanted = updateCheck;
    LoaderPass pass{CurrentCatalogueInputs(), updateCheck, loader.updateCheck};
    try {
        loader.thread = std::thread([pass = std::move(pass), &loader] { LoaderThreadProc(pass, loader); });
    } catch (const std::system_error& error) {
        DebugLog("Loader thread could not start: %s\n", error.what());
        loader.loaderDone.store(true);
    }
}

}  // namespace

CatalogueLoader::~CatalogueLoader() {
    loaderAbort.store(true);
    if (thread.joinable()) thread.join();
}

void StartLoaderThread(CatalogueLoader& loader) {
    StartPass(loader, loader.checksForUpdate);
}

void WaitForLoaderThread(CatalogueLoader& loader) {
    if (loader.thread.joinable()) loader.thread.join();
}

void StopLoaderThread(CatalogueLoader& loader) {
    loader.loaderAbort.store(true);
    WaitForLoaderThread(loader);
}

void LoaderThreadProc(const LoaderPass& pass, CatalogueLoader& loader) {
    LoadStarCatalogue(pass.inputs.textureDir);
    DebugLog("Finished Initing Stars.\n");
    InitComets(pass.inputs, loader.loaderAbort);
    DebugLog("Finished Initing Comets.\n");
    InitAsteroids(pass.inputs, loader.loaderAbort);
    DebugLog("Finished Initing Asteroids.\n");
    if (pass.updateCheck) {
        loader.updateCheckStarted.store(true);
        CheckForUpdate(pass.updateCheckState, loader.loaderAbort);
    }
    loader.loaderDone.store(true);
}

void RelayCatalogueOrbits(CatalogueLoader& loader) {
    if (!loader.thread.joinable()) return;
    StopLoaderThread(loader);
    // Joined: what the stopped loader wrote is visible here.
    const bool updateCheckDue = loader.updateCheckWanted && !loader.updateCheckStarted.load();
    RelayCatalogues(CurrentCatalogueInputs());
    StartPass(loader, updateCheckDue);
}
