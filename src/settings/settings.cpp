#include "settings/settings.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "host/render_state.h"
#include "settings/settings_store.h"

Settings settings;
bool skipSettingsReload = false;

#define DWORD_SETTING(field, defaultValue, hasDefault)                                    \
    {#field, [](Settings& s) -> uint32_t& { return reinterpret_cast<uint32_t&>(s.field); }, \
     defaultValue, hasDefault}

const DwordSetting kDwordSettings[] = {
    DWORD_SETTING(geosynchronous, 0, true),
    DWORD_SETTING(planetzoom, 1, true),
    DWORD_SETTING(randomorder, 0, true),
    DWORD_SETTING(sequential, 1, true),
    DWORD_SETTING(planetspecific, 0, true),
    DWORD_SETTING(targetplanet, 3, true),
    DWORD_SETTING(camerarotation, 24, true),
    DWORD_SETTING(cameraadvance, 7, true),
    DWORD_SETTING(cameraapproachnum, 1, true),
    DWORD_SETTING(cameraretreatnum, 6, true),
    DWORD_SETTING(ambientlight, 10, true),
    DWORD_SETTING(diffuselight, 60, true),
    DWORD_SETTING(specularlight, 100, true),
    DWORD_SETTING(specularreflectance, 100, true),
    DWORD_SETTING(cometscale, 10, true),
    DWORD_SETTING(drawcometorbits, 0, true),
    DWORD_SETTING(asteroidscale, 50, true),
    DWORD_SETTING(drawasteroidorbits, 0, true),
    DWORD_SETTING(starscale, 58, true),
    DWORD_SETTING(celestialgrid, 1, true),
    DWORD_SETTING(framerate, 30, true),
    DWORD_SETTING(realtime, 0, true),
    DWORD_SETTING(distortorbits, 0, true),
    DWORD_SETTING(orbitspeed, 20, true),
    DWORD_SETTING(orbitbrightness, 18, true),
    DWORD_SETTING(eccentricity, 20, true),
    DWORD_SETTING(clockhands, 0, true),
    DWORD_SETTING(showlegend, 0, true),
    DWORD_SETTING(legendsize, 18, true),
    DWORD_SETTING(planetsize, 4, true),
    DWORD_SETTING(distortplanets, 50, true),
    DWORD_SETTING(rotationspeed, 24, true),
    DWORD_SETTING(polysides, 32, true),
    DWORD_SETTING(drawminorrings, 1, true),
    DWORD_SETTING(wireframe, 0, true),
    DWORD_SETTING(solids, 1, true),
    DWORD_SETTING(textures, 1, true),
    DWORD_SETTING(usedesktopsettings, 0, false),
    DWORD_SETTING(videomode, 0, false),
    DWORD_SETTING(drawmoons, 0, true),
    DWORD_SETTING(moonsizerelative, 0, false),
};
const int kDwordSettingCount = sizeof kDwordSettings / sizeof kDwordSettings[0];

#undef DWORD_SETTING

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

bool IsScaleField(const char* name) {
    return std::strcmp(name, "cometscale") == 0 || std::strcmp(name, "asteroidscale") == 0 ||
           std::strcmp(name, "starscale") == 0;
}

void SetPath(char (&field)[kSettingsPathSize], const std::string& value) {
    // Cut to 255 characters, as a fixed 256-byte field holds.
    std::snprintf(field, kSettingsPathSize, "%s", value.c_str());
}

}  // namespace

void DeriveBodyCounts(Settings& s) {
    for (const BodyCountRule& rule : kBodyCountRules) {
        const uint32_t scale = s.*rule.scale;
        s.*rule.max = static_cast<uint32_t>(std::pow(rule.base, 100.0));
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
    ReadSettingString("helpfile", s.helpfile, sizeof s.helpfile);
    ReadSettingString("texturedir", s.texturedir, sizeof s.texturedir);
    for (int i = 0; i < kDwordSettingCount; ++i) {
        const DwordSetting& setting = kDwordSettings[i];
        setting.field(s) = ReadSettingDword(setting.name);
        if (IsScaleField(setting.name)) DeriveBodyCounts(s);
    }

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
    WriteSettingString("helpfile", s.helpfile);
    WriteSettingString("texturedir", s.texturedir);
    Settings copy = s;  // the field accessors take a mutable record
    for (int i = 0; i < kDwordSettingCount; ++i) {
        WriteSettingDword(kDwordSettings[i].name, kDwordSettings[i].field(copy));
    }
}
