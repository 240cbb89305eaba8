#include "settings/default_settings.h"

Settings DefaultSettings() {
    Settings s{};
    for (int i = 0; i < kDwordSettingCount; ++i) {
        const DwordSetting& setting = kDwordSettings[i];
        if (setting.hasDefault) setting.field(s) = setting.defaultValue;
    }
    return s;
}
