#pragma once
// The settings offered as command-line options ("-name", named after the
// stored value), read from the settings' rows: the Linux option parser, its
// help text and the xscreensaver configuration file.
#include <string>
#include <vector>

#include "settings/setting_rows.h"

// The row of an option's name, or nullptr when no setting is offered by that name.
const SettingRow* FindSettingOption(const std::string& name);

// The built-in default of a numeric option (what a first run uses; 0 for the
// three without one).
int DefaultOptionValue(const SettingRow& option);

struct SettingOverride {
    const SettingRow* option;
    std::string value;  // number as text, or the path
};

// Checks a value against the option's kind and range; false with a message.
bool ValidateOptionValue(const SettingRow& option, const std::string& value, std::string& error);
void ApplyOverride(Settings& s, const SettingOverride& change);
// The current value of an option's field, as the command line writes it.
std::string OptionValue(Settings& s, const SettingRow& option);

// An option as the help text and the manual page describe it.
struct OptionHelp {
    std::string synopsis;      // "-planetsize N", "-solids, -no-solids"
    std::string description;   // "Planet: Size"
    std::string values;        // "0 to 100", "0 Sol, 1 Mercury, ...", "on or off", "a folder"
    std::string defaultValue;  // "4", "on", "the data/bmp folder of the installation"
};
OptionHelp DescribeOption(const SettingRow& option);
// One entry of --help: the synopsis, then the text wrapped in a column of its own.
std::string HelpEntry(const std::string& synopsis, const std::string& text);
// Every setting option with its values and default, for --help.
std::string SettingOptionsHelp();

// The xscreensaver hack configuration (orvane.xml).
std::string XscreensaverConfig();
