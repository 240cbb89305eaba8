#include "settings/setting_options.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const OptionChoice kBodies[] = {{"Sol", 0},     {"Mercury", 1}, {"Venus", 2},   {"Earth", 3},
                                {"Mars", 4},    {"Jupiter", 5}, {"Saturn", 6},  {"Uranus", 7},
                                {"Neptune", 8}, {"Pluto", 9}};
const OptionChoice kLegendSizes[] = {{"5", 5},   {"6", 6},   {"7", 7},   {"8", 8},   {"9", 9},   {"10", 10},
                                     {"12", 12}, {"14", 14}, {"16", 16}, {"18", 18}, {"20", 20}, {"24", 24},
                                     {"28", 28}, {"32", 32}, {"36", 36}, {"48", 48}, {"60", 60}, {"72", 72}};
const OptionChoice kVideoModes[] = {
    {"320x240 16 bits", 0},  {"640x480 16 bits", 1}, {"800x600 16 bits", 2},  {"1024x768 16 bits", 3},
    {"1280x1024 16 bits", 4}, {"320x240 32 bits", 5}, {"640x480 32 bits", 6},  {"800x600 32 bits", 7},
    {"1024x768 32 bits", 8},  {"1280x1024 32 bits", 9}};

constexpr int kBodyChoices = sizeof kBodies / sizeof kBodies[0];
constexpr int kLegendChoices = sizeof kLegendSizes / sizeof kLegendSizes[0];
constexpr int kVideoChoices = sizeof kVideoModes / sizeof kVideoModes[0];

SettingOption Flag(const char* name, const char* page, const char* label) {
    return {name, OptionKind::Flag, page, label, nullptr, nullptr, nullptr, 0, false};
}
SettingOption ExclusiveFlag(const char* name, const char* page, const char* label) {
    return {name, OptionKind::Flag, page, label, nullptr, nullptr, nullptr, 0, true};
}
SettingOption Number(const char* name, const char* page, const char* label, const char* lowLabel,
                     const char* highLabel) {
    return {name, OptionKind::Number, page, label, lowLabel, highLabel, nullptr, 0, false};
}
SettingOption Choice(const char* name, const char* page, const char* label, const OptionChoice* choices,
                     int count) {
    return {name, OptionKind::Choice, page, label, nullptr, nullptr, choices, count, false};
}

const DwordSetting* FindDword(const char* name) {
    for (int i = 0; i < kDwordSettingCount; ++i) {
        if (std::strcmp(kDwordSettings[i].name, name) == 0) return &kDwordSettings[i];
    }
    return nullptr;
}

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
        if (*c != '&') plain += *c;
    }
    return Escape(plain.c_str());
}

}  // namespace

