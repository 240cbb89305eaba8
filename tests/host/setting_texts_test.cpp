// Every setting's outward face against the texts captured from the program
// before its settings were gathered into one row each: orvane.xml, --help, the
// manual page, and each setting's stored name, default, range and sheet
// control. Users' settings files, registries, xscreensaver pages and scripts
// depend on them. After a deliberate change, regenerate the files:
//   build/linux/orvane -xscreensaver-config > tests/host/setting_texts/orvane.xml
//   build/linux/orvane --help > tests/host/setting_texts/help.txt
//   build/linux/orvane -man-page | sed '1s/"Orvane [^"]*"/"Orvane @VERSION@"/' > tests/host/setting_texts/orvane.6
// and rows.txt by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/app_options.h"
#include "host/manual_page.h"
#include "settings/setting_options.h"
#include "settings/setting_rows.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"
#include "support/source_file.h"

#define VERSION_TEXT(x) #x
#define VERSION_OF(x) VERSION_TEXT(x)

namespace {

std::string Captured(const std::string& name) {
    std::ifstream in(SourceFile("tests/host/setting_texts/" + name), std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> CapturedLines(const std::string& name) { return LinesOf(Captured(name)); }

// Empty when the texts are equal; otherwise the first line that differs.
std::string FirstDifference(const std::vector<std::string>& made, const std::vector<std::string>& captured) {
    for (size_t i = 0; i < std::max(made.size(), captured.size()); ++i) {
        const std::string now = i < made.size() ? made[i] : "(no line)";
        const std::string before = i < captured.size() ? captured[i] : "(no line)";
        if (now != before) return "line " + std::to_string(i + 1) + ": now \"" + now + "\", captured \"" + before + "\"";
    }
    return "";
}

const char* LabelName(LabelKind label) {
    switch (label) {
        case LabelKind::Position: return "position";
        case LabelKind::StarCount: return "stars";
        case LabelKind::AsteroidCount: return "asteroids";
        case LabelKind::CometCount: return "comets";
        case LabelKind::NoLabel: break;
    }
    return "none";
}

// rows.txt's lines for one row: what the store keeps, and the sheet's bar or check box.
void DescribeRow(const SettingRow& row, std::vector<std::string>& lines) {
    const std::string name = row.name;
    if (row.kind == SettingKind::Path) {
        lines.push_back(name + " text");
        return;
    }
    const std::string range =
        row.hasRange ? std::to_string(row.minimum) + ".." + std::to_string(row.maximum) : std::string("none");
    lines.push_back(name + (row.isSigned ? " signed" : " number") +
                    " default=" + (row.hasDefault ? std::to_string(row.defaultValue) : std::string("none")) +
                    " range=" + range);
    const std::string sheet = name + ": sheet " + (row.page != nullptr ? row.page : "") + " ";
    if (row.sheet.kind == SheetControlKind::Bar) {
        lines.push_back(sheet + "bar " + std::to_string(row.sheet.id) + " " + std::to_string(row.minimum) + ".." +
                        std::to_string(row.maximum) + " page " + std::to_string(row.sheet.pageSize) + " label " +
                        std::to_string(row.sheet.labelId) + " " + LabelName(row.sheet.label));
    } else if (row.sheet.kind == SheetControlKind::CheckBox) {
        lines.push_back(sheet + "check box " + std::to_string(row.sheet.id));
    }
}

TEST(SettingTexts, AreThoseUsersAlreadyHave) {
    std::string manualPage = Captured("orvane.6");
    const std::string placeholder = "@VERSION@";
    manualPage.replace(manualPage.find(placeholder), placeholder.size(), VERSION_OF(ORVANE_VERSION));
    const struct {
        const char* what;
        std::string made;
        std::string captured;
    } cases[] = {
        {"orvane.xml", XscreensaverConfig(), Captured("orvane.xml")},
        {"--help", AppUsage(), Captured("help.txt")},
        {"manual page", ManualPage(), manualPage},
    };
    for (const auto& c : cases) {
        const std::string difference = FirstDifference(LinesOf(c.made), LinesOf(c.captured));
        EXPECT_EQ(difference, "") << c.what;
        if (difference.empty()) {
            EXPECT_EQ(c.made.size(), c.captured.size()) << c.what << ": the line ends differ";
        }
    }
}

TEST(SettingTexts, RowsKeepTheirStoredNamesDefaultsRangesAndSheetControls) {
    std::vector<std::string> lines;
    for (const SettingRow& row : SettingRows()) DescribeRow(row, lines);
    std::sort(lines.begin(), lines.end());
    EXPECT_EQ(FirstDifference(lines, CapturedLines("rows.txt")), "");
}

// Through the real store (the registry under Wine, settings.ini on Linux): a
// save writes every value under the name it always had.
TEST(SettingTexts, SaveWritesEachValueUnderItsCapturedName) {
    ClearSettingsStore();
    Settings saved{};
    uint32_t distinct = 1000;
    for (const SettingRow& row : SettingRows()) {
        if (row.kind == SettingKind::Path) {
            std::snprintf(row.text(saved), kSettingsPathSize, "%s-path", row.name);
        } else {
            row.number(saved) = distinct++;
        }
    }
    WriteSettings(saved);
    int checked = 0;
    for (const std::string& line : CapturedLines("rows.txt")) {
        const std::string name = line.substr(0, line.find(' '));
        if (name.back() == ':') continue;  // a sheet control
        ++checked;
        const SettingRow* row = FindSetting(name);
        ASSERT_NE(row, nullptr) << name;
        if (row->kind == SettingKind::Path) {
            char text[kSettingsPathSize] = "";
            EXPECT_TRUE(ReadSettingString(name.c_str(), text, sizeof text)) << name;
            EXPECT_EQ(text, name + "-path");
        } else {
            EXPECT_EQ(ReadSettingDword(name.c_str()), row->number(saved)) << name;
        }
    }
    EXPECT_EQ(checked, kSettingRowCount);
    ClearSettingsStore();
}

}  // namespace
