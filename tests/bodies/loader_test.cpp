#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "loader_fixture.h"
#include "render/scene.h"

namespace {

TEST_F(LoaderThread, TeardownMidLoadStopsItEarlyAndFreesOnce) {
    StartLoaderThread(loader_);
    ASSERT_TRUE(WaitFor(FirstAsteroidReady));
    loader_.loaderAbort.store(true);
    ASSERT_TRUE(WaitFor([this] { return loader_.loaderDone.load(); }));
    EXPECT_LT(ReadyAsteroids(), kAsteroids);
    EXPECT_FALSE(CatalogueOrbitsReady());
    EXPECT_NE(starField.catalogue.load(), nullptr);
    EXPECT_NE(comets.list.load(), nullptr);

    Shutdown3D();
    WaitForLoaderThread(loader_);
    EXPECT_EQ(starField.catalogue.load(), nullptr);
    EXPECT_EQ(comets.list.load(), nullptr);
    EXPECT_EQ(asteroids.list.load(), nullptr);
    ShutdownCatalogues();  // a second teardown finds nothing left to free
}

TEST_F(LoaderThread, ShutdownWhileSamplingWaitsForTheLoader) {
    StartLoaderThread(loader_);
    ASSERT_TRUE(WaitFor(FirstAsteroidReady));
    Shutdown3D();  // raises the stop flag itself and frees only after loaderDone
    WaitForLoaderThread(loader_);
    EXPECT_EQ(asteroids.list.load(), nullptr);
}

TEST_F(LoaderThread, RestartWaitsForTheRunningLoader) {
    StartLoaderThread(loader_);
    ASSERT_TRUE(WaitFor(FirstAsteroidReady));
    // Without a stop request the first loader runs to its end before the
    // second one starts; the second finds every list loaded.
    const Asteroid* first = asteroids.list.load();
    StartLoaderThread(loader_);
    EXPECT_TRUE(CatalogueOrbitsReady());
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    ASSERT_TRUE(WaitFor([this] { return loader_.loaderDone.load(); }));
    EXPECT_EQ(asteroids.list.load(), first);
}

TEST_F(LoaderThread, RestartAfterAStopFinishesThePaths) {
    StartLoaderThread(loader_);
    ASSERT_TRUE(WaitFor(FirstAsteroidReady));
    loader_.loaderAbort.store(true);
    const Asteroid* first = asteroids.list.load();
    StartLoaderThread(loader_);
    ASSERT_TRUE(WaitFor([this] { return loader_.loaderDone.load(); }));
    EXPECT_EQ(asteroids.list.load(), first);
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    EXPECT_TRUE(CatalogueOrbitsReady());
}

TEST_F(LoaderThread, SamplesOnlyTheShownRecordsAndTheRestWhenMoreAreShown) {
    // A quarter of the asteroids and half the comets shown: the others are
    // never drawn, so they get no paths, until a pass shows them too.
    settings.asteroidcount = kAsteroids / 4;
    settings.cometcount = 10;
    StartLoaderThread(loader_);
    ASSERT_TRUE(WaitFor([this] { return loader_.loaderDone.load(); }));
    EXPECT_TRUE(CatalogueOrbitsReady());
    EXPECT_EQ(ReadyAsteroids(), kAsteroids / 4);
    const Asteroid* list = asteroids.list.load();
    EXPECT_TRUE(list[kAsteroids / 4 - 1].pointsReady.load());
    EXPECT_FALSE(list[kAsteroids / 4].pointsReady.load());
    EXPECT_FALSE(HasPath(list[kAsteroids / 4]));
    const Comet* cometList = comets.list.load();
    for (int i = 0; i < 20; ++i) EXPECT_EQ(cometList[i].pointsReady.load() != 0, i < 10) << "comet " << i;

    settings.asteroidcount = kAsteroids;
    settings.cometcount = 20;
    StartLoaderThread(loader_);
    ASSERT_TRUE(WaitFor([this] { return loader_.loaderDone.load(); }));
    EXPECT_EQ(ReadyAsteroids(), kAsteroids);
    for (int i = 0; i < 20; ++i) EXPECT_TRUE(cometList[i].pointsReady.load()) << "comet " << i;
}

}  // namespace
