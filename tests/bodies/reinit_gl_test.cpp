// Applying new settings re-initialises the scene while the catalogue loader may
// still be sampling orbits: the loader is stopped, the scene rebuilt, and a new
// loader started that finishes every path the stopped one left.
#include <gtest/gtest.h>

#include "host/frame_loop.h"
#include "host/render_state.h"
#include "loader_fixture.h"
#include "render/scene.h"
#include "support/offscreen_gl.h"

namespace {

TEST_F(LoaderThread, ReinitStopsTheLoaderBeforeRebuildingAndRestartsIt) {
    OffscreenGl gl(64, 64);
    ASSERT_TRUE(gl.ok()) << gl.error();
    RenderWindowState window;
    InitScene(window.views);
    StartLoaderThread(window.loader);
    ASSERT_TRUE(WaitFor(FirstAsteroidReady));

    window.loader.loaderAbort.store(true);  // as the settings sheet does before re-initialising
    ReinitScene(window);
    window.loader.loaderAbort.store(false);
    ASSERT_TRUE(WaitFor([&window] { return window.loader.loaderDone.load(); }));
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    EXPECT_TRUE(CatalogueOrbitsReady());

    Shutdown3D();
    WaitForLoaderThread(window.loader);
}

}  // namespace
