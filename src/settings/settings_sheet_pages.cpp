/*
 * Turns the settings table and bar positions into what the sheet shows, and settles what a bar
 * movement means. Look-ups walk the rows on every call, so the table stays the one source of
 * ranges and choices. Nothing here keeps state or touches a window: results go back to the caller,
 * which must apply them.
 */
#include "settings/settings_sheet_pages.h"

#include <cstdio>
#include <cstring>

const SettingRow* FindSheetBar(const char* pageTitle, int id) {
    for (const SettingRow& row : SettingRows()) {
        if (row.sheet.id == id && IsSheetControlOn(row, SheetControlKind::Bar, pageTitle)) return &row;
    }
    return nullptr;
}

// Kind is compared first, so a row with another kind of control never has its page, which only
// option rows set, passed to strcmp.
bool IsSheetControlOn(const SettingRow& row, SheetControlKind kind, const char* pageTitle) {
    return row.sheet.kind == kind && std::strcmp(row.page, pageTitle) == 0;
}

int LegendSizeIndex(uint32_t legendsize) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%lu", static_cast<unsigned long>(legendsize));
    const SettingRow& sizes = *FindSetting("legendsize");
    for (int i = 0; i < sizes.choiceCount; ++i) {
        // This compares a prefix, so 1 would also match a label starting with 12; the first match
        // in table order wins.
        if (std::strncmp(sizes.choices[i].label, digits, std::strlen(digits)) == 0) return i;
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
    // Precision 0 prints a zero size as four blanks; 800 by 600 starts " 800x 600".
    std::snprintf(text, sizeof text, "%4.0dx%4.0d %d colors", static_cast<int>(mode.width),
                  static_cast<int>(mode.height), static_cast<int>(mode.bitsPerPixel));
    return text;
}

std::string VersionText() {
    char text[16];
    std::snprintf(text, sizeof text, "v%0.4lf", static_cast<double>(ORVANE_VERSION));
    return text;
}

// The result may leave the bar's range: a line left from 0 gives -1.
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

// Equal values are allowed. With periapsis moved to 7 and apoapsis at 5, periapsis returns to 5;
// the bar that did not move is never changed.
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
