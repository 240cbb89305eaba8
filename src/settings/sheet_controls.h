#pragma once
// The settings sheet's pages and the controls on them, by title and id (the
// ids are those of the dialog resources; ids repeat across pages).

// Page titles; a page is recognised by its window text.
namespace page {
constexpr const char* kCamera = "Camera";
constexpr const char* kPlanet = "Planet";
constexpr const char* kOrbit = "Orbit";
constexpr const char* kRendering = "Rendering";
constexpr const char* kMiscellaneous = "Miscellaneous";
constexpr const char* kLighting = "Lighting";
constexpr const char* kNaturalSatellites = "Natural Satellites";
constexpr const char* kAbout = "About";
}  // namespace page

// Controls the sheet's code refers to by name.
namespace control {
// Camera page
constexpr int kZoomOnPlanets = 1012;
constexpr int kRandom = 1058;
constexpr int kSequential = 1059;
constexpr int kSpecific = 1061;
constexpr int kTargetPlanet = 1062;
constexpr int kPeriapsis = 1017;
constexpr int kApoapsis = 1057;
// Planet page
constexpr int kLegendSize = 1064;
// Rendering page
constexpr int kSolid = 1006;
constexpr int kTextureMaps = 1004;
constexpr int kUseDesktopSettings = 1005;
constexpr int kVideoModeCaption = 1098;
constexpr int kVideoMode = 1053;
constexpr int kTextureDir = 1044;
constexpr int kMonitors = 1106;
constexpr int kEnhancedLook = 1108;
// Orbit page
constexpr int kOrbitBrightness = 1022;
constexpr int kClockHands = 1010;
// About page
constexpr int kVersion = 1063;
constexpr int kAboutPicture = 106;
constexpr int kCheckForUpdate = 1105;
constexpr int kHelp = 40004;
}  // namespace control

// Which value a bar's label shows: its position, the count the position gives, or none.
enum class LabelKind { Position, StarCount, AsteroidCount, CometCount, NoLabel };

// How the sheet edits a setting. Check boxes and bars are moved by the
// sheet's common code; the lists and the folder box by their page's own code.
enum class SheetControlKind { NoControl, CheckBox, Bar, List, Edit };

struct SheetControl {
    SheetControlKind kind;
    int id;
    int labelId;      // Bar: the value label beside it, 0 for none
    LabelKind label;  // Bar
    int pageSize;     // Bar: its page, which sizes the thumb
};
