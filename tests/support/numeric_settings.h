#pragma once
// The rows of the numeric settings: every row but the two paths, in table order.
#include <vector>

#include "settings/setting_rows.h"

inline std::vector<const SettingRow*> NumericSettingRows() {
    std::vector<const SettingRow*> rows;
    for (const SettingRow& row : SettingRows()) {
        if (row.kind != SettingKind::Path) rows.push_back(&row);
    }
    return rows;
}
