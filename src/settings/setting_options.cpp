/*
 * Turns the setting rows into a command-line interface: it finds an option, checks and stores its
 * value, and writes the help text and the xscreensaver configuration. A value is meant to pass
 * FindSettingOption, then ValidateOptionValue, then ApplyOverride, which repeats no check. Both
 * texts walk the rows in table order and branch on each row's kind, so a further option of an
 * existing kind appears in both without a change here. They differ on exclusive flags: the help
 * lists each one separately, the configuration joins them into one menu.
 */
#include "settings/setting_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "settings/quoted_argument.h"

namespace {

// Makes text fit for a double-quoted XML attribute. An apostrophe passes unchanged, so the result
// must not go into a single-quoted one.
std::string Escape(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c) {
        switch (*c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += *c;
        }
    }
    return out;
}

// Captions lose the sheet's keyboard-accelerator ampersands.
std::string Caption(const char* label) {
    std::string plain;
    for (const char* c = label; *c; ++c) {
        // The marks go before Escape runs, which would otherwise turn each into a visible
        // ampersand: "Se&quential" becomes "Sequential".
        if (*c != '&') plain += *c;
    }
    return Escape(plain.c_str());
}

}  // namespace

// A row that is stored but not offered, such as geosynchronous, is treated like an unknown name.
const SettingRow* FindSettingOption(const std::string& name) {
    const SettingRow* row = FindSetting(name);
    return row != nullptr && row->isOption ? row : nullptr;
}

int DefaultOptionValue(const SettingRow& option) {
    return option.hasDefault ? static_cast<int>(option.defaultValue) : 0;
}

// On success error is left as it was, so callers should go by the result and not by whether the
// message is empty.
bool ValidateOptionValue(const SettingRow& option, const std::string& value, std::string& error) {
    if (option.kind == SettingKind::Path) {
        // The limit leaves room for the terminating zero: a path of kSettingsPathSize − 1
        // characters is the longest that ApplyOverride stores uncut.
        if (value.size() >= kSettingsPathSize) {
            error = std::string("-") + option.name + ": longer than " + std::to_string(kSettingsPathSize - 1) +
                    " characters";
            return false;
        }
        return true;
    }
    char* end = nullptr;
    errno = 0;
    const long number = std::strtol(value.c_str(), &end, 10);
    // errno catches numbers too large for a long, and the end check catches trailing text such as
    // "12x". Empty text needs its own test, because strtol then stops at the terminator just as it
    // does after a good number.
    bool ok = errno == 0 && !value.empty() && *end == '\0';
    if (ok && option.kind == SettingKind::Choice) {
        ok = false;
        // A choice must match a listed value, as being within the range is not enough: legendsize
        // runs from 1 to 72, yet 11 is refused.
        for (int i = 0; i < option.choiceCount; ++i) ok = ok || option.choices[i].value == number;
    } else if (ok) {
        ok = number >= option.minimum && number <= option.maximum;
    }
    if (!ok) {
        error = std::string("-") + option.name + ": not an allowed value: " + QuotedArgument(value);
        // The range is named for numbers only; for a choice it would suggest values that are not
        // in the list.
        if (option.kind == SettingKind::Number) {
            error += " (" + std::to_string(option.minimum) + " to " + std::to_string(option.maximum) + ")";
        }
    }
    return ok;
}

// Expects a value that ValidateOptionValue has accepted: here a long path would be cut silently
// and text that is no number would be stored as 0.
void ApplyOverride(Settings& s, const SettingOverride& change) {
    if (change.option->kind == SettingKind::Path) {
        std::snprintf(change.option->text(s), kSettingsPathSize, "%s", change.value.c_str());
        return;
    }
    change.option->number(s) = static_cast<uint32_t>(std::strtol(change.value.c_str(), nullptr, 10));
    // A scale option changes how many stars, comets and asteroids are shown.
    DeriveBodyCounts(s);
}

std::string OptionValue(Settings& s, const SettingRow& option) {
    if (option.kind == SettingKind::Path) return option.text(s);
    // Fields are reached as uint32_t, so the cast brings negative values back: a stored 4294967295
    // is written as -1.
    return std::to_string(static_cast<int32_t>(option.number(s)));
}

