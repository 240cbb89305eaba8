/*
 * Runs the catalogue loader on its own thread and checks what a stop, a teardown, a restart or a
 * change of the shown counts leaves behind. The stop and restart tests wait until the first
 * asteroid has its path, so that they act while later ones are still being sampled. Both threads
 * meet in the world's list pointers, the records' pointsReady and the loaderAbort and loaderDone
 * flags. The number of ready asteroids then tells a pass cut short from a complete one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "loader_fixture.h"
#include "render/scene.h"

namespace {

TEST_F(LoaderThread, TeardownMidLoadStopsItEarlyAndFreesOnce) {
    StartLoaderThread(loader_, world(), settings);
    ASSERT_TRUE(WaitFor([this] { return FirstAsteroidReady(); }));
    world().catalogues.loaderFlags.loaderAbort.store(true);
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    // A count below 4000 shows that the flag was seen between records, not after the last one.
    EXPECT_LT(ReadyAsteroids(), kAsteroids);
    EXPECT_FALSE(CatalogueOrbitsReady(world().catalogues));
    // Stopping frees nothing: the loaded lists stay in place until the teardown below.
    EXPECT_NE(world().catalogues.starField.catalogue.load(), nullptr);
    EXPECT_NE(world().catalogues.comets.list.load(), nullptr);

    Shutdown3D(world(), scene_);
    WaitForLoaderThread(loader_);
    EXPECT_EQ(world().catalogues.starField.catalogue.load(), nullptr);
    EXPECT_EQ(world().catalogues.comets.list.load(), nullptr);
    EXPECT_EQ(world().catalogues.asteroids.list.load(), nullptr);
    ShutdownCatalogues(world().catalogues);  // a second teardown finds nothing left to free
}

TEST_F(LoaderThread, ShutdownWhileSamplingWaitsForTheLoader) {
    StartLoaderThread(loader_, world(), settings);
    ASSERT_TRUE(WaitFor([this] { return FirstAsteroidReady(); }));
    Shutdown3D(world(), scene_);  // raises the stop flag itself and frees only after loaderDone
    WaitForLoaderThread(loader_);
    EXPECT_EQ(world().catalogues.asteroids.list.load(), nullptr);
}

TEST_F(LoaderThread, RestartWaitsForTheRunningLoader) {
    StartLoaderThread(loader_, world(), settings);
    ASSERT_TRUE(WaitFor([this] { return FirstAsteroidReady(); }));
    // Without a stop request the first loader runs to its end before the
    // second one starts; the second finds every list loaded.
    const Asteroid* first = world().catalogues.asteroids.list.load();
    StartLoaderThread(loader_, world(), settings);
    // Checked without a wait, because the second start returns only once the first loader has
    // finished.
    EXPECT_TRUE(CatalogueOrbitsReady(world().catalogues));
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    // The same address shows that the second pass kept the list, so pointers into it stay valid.
    EXPECT_EQ(world().catalogues.asteroids.list.load(), first);
}

TEST_F(LoaderThread, RestartAfterAStopFinishesThePaths) {
    StartLoaderThread(loader_, world(), settings);
    ASSERT_TRUE(WaitFor([this] { return FirstAsteroidReady(); }));
    world().catalogues.loaderFlags.loaderAbort.store(true);
    const Asteroid* first = world().catalogues.asteroids.list.load();
    // loaderAbort is still raised here, so the start has to clear it once the old loader has
    // ended; otherwise the new pass would stop early too.
    StartLoaderThread(loader_, world(), settings);
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    EXPECT_EQ(world().catalogues.asteroids.list.load(), first);
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    EXPECT_TRUE(CatalogueOrbitsReady(world().catalogues));
}

TEST_F(LoaderThread, SamplesOnlyTheShownRecordsAndTheRestWhenMoreAreShown) {
    // A quarter of the asteroids and half the comets shown: the others are
    // never drawn, so they get no paths, until a pass shows them too.
    settings.asteroidcount = kAsteroids / 4;
    settings.cometcount = 10;
    StartLoaderThread(loader_, world(), settings);
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    // Ready means that the shown records have their paths, here 1000 of 4000.
    EXPECT_TRUE(CatalogueOrbitsReady(world().catalogues));
    EXPECT_EQ(ReadyAsteroids(), kAsteroids / 4);
    const Asteroid* list = world().catalogues.asteroids.list.load();
    // The shown records are the first in the list: index 999 has a path, index 1000 has none.
    EXPECT_TRUE(list[kAsteroids / 4 - 1].pointsReady.load());
    EXPECT_FALSE(list[kAsteroids / 4].pointsReady.load());
    EXPECT_FALSE(HasPath(list[kAsteroids / 4]));
    const Comet* cometList = world().catalogues.comets.list.load();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cometList[i].pointsReady.load() != 0, i < 10) << "comet " << i;

    settings.asteroidcount = kAsteroids;
    settings.cometcount = 20;
    StartLoaderThread(loader_, world(), settings);
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    // cometList was read before the second pass and still holds, as a restart adds paths to the
    // loaded records in place.
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(cometList[i].pointsReady.load()) << "comet " << i;
}

}  // namespace
