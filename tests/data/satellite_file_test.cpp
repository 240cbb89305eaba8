// Reading moons from the planet data file, through whichever DOM the platform has.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "data/satellite_file.h"
#include "support/scratch_dir.h"
#include "settings/settings.h"
#include "settings/settings_store.h"

namespace {

class SatelliteFileTest : public testing::Test {
protected:
    // Puts the file where the texture folder's parent is, as the program looks for it.
    void WriteDataFile(const std::string& xml) {
        scratch.Write("solarsys.xml", xml);
        // The bmp folder is only named, not created: the path to its parent is all that reading
        // moons needs.
        const std::string textureDir = scratch.Path() + PathSeparator() + "bmp";
        std::strcpy(s.texturedir, textureDir.c_str());
    }
    // The number of moons comes back through count, so tests look at count after the call.
    std::unique_ptr<Satellite[]> Read(const char* body) { return ReadSatellites(s, body, count); }

    ScratchDir scratch;
    Settings s{};
    // Starts at -1, which is no possible number of moons, so a read that forgets to set it fails
    // even where 0 is expected.
    int32_t count = -1;
};

// Both arguments go into the markup unescaped: satellites has to be ready-made XML, and body must
// not contain characters such as < or &.
std::string WithMoons(const std::string& body, const std::string& satellites) {
    return "<Planet><Name>" + body + "</Name><Satellites>" + satellites + "</Satellites></Planet>";
}

std::string Document(const std::string& planets) {
    return "<?xml version=\"1.0\"?>\n<SolarSystem>" + planets + "</SolarSystem>\n";
}

TEST_F(SatelliteFileTest, FillsEveryFieldOfAFullSatellite) {
    WriteDataFile(Document(WithMoons("Earth", R"(
        <Satellite>
          <Name>
            Moon
          </Name>
          <Texture>moon.bmp</Texture>
          <Radius>1737.4</Radius>
          <RotationPeriod>27.3</RotationPeriod>
          <Color hex="C0C0C0"/>
          <Orbit>
            <Period>0.0748</Period>
            <Inclination>5.145</Inclination>
            <SemiMajorAxis>384400</SemiMajorAxis>
            <Eccentricity>0.0549</Eccentricity>
            <MeanAnomaly>2.35</MeanAnomaly>
          </Orbit>
        </Satellite>)")));
    const std::unique_ptr<Satellite[]> moons = Read("Earth");
    ASSERT_EQ(count, 1);
    ASSERT_TRUE(moons);
    const Satellite& moon = moons[0];
    EXPECT_EQ(moon.name, "Moon") << "white space around a text is trimmed";
    EXPECT_EQ(moon.textureFile, "moon.bmp");
    EXPECT_FLOAT_EQ(moon.radius, 1737.4f);
    EXPECT_FLOAT_EQ(moon.rotationPeriod, 27.3f);
    // C0 is 192, so the expected red is 192 / 255, about 0.753.
    EXPECT_FLOAT_EQ(moon.red, 192 / 255.0f);
    EXPECT_FLOAT_EQ(moon.period, 0.0748f);
    // 5.145 × π / 180 is about 0.0898.
    EXPECT_NEAR(moon.inclination, 0.0898, 0.0001) << "degrees in the file, radians in the record";
    EXPECT_FLOAT_EQ(moon.semiMajorAxis, 384400.0f);
    // The single SemiMajorAxis element fills two fields, semiMajorAxis and distance.
    EXPECT_FLOAT_EQ(moon.distance, 384400.0f);
    EXPECT_FLOAT_EQ(moon.eccentricity, 0.0549f);
    // MeanAnomaly arrives in meanLongitude with its number unchanged; unlike the inclination it is
    // not turned into radians.
    EXPECT_FLOAT_EQ(moon.meanLongitude, 2.35f);
    // The fields from here on have no element in the file above and must come out zero or empty.
    EXPECT_EQ(moon.ascendingNode, 0.0f);
    EXPECT_EQ(moon.perihelionLongitude, 0.0f);
    EXPECT_EQ(moon.dailyMotion, 0.0f);
    EXPECT_EQ(moon.satelliteCount, 0);
    EXPECT_FALSE(moon.pointsX);
}

// The element text is placed whole inside a Satellite; an empty text leaves the moon without a
// Color.
struct ColorCase {
    const char* label;
    const char* element;
    float red, green, blue;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// beside the one SatelliteFileTest already has.
class SatelliteColorTest : public SatelliteFileTest, public testing::WithParamInterface<ColorCase> {};

TEST_P(SatelliteColorTest, ReadsTheColor) {
    const ColorCase& c = GetParam();
    WriteDataFile(Document(WithMoons("Mars", std::string("<Satellite><Name>Phobos</Name>") + c.element +
                                                 "</Satellite>")));
    const std::unique_ptr<Satellite[]> moons = Read("Mars");
    ASSERT_EQ(count, 1);
    EXPECT_NEAR(moons[0].red, c.red, 1e-6);
    EXPECT_NEAR(moons[0].green, c.green, 1e-6);
    EXPECT_NEAR(moons[0].blue, c.blue, 1e-6);
}

// Hex digits are split into pairs and divided by 255: FF8000 is 255, 128 and 0, giving 1, about
// 0.502 and 0. The red, green and blue attributes are taken as they stand, without that division.
INSTANTIATE_TEST_SUITE_P(
    Colors, SatelliteColorTest,
    testing::Values(ColorCase{"Hex", R"(<Color hex="FF8000"/>)", 1.0f, 128 / 255.0f, 0.0f},
                    ColorCase{"HexWithPrefix", R"(<Color hex="0x0000ff"/>)", 0.0f, 0.0f, 1.0f},
                    // A hex that is present but does not scan hides the components.
                    ColorCase{"UnscannableHexHidesComponents",
                              R"(<Color hex="XYZXYZ" red="1" green="1" blue="1"/>)", 0.0f, 0.0f, 0.0f},
                    ColorCase{"ComponentsUnscaled", R"(<Color red="0.5" green="0.5" blue="0.5"/>)", 0.5f, 0.5f,
                              0.5f},
                    ColorCase{"MissingComponentStaysZero", R"(<Color red="0.25" blue="0.75"/>)", 0.25f, 0.0f,
                              0.75f},
                    ColorCase{"NoColor", "", 0.0f, 0.0f, 0.0f}),
    [](const testing::TestParamInfo<ColorCase>& info) { return std::string(info.param.label); });

// The third satellite has no name and still gets a record: a missing element costs only its own
// field, and the moons after or before it keep their places.
TEST_F(SatelliteFileTest, KeepsFileOrderAndZerosForMissingOrBadFields) {
    WriteDataFile(Document(WithMoons("Jupiter", R"(
        <Satellite><Name>Io</Name><Radius>1821.6 km</Radius></Satellite>
        <Satellite><Name>Europa</Name><Radius>  1560.8</Radius><Orbit><Period>n/a</Period></Orbit></Satellite>
        <Satellite><Radius>2634</Radius></Satellite>)")));
    const std::unique_ptr<Satellite[]> moons = Read("Jupiter");
    ASSERT_EQ(count, 3);
    EXPECT_EQ(moons[0].name, "Io");
    EXPECT_FLOAT_EQ(moons[0].radius, 1821.6f) << "scanning stops at the unit";
    EXPECT_EQ(moons[1].name, "Europa");
    EXPECT_FLOAT_EQ(moons[1].radius, 1560.8f) << "leading white space is skipped";
    EXPECT_EQ(moons[1].period, 0.0f) << "a number that does not scan stays zero";
    EXPECT_EQ(moons[2].name, "");
    EXPECT_TRUE(moons[2].textureFile.empty());
    EXPECT_FLOAT_EQ(moons[2].radius, 2634.0f);
}

TEST_F(SatelliteFileTest, FirstOfTwoPlanetsWithTheSameNameCounts) {
    WriteDataFile(Document(WithMoons("Saturn", "<Satellite><Name>Titan</Name></Satellite>") +
                           WithMoons("Saturn", "<Satellite><Name>Rhea</Name></Satellite>"
                                               "<Satellite><Name>Iapetus</Name></Satellite>")));
    const std::unique_ptr<Satellite[]> moons = Read("Saturn");
    // Two moons would mean the second Saturn won, three that the lists were joined.
    ASSERT_EQ(count, 1);
    EXPECT_EQ(moons[0].name, "Titan");
}

TEST_F(SatelliteFileTest, TheSunIsLookedUpLikeAPlanet) {
    // Sol stands in an ordinary Planet element here; no separate element for the Sun is needed.
    WriteDataFile(Document(WithMoons("Sol", "<Satellite><Name>Vulcan</Name></Satellite>")));
    const std::unique_ptr<Satellite[]> moons = Read("Sol");
    ASSERT_EQ(count, 1);
    EXPECT_EQ(moons[0].name, "Vulcan");
}

TEST_F(SatelliteFileTest, PlanetsAreFoundAnywhereInTheDocument) {
    // Mars sits two levels below the root's own children's usual place, so a search limited to
    // direct children of SolarSystem would miss it.
    WriteDataFile(Document("<Inner><Group>" + WithMoons("Mars", "<Satellite><Name>Deimos</Name></Satellite>") +
                           "</Group></Inner>"));
    EXPECT_TRUE(Read("Mars"));
    EXPECT_EQ(count, 1);
}

// The cases differ in how the moons are lacking but share one outcome: a null array and a count of
// 0.
struct NoMoonsCase {
    const char* label;
    const char* xml;  // null: no file at all
};

class SatelliteNoMoonsTest : public SatelliteFileTest, public testing::WithParamInterface<NoMoonsCase> {};

TEST_P(SatelliteNoMoonsTest, GivesNoMoons) {
    if (GetParam().xml) {
        WriteDataFile(GetParam().xml);
    } else {
        // Called although the file goes away again at once, because it also sets the texture
        // folder. Without that the reader would look for solarsys.xml somewhere other than the
        // scratch folder.
        WriteDataFile("");
        std::remove(scratch.Path("solarsys.xml").c_str());
    }
    // Even an empty Satellites element gives a null pointer, not an array of length zero, so
    // callers can test the pointer alone.
    EXPECT_FALSE(Read("Earth"));
    EXPECT_EQ(count, 0);
}

// Malformed breaks off with its tags still open and MismatchedTags closes one never opened. Both
// name Earth before the error, so a reader that kept the part parsed so far would be noticed only
// if it reported moons or a wrong count.
INSTANTIATE_TEST_SUITE_P(
    Files, SatelliteNoMoonsTest,
    testing::Values(
        NoMoonsCase{"MissingFile", nullptr},
        NoMoonsCase{"EmptyFile", ""},
        NoMoonsCase{"Malformed", "<SolarSystem><Planet><Name>Earth</Name><Satellites><Satellite>"},
        NoMoonsCase{"MismatchedTags", "<SolarSystem><Planet><Name>Earth</Name></Satellites></SolarSystem>"},
        NoMoonsCase{"BodyNotListed", "<SolarSystem><Planet><Name>Mars</Name><Satellites><Satellite/>"
                                     "</Satellites></Planet></SolarSystem>"},
        NoMoonsCase{"NoSatellites", "<SolarSystem><Planet><Name>Earth</Name></Planet></SolarSystem>"},
        NoMoonsCase{"EmptySatellites",
                    "<SolarSystem><Planet><Name>Earth</Name><Satellites/></Planet></SolarSystem>"},
        NoMoonsCase{"NamesAreCaseSensitive", "<SolarSystem><Planet><Name>earth</Name><Satellites><Satellite/>"
                                             "</Satellites></Planet></SolarSystem>"}),
    [](const testing::TestParamInfo<NoMoonsCase>& info) { return std::string(info.param.label); });

TEST_F(SatelliteFileTest, NonAsciiTextBecomesQuestionMarks) {
    WriteDataFile(Document(WithMoons("Neptune", "<Satellite><Name>Tri\xC3\xB3n</Name></Satellite>")));
    const std::unique_ptr<Satellite[]> moons = Read("Neptune");
    ASSERT_EQ(count, 1);
    EXPECT_EQ(moons[0].name, "Tri?n");
}

struct PathCase {
    const char* textureDir;
    char separator;
    const char* expected;
};

// What follows the last separator is replaced by solarsys.xml. With a separator at the end nothing
// follows it, so bmp stays in the path. A folder without any separator has no parent to use, and a
// fixed default folder, chosen by the separator, takes its place.
TEST(SatelliteFilePathTest, LiesInTheParentOfTheTextureFolder) {
    const PathCase cases[] = {
        {"C:\\Orvane\\data\\bmp", '\\', "C:\\Orvane\\data\\solarsys.xml"},
        {"C:\\Orvane\\data\\bmp\\", '\\', "C:\\Orvane\\data\\bmp\\solarsys.xml"},
        {"bmp", '\\', "C:\\Orvane\\solarsys.xml"},
        {"", '\\', "C:\\Orvane\\solarsys.xml"},
        {"/opt/orvane/data/bmp", '/', "/opt/orvane/data/solarsys.xml"},
        {"/opt/orvane/data/bmp/", '/', "/opt/orvane/data/bmp/solarsys.xml"},
        {"bmp", '/', "/usr/share/orvane/data/solarsys.xml"},
    };
    for (const PathCase& c : cases) {
        const std::unique_ptr<char[]> path = SatelliteFilePath(c.textureDir, c.separator);
        ASSERT_TRUE(path);
        EXPECT_STREQ(path.get(), c.expected) << c.textureDir;
    }
}

TEST(SatelliteScanTest, ScansLikeTheRuntime) {
    // The tab and blank are skipped, 3.5e2 is read as 350, and scanning stops at the x.
    EXPECT_FLOAT_EQ(ScanNumber(L"\t 3.5e2xyz"), 350.0f);
    EXPECT_FLOAT_EQ(ScanNumber(L"-0.25"), -0.25f);
    EXPECT_EQ(ScanNumber(L""), 0.0f);
    // Text without a number gives the same 0 as a real zero; the caller cannot tell them apart.
    EXPECT_EQ(ScanNumber(L"km"), 0.0f);
    unsigned int v = 0;
    EXPECT_TRUE(ScanHex(L"ff8000", v));
    EXPECT_EQ(v, 0xFF8000u);
    // The blank and the 0X prefix are skipped, 1f is read and the G ends the number, leaving 0x1F,
    // or 31. Trailing text is no failure.
    EXPECT_TRUE(ScanHex(L" 0X1fG", v));
    EXPECT_EQ(v, 0x1Fu);
    // ScanHex fails only when no digit can be read at all, which its return value reports
    // separately from the number.
    EXPECT_FALSE(ScanHex(L"G0", v));
    EXPECT_FALSE(ScanHex(L"", v));
}

}  // namespace
