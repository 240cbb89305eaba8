// The loader thread against the keys and against the ways a program ends. Run
// in a ThreadSanitizer build (ORVANE_SANITIZE=thread), the key test also shows
// that the keys and the loader share nothing unsynchronised.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdlib>

#include "bodies/loader_fixture.h"
#include "host/keyboard.h"
#include "host/loader_thread.h"
#include "orbit/body_table.h"
#include "render/solar_system_init.h"

namespace {

std::atomic<int> updateChecks{0};

class LoaderAndKeys : public LoaderThread {
protected:
    void SetUp() override {
        LoaderThread::SetUp();
        InitSolarSystem(world(), settings);
        updateChecks = 0;
        // Counts the checks; offline, so nothing is written or started.
        loader_.updateCheck.isOnline = [] {
            ++updateChecks;
            return false;
        };
    }

    // Every key that changes the planets' sizes or spacing, each way.
    void PressEveryLayoutKey() {
        for (int key : {kVkPrior, kVkAdd, kVkMultiply, kVkPrior, kVkSubtract, kVkDivide, kVkNext, kVkAdd}) {
            HandleKeyDown(key, settings, world(), keys_, loader_);
        }
    }

    KeyboardState keys_;
};

TEST_F(LoaderAndKeys, LayoutKeysWhileLoadingLeaveEveryCatalogueBodyOnTheFinalLayout) {
    StartLoaderThread(loader_, world(), settings);
    // Keys before the lists exist, while they are sampled, and after the loader is done.
    PressEveryLayoutKey();
    ASSERT_TRUE(WaitFor([this] { return FirstAsteroidReady(); }));
    PressEveryLayoutKey();
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    PressEveryLayoutKey();
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    ASSERT_EQ(ReadyAsteroids(), kAsteroids);
    EXPECT_TRUE(CatalogueOrbitsReady(world().catalogues));

    // The keys moved the planets: 50 + 3 spacing steps, size 4 + 3, distortion 50.
    ASSERT_EQ(settings.distortorbits, 53u);
    ASSERT_EQ(settings.planetsize, 7);
    const CatalogueInputs now = CurrentCatalogueInputs(world().solarSystem, settings);
    const double place = PlaceInBelt(MakeBeltLayout(now.displayRadius, now.distance), 0.53, 2.5);
    const Asteroid* list = world().catalogues.asteroids.list.load();
    for (int i = 0; i < kAsteroids; ++i) {
        const Asteroid& a = list[i];
        ASSERT_FLOAT_EQ(a.semiMajorAxis, static_cast<float>(place)) << "asteroid " << i;
        // The path was sampled on that orbit: its first point lies between
        // perihelion and aphelion of it.
        double x, y, z;
        PathPoint(a, 0, x, y, z);
        const double r = std::hypot(x, y, z);
        ASSERT_GE(r, place * (1 - a.eccentricity) * 0.999) << "asteroid " << i;
        ASSERT_LE(r, place * (1 + a.eccentricity) * 1.001) << "asteroid " << i;
    }
    const float head = static_cast<float>(DisplayRadius(8, settings.distortplanets, settings.planetsize));
    for (const Comet* c = world().catalogues.comets.list.load(); c != nullptr; c = c->next) {
        EXPECT_FLOAT_EQ(c->displayRadius, head);
    }
}

TEST_F(LoaderAndKeys, RestartsForKeysRunTheUpdateCheckOnlyOnce) {
    loader_.checksForUpdate = true;
    StartLoaderThread(loader_, world(), settings);
    PressEveryLayoutKey();
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    PressEveryLayoutKey();
    ASSERT_TRUE(WaitFor([this] { return world().catalogues.loaderFlags.loaderDone.load(); }));
    EXPECT_EQ(updateChecks.load(), 1);
}

TEST_F(LoaderAndKeys, KeysBeforeTheSceneStartsOrAfterItsTeardownStartNoLoader) {
    PressEveryLayoutKey();
    EXPECT_FALSE(loader_.thread.joinable());
    StartLoaderThread(loader_, world(), settings);
    StopLoaderThread(loader_);
    ShutdownCatalogues(world().catalogues);
    PressEveryLayoutKey();
    EXPECT_FALSE(loader_.thread.joinable());
}

// An owner that goes away without the scene's teardown (an entry point that
// returns early) must not die in std::terminate on a joinable loader thread:
// the loader stops and joins its thread first.
TEST_F(LoaderAndKeys, OwnerGoneWhileTheLoaderRunsEndsNormally) {
    EXPECT_EXIT(
        {
            {
                CatalogueLoader owned;
                StartLoaderThread(owned, world(), settings);
                WaitFor([this] { return FirstAsteroidReady(); });
            }
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}

}  // namespace
