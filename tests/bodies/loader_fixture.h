#pragma once
// A data folder with all three catalogues for loader tests; the asteroid one is
// large enough that sampling its paths takes a while.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>

#include "bodies/asteroids.h"
#include "bodies/catalogues.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "catalogue_files.h"
#include "host/loader_thread.h"
#include "render/scene.h"
#include "render/world.h"
#include "settings/default_settings.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

constexpr int32_t kAsteroids = 4000;

class LoaderThread : public testing::Test {
protected:
    void SetUp() override {
        const std::string textureDir = data_.Path("bmp");
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", textureDir.c_str());
        settings.distortorbits = 50;
        // Every record shown, so every path gets sampled.
        settings.cometcount = settings.cometmax = 20;
        settings.asteroidcount = settings.asteroidmax = kAsteroids;

        CatalogueBytes stars = CatalogueHeaderBytes("STd0", 4, 12, 50);
        stars.Zeros(50 * 12);
        WriteTestFile(data_, "star.dat", stars.bytes);

        CatalogueBytes c = CatalogueHeaderBytes("CMT0", 8, 100, 20);
        for (int i = 0; i < 20; ++i) {
            const size_t at = c.bytes.size();
            c.Zeros(100);
            c.PutF32(at + 24, 10.0f);
            c.PutF32(at + 28, 0.9f);
            c.PutF32(at + 40, 30.0f);
        }
        WriteTestFile(data_, "Comet.dat", c.bytes);

        CatalogueBytes a = CatalogueHeaderBytes("AST4", 8, 108, kAsteroids);
        for (int i = 0; i < kAsteroids; ++i) {
            const size_t at = a.bytes.size();
            a.Zeros(108);
            a.PutF32(at + 24, 2.0f + (i % 100) / 100.0f);
            a.PutF32(at + 28, 0.1f);
            a.PutF32(at + 72, 100.0f);
            a.PutF32(at + 92, 2.5f);
        }
        WriteTestFile(data_, "Asteroid.dat", a.bytes);

    }

    void TearDown() override {
        StopLoaderThread(loader_);
        ShutdownCatalogues(world().catalogues);
    }

    ScratchDir data_;
    // The test's own settings, which each pass copies as it starts.
    Settings settings = DefaultSettings();
    // The world the loader fills: the test's own, unless a test points it at
    // the render window's for the frame loop's calls.
    World ownWorld_;
    World* world_ = &ownWorld_;
    SceneState scene_;  // what the teardown frees beside the catalogues
    World& world() { return *world_; }
    // Declared after the worlds, so that it stops before they go.
    CatalogueLoader loader_;

    // Gives up well inside the test timeout so a stuck loader fails with a message.
    static bool WaitFor(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Tests once more, so a condition that comes true during the last sleep still counts.
        return condition();
    }

    int ReadyAsteroids() {
        const Asteroid* list = world().catalogues.asteroids.list.load(std::memory_order_acquire);
        int ready = 0;
        for (const Asteroid* a = list; a != nullptr; a = a->next) ready += a->pointsReady.load();
        return ready;
    }

    bool FirstAsteroidReady() {
        const Asteroid* list = world().catalogues.asteroids.list.load(std::memory_order_acquire);
        return list != nullptr && list[0].pointsReady.load() != 0;
    }
};
