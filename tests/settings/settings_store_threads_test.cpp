// The store is written from two threads: a save on the render thread and the
// update check's three values on the loader thread. No write may be lost to
// the other thread's read-modify-write of the store.
#include <gtest/gtest.h>

#include <thread>

#include "settings/settings.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"
#include "support/numeric_settings.h"

namespace {

TEST(SettingsStoreThreads, SavesAndSingleWritesFromAnotherThreadAllArrive) {
    ClearSettingsStore();
    Settings record{};
    ReadSettings(record);
    record.cameraadvance = 42;
    record.planetsize = 77;

    constexpr int kRounds = 6;
    std::thread checks([] {
        for (uint32_t round = 1; round <= kRounds * 3; ++round) {
            WriteSettingDword("lastupdatecheck", round);
            WriteSettingDword("MajorVersion", round + 100);
            WriteSettingDword("MinorVersion", round + 200);
        }
    });
    for (int round = 0; round < kRounds; ++round) WriteSettings(record);
    checks.join();

    EXPECT_EQ(ReadSettingDword("lastupdatecheck"), kRounds * 3u);
    EXPECT_EQ(ReadSettingDword("MajorVersion"), kRounds * 3u + 100);
    EXPECT_EQ(ReadSettingDword("MinorVersion"), kRounds * 3u + 200);
    Settings stored{};
    ReadSettings(stored);
    for (const SettingRow* d : NumericSettingRows()) EXPECT_EQ(d->number(stored), d->number(record)) << d->name;
}

}  // namespace