const SettingOption kSettingOptions[] = {
    Flag("planetzoom", "Camera", "&Zoom on Planets"),
    ExclusiveFlag("sequential", "Camera", "Se&quential"),
    ExclusiveFlag("randomorder", "Camera", "&Random"),
    ExclusiveFlag("planetspecific", "Camera", "&Specific:"),
    Choice("targetplanet", "Camera", "Specific body", kBodies, kBodyChoices),
    Number("cameraadvance", "Camera", "Camera Speed", "Quick", "Slow"),
    Number("camerarotation", "Camera", "Camera Orbit Speed", "Fast", "Slow"),
    Number("cameraapproachnum", "Camera", "Periapsis", "Near", "Far"),
    Number("cameraretreatnum", "Camera", "Apoapsis", "Near", "Far"),
    Number("planetsize", "Planet", "Size", "Normal", "Large"),
    Number("rotationspeed", "Planet", "Rotation Speed", "Fast", "Normal"),
    Number("distortplanets", "Planet", "Size Ratio", "Normal", "Log"),
    Number("polysides", "Planet", "Facets", "Octahedron", "Sphere"),
    Flag("drawminorrings", "Planet", "Draw &Minor Rings"),
    Flag("showlegend", "Planet", "Show &Legend"),
    Choice("legendsize", "Planet", "Legend size", kLegendSizes, kLegendChoices),
    Number("distortorbits", "Orbit", "Distort Orbits", "Normal", "Equalized"),
    Number("eccentricity", "Orbit", "Eccentricity", "Normal", "Eccentric"),
    Number("orbitspeed", "Orbit", "Orbit Speed", "Fast", "Normal"),
    Number("orbitbrightness", "Orbit", "Orbit Brightness", "Dim", "Bright"),
    Flag("clockhands", "Orbit", "&Clock Hands"),
    Flag("realtime", "Orbit", "Real &Time (the true sky now)"),
    Flag("wireframe", "Rendering", "&Wireframe"),
    Flag("solids", "Rendering", "Soli&d"),
    Flag("textures", "Rendering", "&Texture Maps"),
    Choice("videomode", "Rendering", "Video Mode:", kVideoModes, kVideoChoices),
    Flag("usedesktopsettings", "Rendering", "&Use desktop settings"),
    {"texturedir", OptionKind::Path, "Rendering", "In Dir:", nullptr, nullptr, nullptr, 0, false},
    Number("asteroidscale", "Miscellaneous", "Number of Asteroids", "None", "Many"),
    Flag("drawasteroidorbits", "Miscellaneous", "Show &Asteroid Orbits"),
    Number("cometscale", "Miscellaneous", "Number of Comets", "None", "Many"),
    Flag("drawcometorbits", "Miscellaneous", "Show &Comet Orbits"),
    Number("starscale", "Miscellaneous", "Number of Stars", "None", "Many"),
    Number("framerate", "Miscellaneous", "Frame rate", "FreezeFrame", "Full Motion"),
    Flag("celestialgrid", "Miscellaneous", "Celestial &Grid"),
    Number("ambientlight", "Lighting", "Ambient Light", "Dark", "Bright"),
    Number("specularlight", "Lighting", "Specular Light", "Dark", "Bright"),
    Number("diffuselight", "Lighting", "Diffuse Light", "Dark", "Bright"),
    Number("specularreflectance", "Lighting", "Specular Reflectance", "Dark", "Bright"),
    Flag("drawmoons", "Natural Satellites", "&Show Moons"),
    Number("moonsizerelative", "Natural Satellites", "Moon Size", "Normal", "Large"),
};
const int kSettingOptionCount = sizeof kSettingOptions / sizeof kSettingOptions[0];

const SettingOption* FindSettingOption(const std::string& name) {
    for (const SettingOption& option : kSettingOptions) {
        if (name == option.name) return &option;
    }
    return nullptr;
}

int DefaultOptionValue(const SettingOption& option) {
    const DwordSetting* dword = FindDword(option.name);
    if (dword == nullptr || !dword->hasDefault) return 0;
    return static_cast<int>(dword->defaultValue);
}

int OptionMinimum(const SettingOption& option) { return static_cast<int>(FindDword(option.name)->minimum); }
int OptionMaximum(const SettingOption& option) { return static_cast<int>(FindDword(option.name)->maximum); }

