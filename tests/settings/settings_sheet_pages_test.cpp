/*
 * Checks the helpers behind the settings sheet pages and the table that ties controls to settings.
 * Most tests walk a small array of cases, and SCOPED_TRACE names the case that failed. Nothing
 * here reads or writes the settings store: the one Settings record is filled by hand and passed
 * through DeriveBodyCounts, so that label texts can be compared with the counts it derives. The
 * last test goes over the rows of SettingRows() themselves.
 */
#include "settings/settings_sheet_pages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <utility>

namespace {

// The entry must begin with the number, not the other way round: 1 finds "10" at index 5 before 18
// at index 9, while 480 finds nothing although "48" is an entry.
TEST(SettingsSheetPages, LegendSizeSelectsTheFirstEntryBeginningWithItsDigits) {
    const std::pair<uint32_t, int> cases[] = {
        {5, 0}, {18, 9}, {72, 17},
        {4, 15},   // "48"
        {1, 5},    // "10"
        {11, -1}, {0, -1}, {100, -1}, {480, -1},
    };
    for (const auto& [legendsize, index] : cases) {
        SCOPED_TRACE(legendsize);
        EXPECT_EQ(LegendSizeIndex(legendsize), index);
    }
}

TEST(SettingsSheetPages, ScrollRequestsMoveByLineOrPageAndOnlyAReleasedThumbCounts) {
    struct Case {
        int request;
        int expected;
    };
    const Case cases[] = {
        {kScrollLineLeft, 49}, {kScrollLineRight, 51}, {kScrollPageLeft, 40}, {kScrollPageRight, 60},
        {kScrollThumbPosition, 7}, {kScrollThumbTrack, 50},
        {6, 50}, {7, 50}, {8, 50},  // top, bottom, end of scroll
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.request);
        // Start 50 and thumb value 7 are the same for every case, so a result of 50 means the
        // request was ignored and 7 that the thumb value was taken.
        EXPECT_EQ(ScrolledPosition(50, c.request, 7), c.expected);
    }
}

TEST(SettingsSheetPages, PeriapsisNeverPassesApoapsis) {
    struct Case {
        int moved;
        int periapsis, apoapsis;
        int wantPeriapsis, wantApoapsis;
        bool changed;
    };
    // The bar that moved gives way, not the other one: periapsis moved to 8 over apoapsis 6 goes
    // back to 6, and apoapsis moved to 1 under periapsis 3 goes up to 3. Equal values are allowed
    // and count as no change.
    const Case cases[] = {
        {control::kPeriapsis, 8, 6, 6, 6, true},
        {control::kPeriapsis, 6, 6, 6, 6, false},
        {control::kPeriapsis, 2, 6, 2, 6, false},
        {control::kApoapsis, 3, 1, 3, 3, true},
        {control::kApoapsis, 3, 9, 3, 9, false},
        {1015, 8, 6, 8, 6, false},  // another bar: the rule leaves both alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.moved << " " << c.periapsis << " " << c.apoapsis);
        int periapsis = c.periapsis, apoapsis = c.apoapsis;
        EXPECT_EQ(ApplyApsisRule(c.moved, periapsis, apoapsis), c.changed);
        EXPECT_EQ(periapsis, c.wantPeriapsis);
        EXPECT_EQ(apoapsis, c.wantApoapsis);
    }
}

TEST(SettingsSheetPages, ValueLabelsShowPositionsOrTheDerivedCounts) {
    EXPECT_EQ(ValueLabelText(LabelKind::Position, 6), "  6");
    EXPECT_EQ(ValueLabelText(LabelKind::Position, 100), "100");
    EXPECT_EQ(ValueLabelText(LabelKind::Position, 259), "259");
    EXPECT_EQ(ValueLabelText(LabelKind::NoLabel, 30), "");
    for (LabelKind kind : {LabelKind::StarCount, LabelKind::AsteroidCount, LabelKind::CometCount}) {
        EXPECT_EQ(ValueLabelText(kind, 0), "     0");
    }
    // The label gets only the scale and must arrive at the count DeriveBodyCounts stores: star
    // scale 58 gives 875, shown right-aligned in six places.
    Settings s{};
    s.starscale = 58;
    s.asteroidscale = 100;
    s.cometscale = 3;
    DeriveBodyCounts(s);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%6lu", static_cast<unsigned long>(s.starcount));
    EXPECT_EQ(ValueLabelText(LabelKind::StarCount, 58), expected);
    std::snprintf(expected, sizeof expected, "%6lu", static_cast<unsigned long>(s.asteroidcount));
    EXPECT_EQ(ValueLabelText(LabelKind::AsteroidCount, 100), expected);
    std::snprintf(expected, sizeof expected, "%6lu", static_cast<unsigned long>(s.cometcount));
    EXPECT_EQ(ValueLabelText(LabelKind::CometCount, 3), expected);
}

TEST(SettingsSheetPages, ListAndAboutTexts) {
    EXPECT_EQ(VideoModeText(VideoModeTable[0]), " 320x 240 16 colors");
    EXPECT_EQ(VideoModeText(VideoModeTable[9]), "1280x1024 32 colors");
    EXPECT_EQ(VersionText(), "v1.1026");
}

// Each control edits one setting, and a bar's label never doubles as another bar's.
TEST(SettingsSheetPages, ControlTablesHaveNoClashesWithinAPage) {
    // Keyed by page and id together, so the same id may appear on two pages but not twice on one.
    std::set<std::pair<std::string, int>> ids;
    std::set<std::pair<std::string, int>> labels;
    for (const SettingRow& row : SettingRows()) {
        if (row.sheet.kind == SheetControlKind::NoControl) continue;
        EXPECT_TRUE(ids.insert({row.page, row.sheet.id}).second) << row.page << " " << row.sheet.id;
        if (row.sheet.kind != SheetControlKind::Bar) continue;
        // A labelId of 0 means the bar has no label, so several bars may share it.
        if (row.sheet.labelId != 0) {
            EXPECT_TRUE(labels.insert({row.page, row.sheet.labelId}).second) << row.sheet.labelId;
        }
        EXPECT_LT(row.minimum, row.maximum);
        // Compared by address: the lookup must return the table's own row, not an equal one.
        EXPECT_EQ(FindSheetBar(row.page, row.sheet.id), &row);
    }
    EXPECT_EQ(FindSheetBar(page::kPlanet, control::kPeriapsis), nullptr);
}

}  // namespace
