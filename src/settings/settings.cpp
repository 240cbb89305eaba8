#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "debug_log.h"
#include "host/render_state.h"
#include "settings/settings_store.h"

Settings settings;
bool skipSettingsReload = false;

#define FIELD(field) #field, [](Settings& s) -> uint32_t& { return reinterpret_cast<uint32_t&>(s.field); }
#define FLAG_SETTING(field, defaultValue) {FIELD(field), defaultValue, true, false, 0, 1, false}
#define DWORD_SETTING(field, defaultValue, low, high) {FIELD(field), defaultValue, true, true, low, high, false}
#define SIGNED_SETTING(field, defaultValue, low, high) {FIELD(field), defaultValue, true, true, low, high, true}
#define NO_DEFAULT_SETTING(field, low, high) {FIELD(field), 0, false, true, low, high, false}

const DwordSetting kDwordSettings[] = {
    FLAG_SETTING(geosynchronous, 0),
    FLAG_SETTING(planetzoom, 1),
    FLAG_SETTING(randomorder, 0),
    FLAG_SETTING(sequential, 1),
    FLAG_SETTING(planetspecific, 0),
    SIGNED_SETTING(targetplanet, 3, 0, 9),
    DWORD_SETTING(camerarotation, 24, 1, 100),
    DWORD_SETTING(cameraadvance, 7, 1, 100),
    DWORD_SETTING(cameraapproachnum, 1, 0, 11),
    DWORD_SETTING(cameraretreatnum, 6, 0, 11),
    DWORD_SETTING(ambientlight, 10, 0, 100),
    DWORD_SETTING(diffuselight, 60, 0, 100),
    DWORD_SETTING(specularlight, 100, 0, 100),
    DWORD_SETTING(specularreflectance, 100, 0, 100),
    DWORD_SETTING(cometscale, 10, 0, 100),
    FLAG_SETTING(drawcometorbits, 0),
    DWORD_SETTING(asteroidscale, 50, 0, 100),
    FLAG_SETTING(drawasteroidorbits, 0),
    DWORD_SETTING(starscale, 58, 0, 100),
    FLAG_SETTING(celestialgrid, 1),
    DWORD_SETTING(framerate, 30, 1, 64),
    FLAG_SETTING(realtime, 0),
    DWORD_SETTING(distortorbits, 0, 0, 100),
    DWORD_SETTING(orbitspeed, 20, 0, 100),
    DWORD_SETTING(orbitbrightness, 18, 0, 100),
    DWORD_SETTING(eccentricity, 20, 0, 100),
    FLAG_SETTING(clockhands, 0),
    FLAG_SETTING(showlegend, 0),
    DWORD_SETTING(legendsize, 18, 1, 72),
    SIGNED_SETTING(planetsize, 4, 0, 100),
    DWORD_SETTING(distortplanets, 50, 0, 100),
    DWORD_SETTING(rotationspeed, 24, 0, 100),
    DWORD_SETTING(polysides, 32, 4, 259),
    FLAG_SETTING(drawminorrings, 1),
    FLAG_SETTING(wireframe, 0),
    FLAG_SETTING(solids, 1),
    FLAG_SETTING(textures, 1),
    {FIELD(usedesktopsettings), 0, false, false, 0, 1, false},
    NO_DEFAULT_SETTING(videomode, 0, 9),
    FLAG_SETTING(drawmoons, 0),
    NO_DEFAULT_SETTING(moonsizerelative, 0, 100),
};
const int kDwordSettingCount = sizeof kDwordSettings / sizeof kDwordSettings[0];

#undef FIELD
#undef FLAG_SETTING
#undef DWORD_SETTING
#undef SIGNED_SETTING
#undef NO_DEFAULT_SETTING

