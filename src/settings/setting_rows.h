#pragma once
// One row per setting: its stored name (registry value and settings.ini key,
// also the command-line option "-name"), type, first-run default, range, the
// texts the options page and the help show, and the sheet control that edits
// it. The store, the defaults, the option parser, --help, the manual page,
// orvane.xml and the settings sheet all read this table.
#include <cstdint>
#include <string>

#include "settings/settings.h"
#include "settings/sheet_controls.h"

enum class SettingKind { Flag, Number, Choice, Path };

struct SettingChoice {
    const char* label;
    int value;
};

struct SettingRow {
    const char* name;
    SettingKind kind;
    uint32_t& (*number)(Settings&);  // every kind but Path; signed fields are viewed as their unsigned bits
    char* (*text)(Settings&);        // Path: a field of kSettingsPathSize bytes
    bool isSigned;                   // targetplanet and planetsize
    // False for the three numbers that read as 0 when missing and that a
    // first run leaves as they were.
    bool hasDefault;
    uint32_t defaultValue;
    // A read value is held to the range; flags have none (any non-zero value is on).
    bool hasRange;
    int64_t minimum, maximum;
    // Offered as a command-line option and on xscreensaver's options page;
    // page and label are set for exactly these.
    bool isOption;
    const char* page;   // the sheet page it belongs to, which also groups the options
    const char* label;  // the sheet's caption, with its keyboard-accelerator ampersand
    const char* lowLabel;
    const char* highLabel;  // Number: the ends of the slider
    const SettingChoice* choices;
    int choiceCount;  // Choice
    // Flags of which the sheet lets exactly one be set (its radio buttons);
    // xscreensaver shows a run of them as one menu.
    bool exclusive;
    SheetControl sheet;
};

extern const SettingRow kSettingRows[];
extern const int kSettingRowCount;

// Every row in table order, for range-based loops.
struct SettingRowRange {
    const SettingRow* begin() const { return kSettingRows; }
    const SettingRow* end() const { return kSettingRows + kSettingRowCount; }
};
inline SettingRowRange SettingRows() { return {}; }

// The row of the stored name, or nullptr.
const SettingRow* FindSetting(const std::string& name);
