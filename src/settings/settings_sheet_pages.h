#pragma once
// The small decisions the settings sheet's pages make, and their look-ups in
// the settings' rows (which bar and check box edits which setting, with its
// range and value label, and the lists' entries). Portable, so the decisions
// are tested without any window.
#include <cstdint>
#include <string>

#include "settings/setting_rows.h"
#include "settings/sheet_controls.h"
#include "settings/video_modes.h"

// The row whose sheet control is a bar with this id on this page, or nullptr.
const SettingRow* FindSheetBar(const char* pageTitle, int id);

// True when the row's sheet control is of this kind and on the page of this title.
bool IsSheetControlOn(const SettingRow& row, SheetControlKind kind, const char* pageTitle);

// Index of the first legend-size entry (the legendsize row's choices) whose
// text begins with the decimal digits of legendsize, or -1 when none does.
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
