#include "settings/settings_sheet_pages.h"

#include <cstdio>
#include <cstring>

#define FIELD(name) [](Settings& s) -> uint32_t& { return reinterpret_cast<uint32_t&>(s.name); }

const SheetBar kSheetBars[] = {
    {page::kCamera, 1015, 1, 100, 1, 1044, LabelKind::Position, FIELD(cameraadvance)},
    {page::kCamera, 1037, 1, 100, 1, 1045, LabelKind::Position, FIELD(camerarotation)},
    {page::kCamera, control::kPeriapsis, 0, 11, 1, 1043, LabelKind::Position, FIELD(cameraapproachnum)},
    {page::kCamera, control::kApoapsis, 0, 11, 1, 1042, LabelKind::Position, FIELD(cameraretreatnum)},
    {page::kPlanet, 1052, 0, 100, 1, 1045, LabelKind::Position, FIELD(planetsize)},
    {page::kPlanet, 1032, 0, 100, 1, 1046, LabelKind::Position, FIELD(rotationspeed)},
    {page::kPlanet, 1016, 0, 100, 1, 1048, LabelKind::Position, FIELD(distortplanets)},
    {page::kPlanet, 1070, 4, 259, 4, 1047, LabelKind::Position, FIELD(polysides)},
    {page::kOrbit, 1043, 0, 100, 1, 1047, LabelKind::Position, FIELD(distortorbits)},
    {page::kOrbit, 1076, 0, 100, 1, 1045, LabelKind::Position, FIELD(eccentricity)},
    {page::kOrbit, 1014, 0, 100, 1, 1046, LabelKind::Position, FIELD(orbitspeed)},
    {page::kOrbit, control::kOrbitBrightness, 0, 100, 1, 1044, LabelKind::Position, FIELD(orbitbrightness)},
    {page::kMiscellaneous, 1083, 0, 100, 1, 1043, LabelKind::AsteroidCount, FIELD(asteroidscale)},
    {page::kMiscellaneous, 1088, 0, 100, 1, 1045, LabelKind::CometCount, FIELD(cometscale)},
    {page::kMiscellaneous, 1080, 0, 100, 1, 1044, LabelKind::StarCount, FIELD(starscale)},
    {page::kMiscellaneous, 1067, 1, 64, 1, 0, LabelKind::None, FIELD(framerate)},
    {page::kLighting, 1095, 0, 100, 1, 1091, LabelKind::Position, FIELD(ambientlight)},
    {page::kLighting, 1096, 0, 100, 1, 1092, LabelKind::Position, FIELD(specularlight)},
    {page::kLighting, 1094, 0, 100, 1, 1093, LabelKind::Position, FIELD(diffuselight)},
    {page::kLighting, 1097, 0, 100, 1, 1090, LabelKind::Position, FIELD(specularreflectance)},
    {page::kNaturalSatellites, 1101, 0, 100, 1, 1104, LabelKind::Position, FIELD(moonsizerelative)},
};
const int kSheetBarCount = sizeof kSheetBars / sizeof kSheetBars[0];

const SheetCheckBox kSheetCheckBoxes[] = {
    {page::kCamera, control::kZoomOnPlanets, FIELD(planetzoom)},
    {page::kCamera, control::kRandom, FIELD(randomorder)},
    {page::kCamera, control::kSequential, FIELD(sequential)},
    {page::kCamera, control::kSpecific, FIELD(planetspecific)},
    {page::kPlanet, 1011, FIELD(showlegend)},
    {page::kPlanet, 1018, FIELD(drawminorrings)},
    {page::kOrbit, control::kClockHands, FIELD(clockhands)},
    {page::kRendering, 1007, FIELD(wireframe)},
    {page::kRendering, control::kSolid, FIELD(solids)},
    {page::kRendering, control::kTextureMaps, FIELD(textures)},
    {page::kRendering, control::kUseDesktopSettings, FIELD(usedesktopsettings)},
    {page::kMiscellaneous, 1015, FIELD(drawasteroidorbits)},
    {page::kMiscellaneous, 1014, FIELD(drawcometorbits)},
    {page::kMiscellaneous, 1013, FIELD(celestialgrid)},
    {page::kNaturalSatellites, 1100, FIELD(drawmoons)},
};
const int kSheetCheckBoxCount = sizeof kSheetCheckBoxes / sizeof kSheetCheckBoxes[0];

#undef FIELD

const char* const kBodyNames[kBodyNameCount] = {"Sol",     "Mercury", "Venus",  "Earth",   "Mars",
                                                "Jupiter", "Saturn",  "Uranus", "Neptune", "Pluto"};

const char* const kLegendSizes[kLegendSizeCount] = {"5",  "6",  "7",  "8",  "9",  "10", "12", "14", "16",
                                                    "18", "20", "24", "28", "32", "36", "48", "60", "72"};

const SheetBar* FindSheetBar(const char* pageTitle, int id) {
    for (int i = 0; i < kSheetBarCount; ++i) {
        if (kSheetBars[i].id == id && std::strcmp(kSheetBars[i].page, pageTitle) == 0) return &kSheetBars[i];
    }
    return nullptr;
}

int LegendSizeIndex(uint32_t legendsize) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(legendsize));
    for (int i = 0; i < kLegendSizeCount; ++i) {
        if (std::strncmp(kLegendSizes[i], digits, std::strlen(digits)) == 0) return i;
    }
    return -1;
}

std::string ValueLabelText(LabelKind label, int position) {
    char text[32];
    if (label == LabelKind::Position) {
        std::snprintf(text, sizeof text, "%3ld", static_cast<long>(position));
        return text;
    }
    // A scratch record turns the position into the count the scene would use.
    Settings scratch{};
    uint32_t count = 0;
    switch (label) {
        case LabelKind::StarCount:
            scratch.starscale = static_cast<uint32_t>(position);
            DeriveBodyCounts(scratch);
            count = scratch.starcount;
            break;
        case LabelKind::AsteroidCount:
            scratch.asteroidscale = static_cast<uint32_t>(position);
            DeriveBodyCounts(scratch);
            count = scratch.asteroidcount;
            break;
        case LabelKind::CometCount:
            scratch.cometscale = static_cast<uint32_t>(position);
            DeriveBodyCounts(scratch);
            count = scratch.cometcount;
            break;
        default:
            return "";
    }
    std::snprintf(text, sizeof text, "%6ld", static_cast<long>(count));
    return text;
}

std::string VideoModeText(const VideoMode& mode) {
    char text[48];
    std::snprintf(text, sizeof text, "%4.0dx%4.0d %d colors", static_cast<int>(mode.width),
                  static_cast<int>(mode.height), static_cast<int>(mode.bitsPerPixel));
    return text;
}

std::string VersionText() {
    char text[16];
    std::snprintf(text, sizeof text, "v%0.4lf", static_cast<double>(ORVANE_VERSION));
    return text;
}

int ScrolledPosition(int position, int request, int thumbPosition) {
    switch (request) {
        case kScrollLineLeft:
            return position - 1;
        case kScrollLineRight:
            return position + 1;
        case kScrollPageLeft:
            return position - 10;
        case kScrollPageRight:
            return position + 10;
        case kScrollThumbPosition:
            return thumbPosition;
        default:
            return position;
    }
}

bool ApplyApsisRule(int movedBar, int& periapsis, int& apoapsis) {
    if (movedBar == control::kPeriapsis && periapsis > apoapsis) {
        periapsis = apoapsis;
        return true;
    }
    if (movedBar == control::kApoapsis && apoapsis < periapsis) {
        apoapsis = periapsis;
        return true;
    }
    return false;
}
