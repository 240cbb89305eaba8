// Every stored number at the edges of what a settings file can hold: the scene,
// the overlay and the catalogues start and draw with it. In a build with
// -fsanitize=undefined this shows that no stored value reaches arithmetic out
// of range; in any build, that every value is held to its range.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "bodies/catalogue_inputs.h"
#include "host/loader_thread.h"
#include "render/overlay.h"
#include "render/scene.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"
#include "support/offscreen_gl.h"
#include "support/scratch_dir.h"
#include "support/numeric_settings.h"

namespace {

// The shipped catalogue cut to its first records (the header's count at offset
// 12, the record size at recordSizeOffset), so that sampling every path stays
// quick for a few hundred starts.
void WriteShortCatalogue(const ScratchDir& dir, const char* name, int recordSizeOffset, uint32_t records) {
    std::ifstream in(std::string(ORVANE_SOURCE_DIR) + "/data/" + name, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GE(bytes.size(), 16u) << name;
    uint32_t recordSize = 0;
    std::memcpy(&recordSize, &bytes[recordSizeOffset], 4);
    bytes.resize(std::min<size_t>(bytes.size(), 16 + size_t{records} * recordSize));
    const uint32_t count = static_cast<uint32_t>((bytes.size() - 16) / recordSize);
    std::memcpy(&bytes[12], &count, 4);
    std::ofstream(dir.Path(name), std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The values as written in the file; "max" is the setting's range maximum.
std::vector<std::string> EdgeValues(const SettingRow& setting) {
    const int64_t maximum = setting.hasRange ? setting.maximum : 1;
    return {"0", "1", std::to_string(maximum), std::to_string(maximum + 1), "2147483648", "4294967295", "-1"};
}

// One case per setting, so each stays well inside the test timeout.
class StoredValueLimits : public testing::TestWithParam<const SettingRow*> {};

TEST_P(StoredValueLimits, EveryValueIsHeldAndTheSceneDrawsWithIt) {
    OffscreenGl gl(96, 64);
    ASSERT_TRUE(gl.ok()) << gl.error();
    ScratchDir data;
    WriteShortCatalogue(data, "star.dat", 4, 2000);
    WriteShortCatalogue(data, "Comet.dat", 8, 30);
    WriteShortCatalogue(data, "Asteroid.dat", 8, 30);
    std::filesystem::create_directories(data.Path("bmp"));
    const SettingRow& setting = *GetParam();
    for (const std::string& value : EdgeValues(setting)) {
        SCOPED_TRACE(std::string(setting.name) + "=" + value);
        ClearSettingsStore();
        // Written as text so that "-1" reaches the file as a person would type it.
        WriteSettingString(setting.name, value.c_str());
        Settings settings{};
        ReadSettings(settings);
        // Catalogues from the short copies; no texture maps.
        std::snprintf(settings.texturedir, sizeof settings.texturedir, "%s", data.Path("bmp").c_str());
        for (const SettingRow* d : NumericSettingRows()) {
            if (!d->hasRange) continue;
            uint32_t& field = d->number(settings);
            const int64_t read = d->isSigned ? static_cast<int64_t>(static_cast<int32_t>(field)) : field;
            EXPECT_GE(read, d->minimum) << d->name;
            EXPECT_LE(read, d->maximum) << d->name;
        }

        SceneViews views;
        SceneState scene;
        World world;
        OverlayState overlay;
        InitScene(world, scene, views, settings);
        SetViewport(world, scene, views, settings, gl.width(), gl.height());
        InitOverlay(overlay, settings);
        ResizeOverlay(overlay, settings, gl.width(), gl.height(), gl.height());
        // The loader's steps, here on this thread.
        world.catalogues.loaderFlags.loaderAbort.store(false);
        world.catalogues.loaderFlags.loaderDone.store(false);
        const CatalogueInputs inputs = CurrentCatalogueInputs(world.solarSystem, settings);
        LoadStarCatalogue(world.catalogues.starField, inputs.textureDir);
        InitComets(world.catalogues.comets, inputs, world.catalogues.loaderFlags.loaderAbort);
        InitAsteroids(world.catalogues.asteroids, inputs, world.catalogues.loaderFlags.loaderAbort);
        world.catalogues.loaderFlags.loaderDone.store(true);
        for (int frame = 0; frame < 3; ++frame) {
            DrawScene(world, scene, views, settings, KeyboardState{});
            DrawOverlay(overlay, world.solarSystem, settings, PrimaryView(views));
        }
        ShutdownOverlay(overlay);
        Shutdown3D(world, scene);
    }
}

INSTANTIATE_TEST_SUITE_P(EverySetting, StoredValueLimits, testing::ValuesIn(NumericSettingRows()),
                         [](const testing::TestParamInfo<const SettingRow*>& info) { return info.param->name; });

}  // namespace
