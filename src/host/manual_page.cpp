/*
 * Builds the manual page as one string of troff source, section by section in reading order. The
 * fixed prose is written as literals already escaped for troff, while text from tables passes
 * through Roff on its way in. OptionTag styles an option's synopsis, and Item appends a tag and
 * its text as one entry. Options come from kProgramOptions and SettingRows; keys, files and
 * environment variables come from the tables below.
 */
#include "host/manual_page.h"

#include "host/app_options.h"
#include "settings/setting_options.h"

// Two macros are needed because # turns its argument into text without expanding it. The outer one
// lets ORVANE_VERSION expand first; ORVANE_TEXT(ORVANE_VERSION) alone would print the macro's
// name.
#define ORVANE_TEXT(x) #x
#define ORVANE_VERSION_TEXT(x) ORVANE_TEXT(x)

namespace {

struct KeyHelp {
    const char* key;
    const char* effect;
};

// Plain text, not troff: a font escape written in this table would be printed as it stands, since
// its backslash is escaped later.
const KeyHelp kKeys[] = {
    {"Pause", "pause or resume; stops the camera keys' motion"},
    {"Page Up, Page Down", "spread the orbits evenly; back to true proportions"},
    {"Home, End", "camera towards or away from the target (press the other one to stop)"},
    {"arrow keys", "turn the camera (press the opposite arrow to stop)"},
    {"keypad + and -", "larger or smaller bodies"},
    {"keypad * and /", "body sizes towards logarithmic or natural ratio"},
    {"F1", "open the help document"},
    {"Ctrl+Q", "quit and save the settings (the window's close button quits without saving)"},
};

struct FileHelp {
    const char* path;
    const char* what;
};

const FileHelp kFiles[] = {
    {"$XDG_CONFIG_HOME/orvane/settings.ini",
     "the settings, one name=value per line (default ~/.config/orvane/settings.ini). A missing value takes its "
     "default, a value outside its range is held to it, and lines Orvane does not know (comments starting with #, "
     "values of other versions) are kept when it saves."},
    {"/usr/share/orvane/data", "planet and moon data, star, comet and asteroid catalogues, texture maps"},
    {"/usr/share/orvane/help/index.html", "the help document that F1 opens"},
    {"/usr/libexec/xscreensaver/orvane", "the program as an xscreensaver hack"},
    {"/usr/share/xscreensaver/config/orvane.xml", "its options page in xscreensaver's settings"},
    {"~/.xscreensaver", "xscreensaver's settings; -add-to-xscreensaver adds Orvane to its program list"},
};

// Shares FileHelp with the table above; here path holds a variable's name, which the page sets in
// bold rather than italic.
const FileHelp kEnvironment[] = {
    {"DISPLAY", "the X display to draw on"},
    {"XSCREENSAVER_WINDOW", "the window to draw into, as -window-id (set by xscreensaver)"},
    {"XDG_CONFIG_HOME", "the folder of the settings folder (default ~/.config)"},
    {"HOME", "the home folder, for the defaults above"},
    {"ORVANE_DEBUG", "with the value 1, the debug log goes to standard error"},
    {"ORVANE_TOUR_SEED", "a number from 0 to 32767 that fixes the camera tour, so runs repeat frame for frame"},
};

// Text for troff: backslashes and dashes escaped, a leading dot or quote made literal.
std::string Roff(const std::string& text) {
    std::string out;
    // One pass over the input, so the backslashes added to the output are not themselves escaped
    // again.
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // \& has no width and prints nothing, but the line no longer starts with a control character:
    // ".xyz" becomes "\&.xyz". Only the first character is tested, so the text must not contain
    // line breaks.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

// .TP takes the next line as the tag and what follows as the indented text. The tag must therefore
// be one line of finished troff, its font escapes included, while the text must arrive unescaped:
// escaping it twice would print the backslashes.
void Item(std::string& page, const std::string& tag, const std::string& text) {
    page += ".TP\n" + tag + "\n" + Roff(text) + "\n";
}

// "-frames N" as bold option, italic argument.
std::string OptionTag(const std::string& synopsis) {
    // Handles several spellings parted by ", ". For example, "-a N, -b" is cut into "-a N" and
    // "-b" and gives \fB\-a\fR \fIN\fR, \fB\-b\fR.
    std::string tag;
    size_t start = 0;
    while (start < synopsis.size()) {
        size_t end = synopsis.find(", ", start);
        if (end == std::string::npos) end = synopsis.size();
        const std::string one = synopsis.substr(start, end - start);
        // Only the first blank divides option from argument, so "-a X Y" has the argument "X Y".
        // Without a blank, npos makes the first substr take the whole piece and the italic part is
        // left out.
        const size_t space = one.find(' ');
        if (!tag.empty()) tag += ", ";
        tag += "\\fB" + Roff(one.substr(0, space)) + "\\fR";
        if (space != std::string::npos) tag += " \\fI" + Roff(one.substr(space + 1)) + "\\fR";
        // Steps over the comma and the blank. After the last piece this lands past the end of the
        // string, which ends the loop.
        start = end + 2;
    }
    return tag;
}

}  // namespace

std::string ManualPage() {
    std::string page =
        ".TH ORVANE 6 \"\" \"Orvane " ORVANE_VERSION_TEXT(ORVANE_VERSION) "\" \"Screen savers\"\n"
        ".SH NAME\n"
        "orvane \\- the solar system in motion, in a window or as an xscreensaver hack\n"
        ".SH SYNOPSIS\n"
        ".B orvane\n"
        "[\\fIoptions\\fR]\n"
        ".SH DESCRIPTION\n"
        "Orvane draws the Sun and the nine planets with their texture maps, moons and rings, fading orbit\n"
        "trails, catalogue stars with a celestial grid, asteroids and periodic comets with tails, and a legend\n"
        "about the body in view. A camera tours it all on its own; keys steer the camera and change sizes and\n"
        "orbit spacing.\n"
        ".PP\n"
        "Started from a terminal or the application menu, Orvane opens a window the size of the screen.\n"
        "xscreensaver starts it with \\fB\\-root\\fR or a window of its own; to have it in xscreensaver's list,\n"
        "run \\fBorvane \\-add\\-to\\-xscreensaver\\fR once.\n"
        ".SH OPTIONS\n"
        "Options may start with one dash or two.\n";
    for (int i = 0; i < kProgramOptionCount; ++i) {
        Item(page, OptionTag(kProgramOptions[i].synopsis), kProgramOptions[i].description);
    }
    // .SS opens a subsection of OPTIONS, so this has to come after the program options and before
    // the next .SH.
    page += ".SS Settings\n"
            "Every setting is also an option. It overrides the stored value for this run only: Ctrl+Q saves the\n"
            "stored value, not the option's.\n";
    for (const SettingRow& option : SettingRows()) {
        if (!option.isOption) continue;
        const OptionHelp help = DescribeOption(option);
        // The sentence is joined from plain parts and escaped once, as a whole, inside Item; a
        // default such as -1 gets its dash escaped there.
        Item(page, OptionTag(help.synopsis),
             help.description + ". Values: " + help.values + ". Default: " + help.defaultValue + ".");
    }
    page += ".SH KEYS\n";
    for (const KeyHelp& key : kKeys) Item(page, "\\fB" + Roff(key.key) + "\\fR", key.effect);
    page += ".SH FILES\n";
    for (const FileHelp& file : kFiles) Item(page, "\\fI" + Roff(file.path) + "\\fR", file.what);
    page += ".SH ENVIRONMENT\n";
    for (const FileHelp& variable : kEnvironment) Item(page, "\\fB" + Roff(variable.path) + "\\fR", variable.what);
    page += ".SH EXIT STATUS\n"
            "0 when the program ends normally, 1 when it cannot open the display or a window, 2 for a bad option.\n"
            ".SH SEE ALSO\n"
            ".BR xscreensaver (1),\n"
            ".BR xscreensaver\\-settings (1)\n";
    return page;
}
