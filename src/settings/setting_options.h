#pragma once
// Every setting the settings sheet edits, as a command-line option named after
// its stored value. The one table drives the Linux option parser and the
// xscreensaver configuration file.
#include <string>
#include <vector>

#include "settings/settings.h"

enum class OptionKind { Flag, Number, Choice, Path };

struct OptionChoice {
    const char* label;
    int value;
};

struct SettingOption {
    const char* name;  // stored value name; the option is "-name"
    OptionKind kind;
    const char* page;  // the sheet page it appears on, which groups it in xscreensaver
    const char* label;
    const char* lowLabel; const char* highLabel;  // Number: the ends of the slider
    const OptionChoice* choices; int choiceCount;  // Choice
    // Flags of which the sheet lets exactly one be set (its radio buttons);
    // xscreensaver shows a run of them as one menu.
    bool exclusive;
};

extern const SettingOption kSettingOptions[];
extern const int kSettingOptionCount;

const SettingOption* FindSettingOption(const std::string& name);

// The built-in default of a numeric option (what a first run uses).
int DefaultOptionValue(const SettingOption& option);
// A Number option's range: the one the settings store holds the value to.
int OptionMinimum(const SettingOption& option);
int OptionMaximum(const SettingOption& option);

struct SettingOverride {
    const SettingOption* option;
    std::string value;  // number as text, or the path
};

// Checks a value against the option's kind and range; false with a message.
bool ValidateOptionValue(const SettingOption& option, const std::string& value, std::string& error);
void ApplyOverride(Settings& s, const SettingOverride& change);
// The current value of an option's field, as the command line writes it.
std::string OptionValue(Settings& s, const SettingOption& option);

// An option as the help text and the manual page describe it.
struct OptionHelp {
    std::string synopsis;      // "-planetsize N", "-solids, -no-solids"
    std::string description;   // "Planet: Size"
    std::string values;        // "0 to 100", "0 Sol, 1 Mercury, ...", "on or off", "a folder"
    std::string defaultValue;  // "4", "on", "the data/bmp folder of the installation"
};
OptionHelp DescribeOption(const SettingOption& option);
// One entry of --help: the synopsis, then the text wrapped in a column of its own.
std::string HelpEntry(const std::string& synopsis, const std::string& text);
// Every setting option with its values and default, for --help.
std::string SettingOptionsHelp();

// The xscreensaver hack configuration (orvane.xml).
std::string XscreensaverConfig();