bool ValidateOptionValue(const SettingOption& option, const std::string& value, std::string& error) {
    if (option.kind == OptionKind::Path) {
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
    bool ok = errno == 0 && !value.empty() && *end == '\0';
    if (ok && option.kind == OptionKind::Choice) {
        ok = false;
        for (int i = 0; i < option.choiceCount; ++i) ok = ok || option.choices[i].value == number;
    } else if (ok) {
        ok = number >= OptionMinimum(option) && number <= OptionMaximum(option);
    }
    if (!ok) {
        error = std::string("-") + option.name + ": not an allowed value: " + value;
        if (option.kind == OptionKind::Number) {
            error += " (" + std::to_string(OptionMinimum(option)) + " to " + std::to_string(OptionMaximum(option)) + ")";
        }
    }
    return ok;
}

void ApplyOverride(Settings& s, const SettingOverride& change) {
    if (change.option->kind == OptionKind::Path) {
        std::snprintf(s.texturedir, sizeof s.texturedir, "%s", change.value.c_str());
        return;
    }
    FindDword(change.option->name)->field(s) = static_cast<uint32_t>(std::strtol(change.value.c_str(), nullptr, 10));
    // A scale option changes how many stars, comets and asteroids are shown.
    DeriveBodyCounts(s);
}

std::string OptionValue(Settings& s, const SettingOption& option) {
    if (option.kind == OptionKind::Path) return s.texturedir;
    return std::to_string(static_cast<int32_t>(FindDword(option.name)->field(s)));
}

OptionHelp DescribeOption(const SettingOption& option) {
    OptionHelp help;
    std::string label;
    for (const char* c = option.label; *c; ++c) {
        if (*c != '&') label += *c;
    }
    if (!label.empty() && label.back() == ':') label.pop_back();
    help.description = std::string(option.page) + ": " + label;
    const std::string dash = std::string("-") + option.name;
    const int defaultValue = DefaultOptionValue(option);
    switch (option.kind) {
        case OptionKind::Flag:
            help.synopsis = dash + ", -no-" + option.name;
            help.values = "on or off";
            help.defaultValue = defaultValue != 0 ? "on" : "off";
            break;
        case OptionKind::Number:
            help.synopsis = dash + " N";
            help.values = std::to_string(OptionMinimum(option)) + " (" + option.lowLabel + ") to " +
                          std::to_string(OptionMaximum(option)) + " (" + option.highLabel + ")";
            help.defaultValue = std::to_string(defaultValue);
            break;
        case OptionKind::Choice:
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
        case OptionKind::Path:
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
    if (line.size() + 2 > kColumn) {  // the text starts on a line of its own
        entry = line + "\n";
        line.clear();
    }
    line.resize(kColumn, ' ');
    bool lineHasWord = false;
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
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
    for (const SettingOption& option : kSettingOptions) {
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
    while (end < kSettingOptionCount && kSettingOptions[end].exclusive) ++end;
    xml += "    <select id=\"" + std::string(kSettingOptions[first].name) + "-menu\">\n";
    for (int i = first; i < end; ++i) {
        std::string args;
        bool defaultsGiveIt = true;
        for (int j = first; j < end; ++j) {
            const bool on = i == j;
            args += std::string(args.empty() ? "" : " ") + (on ? "-" : "-no-") + kSettingOptions[j].name;
            defaultsGiveIt = defaultsGiveIt && (DefaultOptionValue(kSettingOptions[j]) != 0) == on;
        }
        std::string label = Caption(kSettingOptions[i].label);
        if (!label.empty() && label.back() == ':') label.pop_back();
        xml += "      <option id=\"" + std::string(kSettingOptions[i].name) + "\" _label=\"Tour order: " + label +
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
    for (int index = 0; index < kSettingOptionCount; ++index) {
        const SettingOption& option = kSettingOptions[index];
        if (std::strcmp(page, option.page) != 0) {
            if (page[0] != '\0') xml += "  </vgroup>\n";
            page = option.page;
            xml += "  <vgroup>\n    <!-- " + Escape(page) + " -->\n";
        }
        if (option.exclusive) {
            index = AppendExclusiveMenu(xml, index) - 1;
            continue;
        }
        const std::string id = option.name;
        const int defaultValue = DefaultOptionValue(option);
        switch (option.kind) {
            case OptionKind::Flag:
                xml += "    <boolean id=\"" + id + "\" _label=\"" + Caption(option.label) + "\" " +
                       (defaultValue ? "arg-unset=\"-no-" + id + "\"" : "arg-set=\"-" + id + "\"") + "/>\n";
                break;
            case OptionKind::Number:
                xml += "    <number id=\"" + id + "\" type=\"slider\" arg=\"-" + id + " %\" _label=\"" +
                       Caption(option.label) + "\" _low-label=\"" + Escape(option.lowLabel) +
                       "\" _high-label=\"" + Escape(option.highLabel) + "\" low=\"" +
                       std::to_string(OptionMinimum(option)) + "\" high=\"" + std::to_string(OptionMaximum(option)) +
                       "\" default=\"" + std::to_string(defaultValue) + "\"/>\n";
                break;
            case OptionKind::Choice:
                xml += "    <select id=\"" + id + "\">\n";
                for (int i = 0; i < option.choiceCount; ++i) {
                    const OptionChoice& choice = option.choices[i];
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
            case OptionKind::Path:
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