OptionHelp DescribeOption(const SettingRow& option) {
    OptionHelp help;
    std::string label;
    for (const char* c = option.label; *c; ++c) {
        if (*c != '&') label += *c;
    }
    // The description supplies its own punctuation, so "&Specific:" ends up as "Specific".
    if (!label.empty() && label.back() == ':') label.pop_back();
    help.description = std::string(option.page) + ": " + label;
    const std::string dash = std::string("-") + option.name;
    const int defaultValue = DefaultOptionValue(option);
    switch (option.kind) {
        case SettingKind::Flag:
            help.synopsis = dash + ", -no-" + option.name;
            help.values = "on or off";
            help.defaultValue = defaultValue != 0 ? "on" : "off";
            break;
        case SettingKind::Number:
            help.synopsis = dash + " N";
            help.values = std::to_string(option.minimum) + " (" + option.lowLabel + ") to " +
                          std::to_string(option.maximum) + " (" + option.highLabel + ")";
            help.defaultValue = std::to_string(defaultValue);
            break;
        case SettingKind::Choice:
            help.synopsis = dash + " N";
            for (int i = 0; i < option.choiceCount; ++i) {
                help.values += std::string(i == 0 ? "" : ", ") + std::to_string(option.choices[i].value);
                // Sizes are their own labels.
                if (std::to_string(option.choices[i].value) != option.choices[i].label) {
                    help.values += std::string(" ") + option.choices[i].label;
                }
            }
            help.defaultValue = std::to_string(defaultValue);
            break;
        case SettingKind::Path:
            help.synopsis = dash + " DIR";
            help.values = "a folder of texture maps, up to " + std::to_string(kSettingsPathSize - 1) + " characters";
            help.defaultValue = "the data/bmp folder of the installation";
            break;
    }
    return help;
}

std::string HelpEntry(const std::string& synopsis, const std::string& text) {
    constexpr size_t kColumn = 28;
    constexpr size_t kWidth = 79;
    std::string entry;
    std::string line = "  " + synopsis;
    // The text column starts at 28, and two blanks must remain before it. With the indent of two,
    // a synopsis of up to 24 characters shares its line with the text, and a longer one stands
    // alone.
    if (line.size() + 2 > kColumn) {  // the text starts on a line of its own
        entry = line + "\n";
        line.clear();
    }
    // Pads a short synopsis up to the column, or makes a blank margin when the line was just
    // cleared.
    line.resize(kColumn, ' ');
    bool lineHasWord = false;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        // Wraps only when the line already holds a word. A word longer than the 51 characters
        // available is thus put whole on a line of its own, past the width, instead of wrapping
        // forever.
        if (lineHasWord && line.size() + 1 + word.size() > kWidth) {
            entry += line + "\n";
            line.assign(kColumn, ' ');
            lineHasWord = false;
        }
        line += (lineHasWord ? " " : "") + word;
        lineHasWord = true;
        start = end + 1;
    }
    return entry + line + "\n";
}

std::string SettingOptionsHelp() {
    std::string text;
    for (const SettingRow& option : SettingRows()) {
        if (!option.isOption) continue;
        const OptionHelp help = DescribeOption(option);
        text += HelpEntry(help.synopsis, help.description + ". " + help.values + "; default " + help.defaultValue + ".");
    }
    return text;
}

namespace {

// A run of exclusive flags as one menu: each entry sets its flag and clears the
// others; the entry the defaults already give needs no argument. Returns the
// index after the run.
int AppendExclusiveMenu(std::string& xml, int first) {
    int end = first;
    while (end < kSettingRowCount && kSettingRows[end].exclusive) ++end;
    xml += "    <select id=\"" + std::string(kSettingRows[first].name) + "-menu\">\n";
    for (int i = first; i < end; ++i) {
        std::string args;
        bool defaultsGiveIt = true;
        for (int j = first; j < end; ++j) {
            const bool on = i == j;
            // Each entry spells out the whole run, because a flag that is on by default would
            // otherwise stay on beside the chosen one. With defaults 1, 0, 0 the entry for
            // randomorder gets "-no-sequential -randomorder -no-planetspecific", while the one for
            // sequential matches the defaults and gets no argument.
            args += std::string(args.empty() ? "" : " ") + (on ? "-" : "-no-") + kSettingRows[j].name;
            defaultsGiveIt = defaultsGiveIt && (DefaultOptionValue(kSettingRows[j]) != 0) == on;
        }
        std::string label = Caption(kSettingRows[i].label);
        if (!label.empty() && label.back() == ':') label.pop_back();
        xml += "      <option id=\"" + std::string(kSettingRows[i].name) + "\" _label=\"Tour order: " + label +
               "\"";
        if (!defaultsGiveIt) xml += " arg-set=\"" + args + "\"";
        xml += "/>\n";
    }
    xml += "    </select>\n";
    return end;
}

}  // namespace

