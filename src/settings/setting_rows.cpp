/*
 * Holds the table of settings that the option parser, the help text and the configuration writer
 * read. Small constexpr helpers build a row in steps: each takes a row by value, fills in some
 * more fields and returns the copy, so they can be nested. A row reaches its field in a Settings
 * record through an accessor function, which lets general code read and write settings without
 * naming them. The kind of the row tells which of the two accessors is there to call. The order of
 * the rows matters as well, since pages and exclusive flags are recognised by rows standing next
 * to each other.
 */
#include "settings/setting_rows.h"

namespace {

// Each pair is a label and the value stored for it, so the default of 3 for targetplanet is Earth.
constexpr SettingChoice kBodies[] = {{"Sol", 0},     {"Mercury", 1}, {"Venus", 2},   {"Earth", 3},
                                     {"Mars", 4},    {"Jupiter", 5}, {"Saturn", 6},  {"Uranus", 7},
                                     {"Neptune", 8}, {"Pluto", 9}};
// The sizes have gaps (no 11 or 13, for instance), so a value is checked against this list and not
// against the range of the row.
constexpr SettingChoice kLegendSizes[] = {{"5", 5},   {"6", 6},   {"7", 7},   {"8", 8},   {"9", 9},   {"10", 10},
                                          {"12", 12}, {"14", 14}, {"16", 16}, {"18", 18}, {"20", 20}, {"24", 24},
                                          {"28", 28}, {"32", 32}, {"36", 36}, {"48", 48}, {"60", 60}, {"72", 72}};
constexpr SettingChoice kMonitorChoices[] = {{"Each monitor its own tour", 0},
                                             {"The same view on every monitor", 1},
                                             {"The primary monitor only", 2},
                                             {"One view across all monitors", 3}};
// The position in this list plays no part in what is stored; the number beside each label does, so
// entries can be moved but not renumbered without changing what existing settings mean.
constexpr SettingChoice kVideoModes[] = {
    {"320x240 16 bits", 0},  {"640x480 16 bits", 1}, {"800x600 16 bits", 2},  {"1024x768 16 bits", 3},
    {"1280x1024 16 bits", 4}, {"320x240 32 bits", 5}, {"640x480 32 bits", 6},  {"800x600 32 bits", 7},
    {"1024x768 32 bits", 8},  {"1280x1024 32 bits", 9}};

using NumberField = uint32_t& (*)(Settings&);
using TextField = char* (*)(Settings&);

// For rows without a control on the sheet; Row starts with it, and Offered replaces it with
// whatever the setting passes.
constexpr SheetControl kNoControl{SheetControlKind::NoControl, 0, 0, LabelKind::NoLabel, 0};

constexpr SheetControl CheckBox(int id) { return {SheetControlKind::CheckBox, id, 0, LabelKind::NoLabel, 0}; }
// labelId is the control that shows the bar's value, and label says what is shown there. Most bars
// keep the defaults; polysides asks for a page size of 4, and framerate passes 0 with NoLabel.
constexpr SheetControl Bar(int id, int labelId, LabelKind label = LabelKind::Position, int pageSize = 1) {
    return {SheetControlKind::Bar, id, labelId, label, pageSize};
}
constexpr SheetControl List(int id) { return {SheetControlKind::List, id, 0, LabelKind::NoLabel, 0}; }
constexpr SheetControl Edit(int id) { return {SheetControlKind::Edit, id, 0, LabelKind::NoLabel, 0}; }

// A stored value with its first-run default; no range, option or sheet control yet.
constexpr SettingRow Row(const char* name, SettingKind kind, NumberField number, TextField text,
                         uint32_t defaultValue) {
    // The empty braces initialise the fields that are not set here, so a row that skips a later
    // step has no indeterminate values. A constexpr function needs this as well.
    SettingRow row{};
    row.name = name;
    row.kind = kind;
    row.number = number;
    row.text = text;
    row.hasDefault = true;
    row.defaultValue = defaultValue;
    row.sheet = kNoControl;
    return row;
}

// The bounds are 64 bits wide, so they can hold the values of both signed and unsigned 32-bit
// fields.
constexpr SettingRow Ranged(SettingRow row, int64_t minimum, int64_t maximum) {
    row.hasRange = true;
    row.minimum = minimum;
    row.maximum = maximum;
    return row;
}

// Setting isOption is what makes FindSettingOption, the help and the configuration take notice of
// a row. They use page and label without a null check, so both must be given.
constexpr SettingRow Offered(SettingRow row, const char* page, const char* label, SheetControl sheet) {
    row.isOption = true;
    row.page = page;
    row.label = label;
    row.sheet = sheet;
    return row;
}

constexpr SettingRow Flag(const char* name, NumberField field, uint32_t defaultValue, const char* page,
                          const char* label, SheetControl sheet) {
    return Offered(Row(name, SettingKind::Flag, field, nullptr, defaultValue), page, label, sheet);
}

// Rows of one exclusive group must be adjacent: AppendExclusiveMenu gathers flags until the first
// row that is not exclusive. A row put between them would split the menu in two, and a second
// group directly after the first would merge with it.
constexpr SettingRow ExclusiveFlag(const char* name, NumberField field, uint32_t defaultValue, const char* page,
                                   const char* label, SheetControl sheet) {
    SettingRow row = Flag(name, field, defaultValue, page, label, sheet);
    row.exclusive = true;
    return row;
}

// The two labels name the ends of the range and not a direction of growth: cameraadvance reads "1
// (Quick) to 100 (Slow)" in the help, so a larger number there means slower.
constexpr SettingRow Number(const char* name, NumberField field, uint32_t defaultValue, int64_t minimum,
                            int64_t maximum, const char* page, const char* label, const char* lowLabel,
                            const char* highLabel, SheetControl sheet) {
    SettingRow row =
        Offered(Ranged(Row(name, SettingKind::Number, field, nullptr, defaultValue), minimum, maximum), page, label,
                sheet);
    row.lowLabel = lowLabel;
    row.highLabel = highLabel;
    return row;
}

// N is deduced from the array, so choiceCount cannot disagree with the list: kBodies gives 10. The
// row keeps a pointer to the array and no copy, so the array must live as long as the table, as
// the constants above do.
template <int N>
constexpr SettingRow Choice(const char* name, NumberField field, uint32_t defaultValue, int64_t minimum,
                            int64_t maximum, const char* page, const char* label, const SettingChoice (&choices)[N],
                            SheetControl sheet) {
    // The range is stored beside the list and may be wider: legendsize has 1 to 72, though its
    // smallest choice is 5. ValidateOptionValue goes by the list.
    SettingRow row =
        Offered(Ranged(Row(name, SettingKind::Choice, field, nullptr, defaultValue), minimum, maximum), page, label,
                sheet);
    row.choices = choices;
    row.choiceCount = N;
    return row;
}

// The number accessor is null here, as the text accessor is in numeric rows, so code must look at
// kind before it calls either. The default of 0 is only a filler; DescribeOption words a path's
// default itself.
constexpr SettingRow Path(const char* name, TextField field) {
    return Row(name, SettingKind::Path, nullptr, field, 0);
}

// Stored, but neither an option nor on the sheet.
constexpr SettingRow StoredFlag(const char* name, NumberField field, uint32_t defaultValue) {
    // Without Offered, isOption stays false: FindSetting finds such a row, but FindSettingOption
    // returns nullptr for it.
    return Row(name, SettingKind::Flag, field, nullptr, defaultValue);
}

// Wraps a finished row, as in Signed(Choice(...)), and changes nothing but the mark; the field is
// still reached through a uint32_t reference.
constexpr SettingRow Signed(SettingRow row) {
    row.isSigned = true;
    return row;
}

// A value with no first-run default: it reads as 0 when missing.
constexpr SettingRow WithoutDefault(SettingRow row) {
    // Overrides the default that the inner helper was given, so it must be the outer call.
    // DefaultOptionValue then answers 0, which the help shows as "0" or "off".
    row.hasDefault = false;
    row.defaultValue = 0;
    return row;
}

}  // namespace

