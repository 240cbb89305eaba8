/*
 * Walks the settings' rows and writes each numeric default into a record through the row's
 * accessor.
 */
#include "settings/default_settings.h"

#include "settings/setting_rows.h"

void ApplyFirstRunDefaults(Settings& s) {
    for (const SettingRow& row : SettingRows()) {
        // Path rows have hasDefault set but a null number accessor, so the kind must be checked.
        if (row.kind != SettingKind::Path && row.hasDefault) row.number(s) = row.defaultValue;
    }
}

Settings DefaultSettings() {
    Settings s{};
    ApplyFirstRunDefaults(s);
    return s;
}
