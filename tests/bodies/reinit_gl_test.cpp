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
    world_ = &renderWindow.world;  // ReinitScene rebuilds the render window's world
    InitScene(world(), renderWindow.scene, renderWindow.views, settings);
    StartLoaderThread(world());
    ASSERT_TRUE(WaitFor([this] { return FirstAsteroidReady(); }));

    ReinitScene();
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    EXPECT_TRUE(CatalogueOrbitsReady(world().catalogues));

    Shutdown3D(world(), renderWindow.scene);
    WaitForLoaderThread();
}

}  // namespace
