#pragma once
// What the settings sheet's pages show, as data: which bar and which check
// box edits which setting, each bar's range and value label, the lists'
// entries, and the small decisions the sheet makes. Portable, so the
// decisions are tested without any window.
#include <cstdint>
#include <string>

#include "settings/settings.h"
#include "settings/video_modes.h"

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

// Controls the sheet's code refers to by name (ids repeat across pages).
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
// Orbit page
constexpr int kOrbitBrightness = 1022;
constexpr int kClockHands = 1010;
// About page
constexpr int kVersion = 1063;
constexpr int kCheckForUpdate = 1105;
constexpr int kHelp = 40004;
}  // namespace control

using SettingField = uint32_t& (*)(Settings&);

// Which count a bar's label shows instead of its position.
enum class LabelKind { Position, StarCount, AsteroidCount, CometCount, None };

struct SheetBar {
    const char* page;
    int id;
    int minimum;
    int maximum;
    int pageSize;
    int labelId;  // 0 for the frame-rate bar, which has no label
    LabelKind label;
    SettingField field;
};

struct SheetCheckBox {
    const char* page;
    int id;
    SettingField field;
};

extern const SheetBar kSheetBars[];
extern const int kSheetBarCount;
extern const SheetCheckBox kSheetCheckBoxes[];
extern const int kSheetCheckBoxCount;

// The bar with this id on this page, or nullptr.
const SheetBar* FindSheetBar(const char* pageTitle, int id);

constexpr int kBodyNameCount = 10;
extern const char* const kBodyNames[kBodyNameCount];
constexpr int kLegendSizeCount = 18;
extern const char* const kLegendSizes[kLegendSizeCount];

// Index of the first legend-size entry whose text begins with the decimal
// digits of legendsize, or -1 when none does.
int LegendSizeIndex(uint32_t legendsize);

// Text of a bar's value label for a position: "%3ld", or for the count bars
// the count DeriveBodyCounts gives for that position as "%6ld".
std::string ValueLabelText(LabelKind label, int position);

// A video-mode list entry, "%4.0dx%4.0d %d colors".
std::string VideoModeText(const VideoMode& mode);

// The About page's version text, "v%0.4lf" of the version number.
std::string VersionText();

// Scroll-bar requests, numbered as the platform numbers them.
enum ScrollRequest {
    kScrollLineLeft = 0,
    kScrollLineRight = 1,
    kScrollPageLeft = 2,
    kScrollPageRight = 3,
    kScrollThumbPosition = 4,
    kScrollThumbTrack = 5,
};

// The position a bar asks for after a scroll request; the bar itself then
// keeps it within its range. Dragging (thumb track) and every other request
// leave the position as it is.
int ScrolledPosition(int position, int request, int thumbPosition);

// After Periapsis or Apoapsis moved, the one that moved falls back so that
// Periapsis never exceeds Apoapsis. True when it set the moved bar back.
bool ApplyApsisRule(int movedBar, int& periapsis, int& apoapsis);