std::string XscreensaverConfig() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<screensaver name=\"orvane\" _label=\"Orvane\" gl=\"yes\">\n"
        "  <command arg=\"-root\"/>\n";
    const char* page = "";
    for (int index = 0; index < kSettingRowCount; ++index) {
        const SettingRow& option = kSettingRows[index];
        if (!option.isOption) continue;
        // A group opens whenever the page changes, so the rows of one page must stand together in
        // the table; otherwise the page would get a second group. The last group is closed after
        // the loop.
        if (std::strcmp(page, option.page) != 0) {
            if (page[0] != '\0') xml += "  </vgroup>\n";
            page = option.page;
            xml += "  <vgroup>\n    <!-- " + Escape(page) + " -->\n";
        }
        if (option.exclusive) {
            // The loop's own increment follows, hence the − 1: a run in rows 3 to 5 returns 6,
            // index becomes 5, and the loop goes on at row 6.
            index = AppendExclusiveMenu(xml, index) - 1;
            continue;
        }
        const std::string id = option.name;
        const int defaultValue = DefaultOptionValue(option);
        switch (option.kind) {
            case SettingKind::Flag:
                // An argument is given only for the state that differs from the default:
                // planetzoom, on by default, has "-no-planetzoom" for the unticked box, and
                // wireframe, off by default, has "-wireframe" for the ticked one.
                xml += "    <boolean id=\"" + id + "\" _label=\"" + Caption(option.label) + "\" " +
                       (defaultValue ? "arg-unset=\"-no-" + id + "\"" : "arg-set=\"-" + id + "\"") + "/>\n";
                break;
            case SettingKind::Number:
                // xscreensaver puts the slider's value in place of the percent sign.
                xml += "    <number id=\"" + id + "\" type=\"slider\" arg=\"-" + id + " %\" _label=\"" +
                       Caption(option.label) + "\" _low-label=\"" + Escape(option.lowLabel) +
                       "\" _high-label=\"" + Escape(option.highLabel) + "\" low=\"" +
                       std::to_string(option.minimum) + "\" high=\"" + std::to_string(option.maximum) +
                       "\" default=\"" + std::to_string(defaultValue) + "\"/>\n";
                break;
            case SettingKind::Choice:
                xml += "    <select id=\"" + id + "\">\n";
                for (int i = 0; i < option.choiceCount; ++i) {
                    const SettingChoice& choice = option.choices[i];
                    xml += "      <option id=\"" + id + "-" + std::to_string(choice.value) + "\" _label=\"" +
                           Caption(option.label) + ": " + Escape(choice.label) + "\"";
                    // The default needs no argument.
                    if (choice.value != defaultValue) {
                        xml += " arg-set=\"-" + id + " " + std::to_string(choice.value) + "\"";
                    }
                    xml += "/>\n";
                }
                xml += "    </select>\n";
                break;
            case SettingKind::Path:
                xml += "    <file id=\"" + id + "\" _label=\"" + Caption(option.label) + "\" arg=\"-" + id +
                       " %\"/>\n";
                break;
        }
    }
    xml += "  </vgroup>\n"
           "  <boolean id=\"showfps\" _label=\"Show frame rate\" arg-set=\"-fps\"/>\n"
           "  <_description>\n"
           "The solar system in motion: the Sun and the nine planets with their moons and rings,\n"
           "catalogue stars, asteroids and comets, toured by a camera that flies on its own.\n"
           "  </_description>\n"
           "</screensaver>\n";
    return xml;
}
