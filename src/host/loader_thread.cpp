/*
 * Runs the catalogue loading on one background thread and restarts it when the layout changes.
 * StartPass joins the previous thread, resets the flags and hands LoaderThreadProc its own copy of
 * the inputs. The atomics in catalogueLoader carry signals between the threads, and the joins make
 * the loaded data visible to the render thread.
 */
#include "host/loader_thread.h"

#include <system_error>

#include "bodies/asteroids.h"
#include "bodies/catalogues.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "debug_log.h"
#include "host/render_state.h"
#include "update/update_check.h"

CatalogueLoader catalogueLoader;

namespace {

void StartPass(bool updateCheck) {
    // Must come before the flags are reset: an old loader still running would miss its abort, and
    // would raise loaderDone for the new pass.
    WaitForLoaderThread();
    catalogueLoader.loaderAbort.store(false);
    catalogueLoader.loaderDone.store(false);
    catalogueLoader.updateCheckStarted.store(false);
    catalogueLoader.updateCheckWanted = updateCheck;
    LoaderPass pass{CurrentCatalogueInputs(), updateCheck};
    try {
        catalogueLoader.thread = std::thread([pass = std::move(pass)] { LoaderThreadProc(pass); });
    } catch (const std::system_error& error) {
        DebugLog("Loader thread could not start: %s\n", error.what());
        // No thread will run to raise the flag, so it is raised here.
        catalogueLoader.loaderDone.store(true);
    }
}

}  // namespace

CatalogueLoader::~CatalogueLoader() {
    loaderAbort.store(true);
    if (thread.joinable()) thread.join();
}

void StartLoaderThread() {
    StartPass(renderWindow.cdDrive == 0);
}

void WaitForLoaderThread() {
    // Raises no abort itself, so on its own it can wait for a full pass.
    if (catalogueLoader.thread.joinable()) catalogueLoader.thread.join();
}

void StopLoaderThread() {
    catalogueLoader.loaderAbort.store(true);
    WaitForLoaderThread();
}

void LoaderThreadProc(const LoaderPass& pass) {
    LoadStarCatalogue(pass.inputs.textureDir);
    DebugLog("Finished Initing Stars.\n");
    InitComets(pass.inputs, catalogueLoader.loaderAbort);
    DebugLog("Finished Initing Comets.\n");
    InitAsteroids(pass.inputs, catalogueLoader.loaderAbort);
    DebugLog("Finished Initing Asteroids.\n");
    if (pass.updateCheck) {
        catalogueLoader.updateCheckStarted.store(true);
        CheckForUpdate(catalogueLoader.loaderAbort);
    }
    catalogueLoader.loaderDone.store(true);
}

void RelayCatalogueOrbits() {
    if (!catalogueLoader.thread.joinable()) return;
    StopLoaderThread();
    // Joined: what the stopped loader wrote is visible here.
    const bool updateCheckDue = catalogueLoader.updateCheckWanted && !catalogueLoader.updateCheckStarted.load();
    // Done between the join and the new start, while no loader is touching the catalogue bodies.
    RelayCatalogues(CurrentCatalogueInputs());
    StartPass(updateCheckDue);
}
