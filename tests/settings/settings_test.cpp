/*
 * Checks how settings travel between a Settings record and the store: defaults on a first run,
 * round trips, values held to their ranges, body counts derived from scales, and the choice of
 * texture and help paths. The store outlasts a single test, so tests that use it clear it before
 * they start. Checks over many fields walk the rows of NumericSettingRows, whose number() gives a
 * reference to the matching field of a record. The path tests call ApplyDefaultPaths directly with
 * a pretend file system held in existingPaths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "settings/setting_rows.h"
#include "settings/settings.h"
#include "settings/settings_store.h"
#include "support/isolated_store.h"
#include "support/numeric_settings.h"
#include "support/scratch_dir.h"

namespace {

class SettingsTest : public testing::Test {
protected:
    // Values written by one test would otherwise still be there for the next, which may expect a
    // first run.
    void SetUp() override {
        ClearSettingsStore();
    }
};

TEST_F(SettingsTest, FirstRunTakesEveryDefault) {
    Settings s{};
    ReadSettings(s);
    for (const SettingRow* d : NumericSettingRows()) {
        // A row without a default keeps the zero that Settings s{} gave it.
        EXPECT_EQ(d->number(s), d->hasDefault ? d->defaultValue : 0u) << d->name;
    }
    EXPECT_EQ(s.starcount, 875u);
    EXPECT_EQ(s.cometcount, 10u);
    EXPECT_EQ(s.asteroidcount, 77u);
    EXPECT_EQ(s.alphablend, 1u);
    EXPECT_EQ(s.usedesktopsettings, 0u);
    EXPECT_EQ(s.videomode, 0u);
    EXPECT_EQ(s.moonsizerelative, 0u);
    // Reading never stores anything.
    EXPECT_EQ(ReadSettingDword("legendsize"), 0u);
}

TEST_F(SettingsTest, EveryStoredFieldRoundTrips) {
    Settings written{};
    // Paths that exist: one that does not gives way to the shipped one.
    const ScratchDir stored;
    std::strcpy(written.helpfile, stored.Write("index.html", "help").c_str());
    std::strcpy(written.texturedir, stored.Path().c_str());
    // Values inside each range and away from the defaults, so a field that is
    // not stored, or stored under another name, shows.
    const std::vector<const SettingRow*> numbers = NumericSettingRows();
    // Used for both writing and checking, so the two loops must index the same rows. A field
    // without a range gets 1000 plus its index, which is distinct for each such row. A ranged
    // field gets its maximum, or one less when the maximum is also the default, since a lost value
    // would then look like a stored one. Staying within the range matters because reading would
    // otherwise change the value.
    auto value = [&numbers](size_t i) {
        const SettingRow& d = *numbers[i];
        if (!d.hasRange) return 1000u + static_cast<uint32_t>(i);
        return static_cast<uint32_t>(d.maximum - (d.defaultValue == d.maximum ? 1 : 0));
    };
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i]->number(written) = value(i);
    written.paused = 1;
    WriteSettings(written);

    Settings read{};
    ReadSettings(read);
    for (size_t i = 0; i < numbers.size(); ++i) {
        EXPECT_EQ(numbers[i]->number(read), value(i)) << numbers[i]->name;
    }
    EXPECT_STREQ(read.helpfile, written.helpfile);
    EXPECT_STREQ(read.texturedir, written.texturedir);
    EXPECT_EQ(read.paused, 0u) << "paused is never stored";
    EXPECT_EQ(ReadSettingDword("paused"), 0u);
    EXPECT_EQ(ReadSettingDword("starcount"), 0u) << "derived counts are never stored";
}

// A stored legendsize of 0 makes the whole store count as unwritten: planetsize 60 and orbitspeed
// 3 are in it, yet reading gives 4 and 20.
TEST_F(SettingsTest, DeletedLegendSizeRestoresDefaults) {
    Settings s{};
    ReadSettings(s);
    s.planetsize = 60;
    s.orbitspeed = 3;
    s.videomode = 7;
    WriteSettings(s);
    WriteSettingDword("legendsize", 0);  // the "never stored" marker

    Settings again{};
    ReadSettings(again);
    EXPECT_EQ(again.planetsize, 4);
    EXPECT_EQ(again.orbitspeed, 20u);
    EXPECT_EQ(again.videomode, 7u) << "videomode has no default and stays as read";
}

TEST_F(SettingsTest, SignedFieldsAreReadAsSigned) {
    Settings s{};
    ReadSettings(s);
    // Stores a full record first, so that legendsize is not 0. Otherwise reading would put the
    // default 4 in planetsize and the stored -1 would go untested.
    WriteSettings(s);
    WriteSettingDword("planetsize", 0xFFFFFFFFu);  // -1: below the range, not above it
    Settings read{};
    ReadSettings(read);
    // Taken as unsigned, 0xFFFFFFFF would lie above the range and be held to the top, 100, instead
    // of 0.
    EXPECT_EQ(read.planetsize, 0);
}

// With a drive letter, the paths come from that drive's root, and saving leaves the store as it
// was, so legendsize still reads as 0.
TEST_F(SettingsTest, CdDriveWritesNothing) {
    Settings s{};
    ReadSettings(s, 'D');
    const std::string sep(1, PathSeparator());
    EXPECT_EQ(std::string(s.texturedir), "D:" + sep + "data" + sep + "bmp");
    EXPECT_EQ(std::string(s.helpfile), "D:" + sep + "help" + sep + "index.html");
    WriteSettings(s, 'D');
    EXPECT_EQ(ReadSettingDword("legendsize"), 0u);
}

TEST(DeriveBodyCounts, CountsFollowScale) {
    struct Case {
        uint32_t stars, comets, asteroids;
        uint32_t starcount, cometcount, asteroidcount;
    };
    // The columns are the three scales, then the three counts. Low scales map one to one (10 stars
    // give 10), while higher ones grow steeply up to the maximum at 100. The bend differs by body:
    // scale 50 gives 50 comets but 77 asteroids.
    const Case cases[] = {
        {58, 10, 50, 875, 10, 77},
        {100, 100, 100, 118240, 393, 6060},
        {0, 0, 0, 0, 0, 0},
        {1, 1, 1, 1, 1, 1},
        {10, 50, 30, 10, 50, 30},
        {80, 80, 80, 11434, 119, 1061},
    };
    for (const Case& c : cases) {
        Settings s{};
        s.starscale = c.stars;
        s.cometscale = c.comets;
        s.asteroidscale = c.asteroids;
        DeriveBodyCounts(s);
        EXPECT_EQ(s.starcount, c.starcount) << c.stars;
        EXPECT_EQ(s.cometcount, c.cometcount) << c.comets;
        EXPECT_EQ(s.asteroidcount, c.asteroidcount) << c.asteroids;
        // The maxima do not depend on the scales; they are set even when all three are 0.
        EXPECT_EQ(s.starmax, 118240u);
        EXPECT_EQ(s.cometmax, 393u);
        EXPECT_EQ(s.asteroidmax, 6060u);
    }
}

// The paths that exist for ApplyDefaultPaths in these tests.
std::vector<std::string> existingPaths;
// Compares the whole text, so separators and case must match an entry exactly. The list is a
// global because the function receives nothing but the path.
bool ExistsInTest(const char* path) {
    return std::find(existingPaths.begin(), existingPaths.end(), path) != existingPaths.end();
}

TEST(ApplyDefaultPaths, Cases) {
    struct Case {
        char drive;
        const char* install;
        char separator;
        const char* texturedir;
        const char* helpfile;
    };
    // A drive letter wins over the install folder, and with neither the paths stay empty.
    const Case cases[] = {
        {'D', "C:\\Prog", '\\', "D:\\data\\bmp", "D:\\help\\index.html"},
        {0, "C:\\Prog", '\\', "C:\\Prog\\data\\bmp", "C:\\Prog\\help\\index.html"},
        {0, "/usr/share/orvane", '/', "/usr/share/orvane/data/bmp", "/usr/share/orvane/help/index.html"},
        {0, "", '\\', "", ""},
    };
    // With nothing existing, the empty fields are still filled: a default needs to exist only when
    // it would replace a stored path.
    existingPaths.clear();
    for (const Case& c : cases) {
        Settings s{};
        ApplyDefaultPaths(s, c.drive, c.install, c.separator, ExistsInTest);
        EXPECT_STREQ(s.texturedir, c.texturedir);
        EXPECT_STREQ(s.helpfile, c.helpfile);
    }
    // An over-long result is cut to 255 characters.
    Settings s{};
    ApplyDefaultPaths(s, 0, std::string(300, 'x'), '/', ExistsInTest);
    EXPECT_EQ(std::strlen(s.helpfile), 255u);
}

TEST(ApplyDefaultPaths, AStoredPathGivesWayOnlyToAShippedOneThatExists) {
    // The installation in /opt/new; the stored folders of an older one in
    // /opt/old, removed or not.
    struct Case {
        const char* what;
        std::vector<std::string> existing;
        const char* texturedir;
    };
    const Case cases[] = {
        {"stored folder exists", {"/opt/old/data/bmp", "/opt/new/data/bmp"}, "/opt/old/data/bmp"},
        {"stored folder gone", {"/opt/new/data/bmp"}, "/opt/new/data/bmp"},
        {"both gone: nothing better to take", {}, "/opt/old/data/bmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        existingPaths = c.existing;
        Settings s{};
        std::strcpy(s.texturedir, "/opt/old/data/bmp");
        std::strcpy(s.helpfile, "/opt/old/help/index.html");
        ApplyDefaultPaths(s, 0, "/opt/new", '/', ExistsInTest);
        EXPECT_STREQ(s.texturedir, c.texturedir);
        EXPECT_STREQ(s.helpfile, "/opt/old/help/index.html");  // neither help file exists
    }
    // The list is shared by the tests of this program, so the last case's entries must not stay
    // behind.
    existingPaths.clear();
}

TEST(SettingsStore, StringTooLongForBufferLeavesItAlone) {
    ClearSettingsStore();
    WriteSettingString("helpfile", std::string(300, 'h').c_str());
    char buffer[256] = "before";
    // 300 characters do not fit in 256 bytes; the read fails as a whole instead of storing a cut
    // string. A missing name also returns false.
    EXPECT_FALSE(ReadSettingString("helpfile", buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "before");
    EXPECT_FALSE(ReadSettingString("missing", buffer, sizeof buffer));
}

}  // namespace

namespace {

TEST(ClampSettings, StoredValuesOutOfRangeAreHeldToTheirRanges) {
    ClearSettingsStore();
    Settings s{};
    ReadSettings(s);
    WriteSettings(s);
    struct Case {
        const char* name;
        uint32_t stored;
        uint32_t expected;
    };
    // Signed fields show in the large numbers: 4000000000 is -294967296 and 4294967291 is -5 as
    // 32-bit signed values, so both are held to 0 and not to the maximum.
    const Case cases[] = {
        {"polysides", 100000, 259},   {"polysides", 1, 4},          {"planetsize", 4000000000u, 0},
        {"planetsize", 500, 100},     {"targetplanet", 4294967291u, 0}, {"targetplanet", 12, 9},
        {"legendsize", 100000, 72},   {"starscale", 1000, 100},     {"cameraapproachnum", 200, 11},
        {"camerarotation", 0, 1},     {"videomode", 77, 9},         {"eccentricity", 1000, 100},
        {"framerate", 0, 1},          {"solids", 7, 7},  // flags: any non-zero value is on
    };
    for (const Case& c : cases) {
        WriteSettingDword(c.name, c.stored);
        Settings read{};
        ReadSettings(read);
        EXPECT_EQ(FindSetting(c.name)->number(read), c.expected) << c.name << "=" << c.stored;
        // Puts the good record back, so that each case has just one value out of range.
        WriteSettings(s);
    }
    WriteSettingDword("starscale", 1000);
    Settings read{};
    ReadSettings(read);
    // 118240 is the count for scale 100, so the scale is held before the counts are derived from
    // it.
    EXPECT_EQ(read.starcount, 118240u) << "counts follow the held scale";
}

}  // namespace
