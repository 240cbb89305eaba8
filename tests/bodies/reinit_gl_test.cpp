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
    window.settings = settings;  // ReinitScene rebuilds on the window's settings
    world_ = &window.world;  // ReinitScene rebuilds the render window's world
    InitScene(world(), window.scene, window.views, window.settings);
    StartLoaderThread(window.loader, world(), window.settings);
    ASSERT_TRUE(WaitFor([this] { return FirstAsteroidReady(); }));

    ReinitScene(window);
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    EXPECT_TRUE(CatalogueOrbitsReady(world().catalogues));

    Shutdown3D(world(), window.scene);
    WaitForLoaderThread(window.loader);
    world_ = &ownWorld_;  // the window's world goes with the window
}

}  // namespace