namespace {

struct BodyCountRule {
    double base;
    uint32_t Settings::*scale;
    uint32_t Settings::*count;
    uint32_t Settings::*max;
};

const BodyCountRule kBodyCountRules[] = {
    {1.1239, &Settings::starscale, &Settings::starcount, &Settings::starmax},
    {1.06156, &Settings::cometscale, &Settings::cometcount, &Settings::cometmax},
    {1.091, &Settings::asteroidscale, &Settings::asteroidcount, &Settings::asteroidmax},
};

// The scales' range: pow(base, scale) beyond it would not fit a count.
constexpr uint32_t kMaximumScale = 100;

void SetPath(char (&field)[kSettingsPathSize], const std::string& value) {
    // Cut to 255 characters, as a fixed 256-byte field holds.
    std::snprintf(field, kSettingsPathSize, "%s", value.c_str());
}

// Holds one numeric field to its range, logging a change.
void ClampSetting(const DwordSetting& setting, Settings& s) {
    uint32_t& field = setting.field(s);
    if (!setting.hasRange || (field == 0 && std::strcmp(setting.name, "legendsize") == 0)) return;
    const int64_t value = setting.isSigned ? static_cast<int64_t>(static_cast<int32_t>(field)) : field;
    int64_t held = value;
    if (held < setting.minimum) held = setting.minimum;
    if (held > setting.maximum) held = setting.maximum;
    if (held == value) return;
    DebugLog("Setting %s=%lld is outside %lld to %lld; using %lld.\n", setting.name, static_cast<long long>(value),
             static_cast<long long>(setting.minimum), static_cast<long long>(setting.maximum),
             static_cast<long long>(held));
    field = static_cast<uint32_t>(held);
}

// The record's stored values in store order: the two paths, then the numbers.
std::vector<StoredValue> StoredValuesOf(Settings& s) {
    std::vector<StoredValue> values;
    values.push_back({"helpfile", true, 0, s.helpfile});
    values.push_back({"texturedir", true, 0, s.texturedir});
    for (int i = 0; i < kDwordSettingCount; ++i) {
        values.push_back({kDwordSettings[i].name, false, kDwordSettings[i].field(s), std::string()});
    }
    return values;
}

}  // namespace

void DeriveBodyCounts(Settings& s) {
    for (const BodyCountRule& rule : kBodyCountRules) {
        // Held here too: a count is derived from whatever the record holds.
        const uint32_t scale = std::min(s.*rule.scale, kMaximumScale);
        s.*rule.max = static_cast<uint32_t>(std::pow(rule.base, static_cast<double>(kMaximumScale)));
        uint32_t count = static_cast<uint32_t>(std::pow(rule.base, static_cast<double>(scale)));
        if (count < scale) count = scale;
        if (scale == 0) count = 0;
        s.*rule.count = count;
    }
}

void ApplyDefaultPaths(Settings& s, char drive, const std::string& installDir, char separator) {
    const std::string textureSuffix = std::string(1, separator) + "data" + separator + "bmp";
    const std::string helpSuffix = std::string(1, separator) + "help" + separator + "index.html";
    std::string prefix;
    if (drive != 0) {
        prefix = std::string(1, drive) + ":";
    } else if (!installDir.empty()) {
        prefix = installDir;
    } else {
        return;
    }
    if (s.texturedir[0] == '\0') SetPath(s.texturedir, prefix + textureSuffix);
    if (s.helpfile[0] == '\0') SetPath(s.helpfile, prefix + helpSuffix);
}

void ReadSettings(Settings& s) {
    if (skipSettingsReload) {
        skipSettingsReload = false;
        return;
    }
    // A value missing from the settings file reads as its built-in default
    // (the registry reads it as 0); a missing path stays as it was.
    Settings defaults = s;
    for (int i = 0; i < kDwordSettingCount; ++i) {
        const DwordSetting& setting = kDwordSettings[i];
        setting.field(defaults) = setting.hasDefault ? setting.defaultValue : 0;
    }
    std::vector<StoredValue> values = StoredValuesOf(defaults);
    ReadStoredValues(values);
    // A path too long for its field is not taken.
    if (values[0].text.size() < kSettingsPathSize) SetPath(s.helpfile, values[0].text);
    if (values[1].text.size() < kSettingsPathSize) SetPath(s.texturedir, values[1].text);
    // Each value is held to its range as it is read: a hand-edited or damaged
    // store must not reach any arithmetic out of range.
    for (int i = 0; i < kDwordSettingCount; ++i) {
        kDwordSettings[i].field(s) = values[2 + i].number;
        ClampSetting(kDwordSettings[i], s);
    }
    DeriveBodyCounts(s);

    std::string installDir = InstallDirectory();
    if (!installDir.empty() && installDir.back() == PathSeparator()) installDir.pop_back();

    s.alphablend = 1;
    ApplyDefaultPaths(s, renderWindow.cdDrive, installDir, PathSeparator());

    if (s.legendsize == 0) {
        for (int i = 0; i < kDwordSettingCount; ++i) {
            const DwordSetting& setting = kDwordSettings[i];
            if (setting.hasDefault) setting.field(s) = setting.defaultValue;
        }
        DeriveBodyCounts(s);
    }
}

void WriteSettings(const Settings& s) {
    if (renderWindow.cdDrive != 0) return;
    const auto storeLock = LockSettingsStore();  // the update check's writes wait for the whole save
    Settings copy = s;  // the field accessors take a mutable record
    WriteStoredValues(StoredValuesOf(copy));
}
