#include "settings/settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "debug_log.h"
#include "settings/default_settings.h"
#include "settings/setting_rows.h"
#include "settings/settings_store.h"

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

// field is a path field of kSettingsPathSize bytes.
void SetPath(char* field, const std::string& value) {
    // Cut to 255 characters, as a fixed 256-byte field holds.
    std::snprintf(field, kSettingsPathSize, "%s", value.c_str());
}

// Holds one numeric field to its range, logging a change.
void ClampSetting(const SettingRow& setting, Settings& s) {
    uint32_t& field = setting.number(s);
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

// The record's stored values, one per row.
std::vector<StoredValue> StoredValuesOf(Settings& s) {
    std::vector<StoredValue> values;
    for (const SettingRow& row : SettingRows()) {
        if (row.kind == SettingKind::Path) {
            values.push_back({row.name, true, 0, row.text(s)});
        } else {
            values.push_back({row.name, false, row.number(s), std::string()});
        }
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

void ApplyDefaultPaths(Settings& s, char drive, const std::string& installDir, char separator,
                       bool (*pathExists)(const char* path)) {
    std::string prefix;
    if (drive != 0) {
        prefix = std::string(1, drive) + ":";
    } else if (!installDir.empty()) {
        prefix = installDir;
    } else {
        return;
    }
    const struct {
        char* field;
        std::string shipped;
    } paths[] = {
        {s.texturedir, prefix + separator + "data" + separator + "bmp"},
        {s.helpfile, prefix + separator + "help" + separator + "index.html"},
    };
    for (const auto& path : paths) {
        if (path.field[0] == '\0') {
            SetPath(path.field, path.shipped);
        } else if (!pathExists(path.field) && pathExists(path.shipped.c_str())) {
            DebugLog("The stored path \"%s\" does not exist; using \"%s\" instead.\n", path.field,
                     path.shipped.c_str());
            SetPath(path.field, path.shipped);
        }
    }
}

void ReadSettings(Settings& s, char cdDrive) {
    // A value missing from the settings file reads as its built-in default
    // (the registry reads it as 0); a missing path stays as it was.
    Settings defaults = s;
    for (const SettingRow& row : SettingRows()) {
        if (row.kind != SettingKind::Path) row.number(defaults) = row.hasDefault ? row.defaultValue : 0;
    }
    std::vector<StoredValue> values = StoredValuesOf(defaults);
    ReadStoredValues(values);
    for (int i = 0; i < kSettingRowCount; ++i) {
        const SettingRow& row = kSettingRows[i];
        if (row.kind == SettingKind::Path) {
            // A path too long for its field is not taken.
            if (values[i].text.size() < kSettingsPathSize) SetPath(row.text(s), values[i].text);
        } else {
            // Each value is held to its range as it is read: a hand-edited or
            // damaged store must not reach any arithmetic out of range.
            row.number(s) = values[i].number;
            ClampSetting(row, s);
        }
    }
    DeriveBodyCounts(s);

    std::string installDir = InstallDirectory();
    if (!installDir.empty() && installDir.back() == PathSeparator()) installDir.pop_back();

    s.alphablend = 1;
    ApplyDefaultPaths(s, cdDrive, installDir, PathSeparator(), PathExists);

    if (s.legendsize == 0) {
        ApplyFirstRunDefaults(s);
        DeriveBodyCounts(s);
    }
}

bool WriteSettings(const Settings& s, char cdDrive, std::string* failure) {
    if (cdDrive != 0) return true;
    const auto storeLock = LockSettingsStore();  // the update check's writes wait for the whole save
    Settings copy = s;  // the field accessors take a mutable record
    return WriteStoredValues(StoredValuesOf(copy), failure) == 0;
}