// The field's name is its stored name.
#define NUMBER(field) #field, [](Settings& s) -> uint32_t& { return reinterpret_cast<uint32_t&>(s.field); }
// Expands to two arguments, the name and an accessor. The lambda captures nothing, so it converts
// to the plain function pointer that the row holds. Since the name is made from the field,
// renaming a member of Settings also renames its option and stored value. The returned pointer
// leads into s itself and is good only as long as s exists.
#define TEXT(field) #field, [](Settings& s) -> char* { return s.field; }

// Options, --help, the manual page and orvane.xml list the settings in this
// order: page by page, as the sheet shows them. Built at compile time, so the
// table is complete before any other file's start-up code reads it.
constexpr SettingRow kSettingRows[] = {
    Path(TEXT(helpfile)),
    StoredFlag(NUMBER(geosynchronous), 0),

    Flag(NUMBER(planetzoom), 1, page::kCamera, "&Zoom on Planets", CheckBox(control::kZoomOnPlanets)),
    ExclusiveFlag(NUMBER(sequential), 1, page::kCamera, "Se&quential", CheckBox(control::kSequential)),
    ExclusiveFlag(NUMBER(randomorder), 0, page::kCamera, "&Random", CheckBox(control::kRandom)),
    ExclusiveFlag(NUMBER(planetspecific), 0, page::kCamera, "&Specific:", CheckBox(control::kSpecific)),
    Signed(Choice(NUMBER(targetplanet), 3, 0, 9, page::kCamera, "Specific body", kBodies,
                  List(control::kTargetPlanet))),
    Number(NUMBER(cameraadvance), 7, 1, 100, page::kCamera, "Camera Speed", "Quick", "Slow", Bar(1015, 1044)),
    Number(NUMBER(camerarotation), 24, 1, 100, page::kCamera, "Camera Orbit Speed", "Fast", "Slow", Bar(1037, 1045)),
    Number(NUMBER(cameraapproachnum), 1, 0, 11, page::kCamera, "Periapsis", "Near", "Far",
           Bar(control::kPeriapsis, 1043)),
    Number(NUMBER(cameraretreatnum), 6, 0, 11, page::kCamera, "Apoapsis", "Near", "Far",
           Bar(control::kApoapsis, 1042)),

    Signed(Number(NUMBER(planetsize), 4, 0, 100, page::kPlanet, "Size", "Normal", "Large", Bar(1052, 1045))),
    Number(NUMBER(rotationspeed), 24, 0, 100, page::kPlanet, "Rotation Speed", "Fast", "Normal", Bar(1032, 1046)),
    Number(NUMBER(distortplanets), 50, 0, 100, page::kPlanet, "Size Ratio", "Normal", "Log", Bar(1016, 1048)),
    Number(NUMBER(polysides), 32, 4, 259, page::kPlanet, "Facets", "Octahedron", "Sphere",
           Bar(1070, 1047, LabelKind::Position, 4)),
    Flag(NUMBER(drawminorrings), 1, page::kPlanet, "Draw &Minor Rings", CheckBox(1018)),
    Flag(NUMBER(showlegend), 0, page::kPlanet, "Show &Legend", CheckBox(1011)),
    // 0 after a read means "never stored" (see ReadSettings), so 0 is let through.
    Choice(NUMBER(legendsize), 18, 1, 72, page::kPlanet, "Legend size", kLegendSizes, List(control::kLegendSize)),

    Number(NUMBER(distortorbits), 0, 0, 100, page::kOrbit, "Distort Orbits", "Normal", "Equalized", Bar(1043, 1047)),
    Number(NUMBER(eccentricity), 20, 0, 100, page::kOrbit, "Eccentricity", "Normal", "Eccentric", Bar(1076, 1045)),
    Number(NUMBER(orbitspeed), 20, 0, 100, page::kOrbit, "Orbit Speed", "Fast", "Normal", Bar(1014, 1046)),
    Number(NUMBER(orbitbrightness), 18, 0, 100, page::kOrbit, "Orbit Brightness", "Dim", "Bright",
           Bar(control::kOrbitBrightness, 1044)),
    Flag(NUMBER(clockhands), 0, page::kOrbit, "&Clock Hands", CheckBox(control::kClockHands)),
    Flag(NUMBER(realtime), 0, page::kOrbit, "Real &Time (the true sky now)", kNoControl),

    Flag(NUMBER(wireframe), 0, page::kRendering, "&Wireframe", CheckBox(1007)),
    Flag(NUMBER(solids), 1, page::kRendering, "Soli&d", CheckBox(control::kSolid)),
    Flag(NUMBER(textures), 1, page::kRendering, "&Texture Maps", CheckBox(control::kTextureMaps)),
    // The sheet lists the modes from VideoModeTable, in its own words.
    WithoutDefault(Choice(NUMBER(videomode), 0, 0, 9, page::kRendering, "Video Mode:", kVideoModes,
                          List(control::kVideoMode))),
    WithoutDefault(Flag(NUMBER(usedesktopsettings), 0, page::kRendering, "&Use desktop settings",
                        CheckBox(control::kUseDesktopSettings))),
    Offered(Path(TEXT(texturedir)), page::kRendering, "In Dir:", Edit(control::kTextureDir)),
    // The screen saver and the root window; the preview and the programs' own
    // windows always draw one view.
    Choice(NUMBER(monitors), 0, 0, 3, page::kRendering, "&Monitors", kMonitorChoices, List(control::kMonitors)),
    Flag(NUMBER(enhancedlook), 1, page::kRendering, "&Enhanced look", CheckBox(control::kEnhancedLook)),

    Number(NUMBER(asteroidscale), 50, 0, 100, page::kMiscellaneous, "Number of Asteroids", "None", "Many",
           Bar(1083, 1043, LabelKind::AsteroidCount)),
    Flag(NUMBER(drawasteroidorbits), 0, page::kMiscellaneous, "Show &Asteroid Orbits", CheckBox(1015)),
    Number(NUMBER(cometscale), 10, 0, 100, page::kMiscellaneous, "Number of Comets", "None", "Many",
           Bar(1088, 1045, LabelKind::CometCount)),
    Flag(NUMBER(drawcometorbits), 0, page::kMiscellaneous, "Show &Comet Orbits", CheckBox(1014)),
    Number(NUMBER(starscale), 58, 0, 100, page::kMiscellaneous, "Number of Stars", "None", "Many",
           Bar(1080, 1044, LabelKind::StarCount)),
    Number(NUMBER(framerate), 30, 1, 64, page::kMiscellaneous, "Frame rate", "FreezeFrame", "Full Motion",
           Bar(1067, 0, LabelKind::NoLabel)),
    Flag(NUMBER(celestialgrid), 1, page::kMiscellaneous, "Celestial &Grid", CheckBox(1013)),

    Number(NUMBER(ambientlight), 10, 0, 100, page::kLighting, "Ambient Light", "Dark", "Bright", Bar(1095, 1091)),
    Number(NUMBER(specularlight), 100, 0, 100, page::kLighting, "Specular Light", "Dark", "Bright", Bar(1096, 1092)),
    Number(NUMBER(diffuselight), 60, 0, 100, page::kLighting, "Diffuse Light", "Dark", "Bright", Bar(1094, 1093)),
    Number(NUMBER(specularreflectance), 100, 0, 100, page::kLighting, "Specular Reflectance", "Dark", "Bright",
           Bar(1097, 1090)),

    Flag(NUMBER(drawmoons), 0, page::kNaturalSatellites, "&Show Moons", CheckBox(1100)),
    WithoutDefault(Number(NUMBER(moonsizerelative), 0, 0, 100, page::kNaturalSatellites, "Moon Size", "Normal",
                          "Large", Bar(1101, 1104))),
};
// Follows from the table, so adding a row needs no second edit. XscreensaverConfig and
// AppendExclusiveMenu use it as their end, the latter because an exclusive run might reach the
// last row.
constexpr int kSettingRowCount = sizeof kSettingRows / sizeof kSettingRows[0];

#undef NUMBER
#undef TEXT

// Compares whole names with case, and also finds rows that are not options. The pointer leads into
// the constant table, so it stays good for the whole run and must not be freed. Should two rows
// share a name, the first one wins.
const SettingRow* FindSetting(const std::string& name) {
    for (const SettingRow& row : kSettingRows) {
        if (name == row.name) return &row;
    }
    return nullptr;
}
