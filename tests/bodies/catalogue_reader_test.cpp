/*
 * Tests the star, comet and asteroid catalogue loaders on files built byte by byte in a scratch
 * folder. A parameterised suite crosses the three formats with a table of damaged files; the load
 * functions reduce their different result types to a record count, so one test body can judge them
 * all. Separate tests cover field offsets, links between records, a record cut short, an aborted
 * load and the path a catalogue is looked for under. Tests that receive a catalogue free it
 * themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "catalogue_files.h"

namespace {

// A stop flag that stays down, for asteroid loads meant to run to the end.
const std::atomic<bool> kNoStop{false};

// One catalogue layout with its loader. The magic, offset and size go into the header that the
// file builders write, so they must match what load accepts.
struct Format {
    const char* name;
    const char* magic;
    int recordSizeOffset;
    int32_t recordSize;
    // Loads the file; returns the number of records in the list (-1: no list).
    std::function<int(const std::string&, CatalogueHeader&)> load;
};

// Counts by following next instead of taking the header's word, so a broken link shows up as a
// wrong count. The list is one array, so a single delete[] on its head frees it whole.
template <typename Record>
int CountAndFree(Record* list) {
    if (list == nullptr) return -1;
    int n = 0;
    for (Record* r = list; r != nullptr; r = r->next) ++n;
    delete[] list;
    return n;
}

const Format kFormats[] = {
    {"star", "STd0", 4, 12,
     [](const std::string& path, CatalogueHeader& h) {
         // Stars come back as one object holding a vector, so the size is taken before the delete.
         StarCatalogue* c = LoadStarsFrom(path, h);
         const int n = c ? static_cast<int>(c->stars.size()) : -1;
         delete c;
         return n;
     }},
    {"comet", "CMT0", 8, 100,
     [](const std::string& path, CatalogueHeader& h) { return CountAndFree(LoadCometsFrom(path, h)); }},
    {"asteroid", "AST4", 8, 108,
     [](const std::string& path, CatalogueHeader& h) { return CountAndFree(LoadAsteroidsFrom(path, h, kNoStop)); }},
};

struct Damage {
    const char* name;
    // Builds the file from a valid one of 3 records.
    std::function<std::vector<uint8_t>(const Format&)> build;
    int expectedRecords;  // -1: refused like a wrong magic
};

// The body is three zeroed records whatever count says, so a count of 4 claims one more than the
// file holds. A star file is 16 + 3 * 12 = 52 bytes.
std::vector<uint8_t> ValidFile(const Format& f, int32_t count = 3) {
    CatalogueBytes b = CatalogueHeaderBytes(f.magic, f.recordSizeOffset, f.recordSize, count);
    b.Zeros(static_cast<size_t>(f.recordSize) * 3);
    return b.bytes;
}

// The suite takes its size from this table, so a new row runs against the formats without further
// changes. The test body compares the names "empty file" and "short header"; renaming either row
// drops its check of the error text.
const Damage kDamages[] = {
    {"empty file", [](const Format&) { return std::vector<uint8_t>(); }, -1},
    {"short header",
     [](const Format& f) {
         auto bytes = ValidFile(f);
         // Ten bytes end inside the 16-byte header, after the magic.
         bytes.resize(10);
         return bytes;
     },
     -1},
    {"wrong magic",
     [](const Format& f) {
         auto bytes = ValidFile(f);
         bytes[3] = 'X';
         return bytes;
     },
     -1},
    {"wrong record size",
     [](const Format& f) { return CatalogueHeaderBytes(f.magic, f.recordSizeOffset, f.recordSize + 4, 3).bytes; },
     -1},
    {"negative count",
     [](const Format& f) {
         // The three records that follow are complete, which leaves the count as the only reason
         // to refuse the file.
         CatalogueBytes b = CatalogueHeaderBytes(f.magic, f.recordSizeOffset, f.recordSize, -1);
         b.Zeros(static_cast<size_t>(f.recordSize) * 3);
         return b.bytes;
     },
     -1},
    {"count of terabytes past the end",
     [](const Format& f) {
         // The largest int32_t: multiplied by even the 12 bytes of a star, the size no longer fits
         // in 32 bits.
         CatalogueBytes b = CatalogueHeaderBytes(f.magic, f.recordSizeOffset, f.recordSize, 0x7fffffff);
         b.Zeros(static_cast<size_t>(f.recordSize) * 3);
         return b.bytes;
     },
     -1},
    {"count one whole record past the end", [](const Format& f) { return ValidFile(f, 4); }, -1},
    {"last record cut short",
     [](const Format& f) {
         auto bytes = ValidFile(f);
         // A star file drops from 52 to 47 bytes, so its last record keeps 7 of 12. A record that
         // has at least begun still counts, unlike one missing altogether.
         bytes.resize(bytes.size() - 5);
         return bytes;
     },
     3},
    {"no records", [](const Format& f) { return CatalogueHeaderBytes(f.magic, f.recordSizeOffset, f.recordSize, 0).bytes; },
     -1},
};

// The parameters are indices, first into kFormats, then into kDamages.
class DamagedCatalogue : public testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(DamagedCatalogue, FallsBackWithoutCrashing) {
    const Format& format = kFormats[std::get<0>(GetParam())];
    const Damage& damage = kDamages[std::get<1>(GetParam())];
    const ScratchDir dir;
    const std::string path = WriteTestFile(dir, std::string("damaged_") + format.name + ".dat", damage.build(format));
    CatalogueHeader header;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int records = format.load(path, header);
    testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(records, damage.expectedRecords) << format.name << ": " << damage.name;
    if (damage.expectedRecords < 0) {
        // The refusal must show in the header too: count is 0 even where the file claimed 3.
        EXPECT_EQ(header.count, 0) << format.name << ": " << damage.name;
    }
    // These two files end within the header, so the loader must report a failed header read. The
    // other rows have all 16 bytes.
    if (std::string(damage.name) == "short header" || std::string(damage.name) == "empty file") {
        EXPECT_NE(errors.find("Read header failed"), std::string::npos) << errors;
        // Said as what it is, not as the runtime's text for "no error".
        EXPECT_NE(errors.find("header bytes"), std::string::npos) << errors;
    }
}

// GoogleTest wants unique names of ASCII letters, digits and underscores, so other characters are
// replaced: "star" and "wrong magic" give star_wrong_magic.
std::string DamageName(const testing::TestParamInfo<std::tuple<int, int>>& info) {
    std::string name = std::string(kFormats[std::get<0>(info.param)].name) + "_" +
                       kDamages[std::get<1>(info.param)].name;
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
}

// Range leaves out its end, so 3 formats times 9 damages make 27 tests. The 3 is written out and
// must grow with kFormats.
INSTANTIATE_TEST_SUITE_P(AllFormats, DamagedCatalogue,
                         testing::Combine(testing::Range(0, 3),
                                          testing::Range(0, static_cast<int>(sizeof kDamages / sizeof kDamages[0]))),
                         DamageName);

TEST(CatalogueReader, MissingFileGivesNothingAndPrintsNothing) {
    CatalogueHeader header;
    // Starts nonzero so that the last check proves the loader resets it.
    header.count = 7;
    testing::internal::CaptureStderr();
    EXPECT_EQ(LoadCometsFrom(testing::TempDir() + "no_such_catalogue.dat", header), nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(header.count, 0);
}

TEST(CatalogueReader, CutRecordKeepsWhatWasReadAndZeroesTheRest) {
    const ScratchDir dir;
    CatalogueBytes b = CatalogueHeaderBytes("STd0", 4, 12, 2);
    b.F32(10);
    b.F32(20);
    // Text stops at the first NUL, so the zero byte that completes the 12-byte record has to come
    // from Zeros.
    b.Text("\x01\x02\x03");
    b.Zeros(1);
    b.F32(30);  // the second record ends after its first field
    CatalogueHeader header;
    testing::internal::CaptureStdout();
    StarCatalogue* c = LoadStarsFrom(WriteTestFile(dir, "cut_star.dat", b.bytes), header);
    testing::internal::GetCapturedStdout();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->stars.size(), 2u);
    EXPECT_EQ(c->stars[1].rightAscension, 30);
    // A loader that carried values over from the first record would give 20 here.
    EXPECT_EQ(c->stars[1].declination, 0);
    EXPECT_EQ(c->stars[1].color[0] + c->stars[1].color[1] + c->stars[1].color[2], 0);
    delete c;
}

TEST(CatalogueReader, StarsRoundTrip) {
    const ScratchDir dir;
    CatalogueBytes b = CatalogueHeaderBytes("STd0", 4, 12, 2);
    b.F32(90);
    b.F32(0);
    // Bytes of 0x80 and above would come out negative if the colours were read as signed.
    b.Text("\xff\x80\x01");
    b.Zeros(1);
    b.F32(0);
    b.F32(90);
    b.Text("\x10\x20\x30");
    b.Zeros(1);
    CatalogueHeader header;
    testing::internal::CaptureStdout();
    StarCatalogue* c = LoadStarsFrom(WriteTestFile(dir, "stars.dat", b.bytes), header);
    const std::string out = testing::internal::GetCapturedStdout();
    // The reads go to the debug log: standard output is the user's terminal,
    // or xscreensaver's.
    EXPECT_EQ(out, "");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(header.count, 2);
    EXPECT_EQ(header.recordSize, 12);
    ASSERT_EQ(c->stars.size(), 2u);
    const Star& a = c->stars[0];
    EXPECT_EQ(a.rightAscension, 90);
    EXPECT_EQ(a.color[0], 0xff);
    EXPECT_EQ(a.color[1], 0x80);
    EXPECT_EQ(a.color[2], 0x01);
    // Right ascension 90° on the equator lies along +x; declination 90° is straight up.
    EXPECT_NEAR(a.direction[0], 1, 1e-6);
    EXPECT_NEAR(a.direction[2], 0, 1e-6);
    EXPECT_NEAR(c->stars[1].direction[1], 1, 1e-6);
    delete c;
}

TEST(CatalogueReader, CometsRoundTripAndLink) {
    const ScratchDir dir;
    CatalogueBytes b = CatalogueHeaderBytes("CMT0", 8, 100, 2);
    b.Zeros(200);
    // Records begin after the 16-byte header; the offsets below count from there.
    const size_t r0 = 16;
    for (int i = 0; i < 3; ++i) b.PutU32(r0 + 4 * i, 0xdeadbeef);  // pointer slots of the writer
    b.PutF32(r0 + 12, 0.1f);
    b.PutF32(r0 + 16, 0.2f);
    b.PutF32(r0 + 20, 0.3f);
    b.PutF32(r0 + 24, 17.8f);
    b.PutF32(r0 + 28, 0.967f);
    b.PutF32(r0 + 32, 0.4f);
    b.PutF32(r0 + 36, 0.0f);
    b.PutF32(r0 + 40, 75.3f);
    b.PutU8(r0 + 44, 1);  // a ready flag in the file means nothing
    b.PutF32(r0 + 76, 0.25f);
    // Junk like the three slots above: the links checked at the end must come from the loader, not
    // from the file.
    b.PutU32(r0 + 96, 0xdeadbeef);
    CatalogueHeader header;
    Comet* list = LoadCometsFrom(WriteTestFile(dir, "comets.dat", b.bytes), header);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(header.count, 2);
    const Comet& c = list[0];
    EXPECT_FLOAT_EQ(c.inclination, 0.1f);
    EXPECT_FLOAT_EQ(c.ascendingNode, 0.2f);
    EXPECT_FLOAT_EQ(c.perihelionLongitude, 0.3f);
    EXPECT_FLOAT_EQ(c.semiMajorAxis, 17.8f);
    EXPECT_FLOAT_EQ(c.eccentricity, 0.967f);
    EXPECT_FLOAT_EQ(c.meanLongitude, 0.4f);
    EXPECT_FLOAT_EQ(c.period, 75.3f);
    EXPECT_FLOAT_EQ(c.displayRadius, 0.25f);
    EXPECT_EQ(c.pointsReady.load(), 0);
    EXPECT_FALSE(HasPath(c));
    // Records lie side by side in one array, linked in file order, and the last one ends the list.
    EXPECT_EQ(c.next, &list[1]);
    EXPECT_EQ(list[1].next, nullptr);
    delete[] list;
}

TEST(CatalogueReader, AsteroidsRoundTripWithPeriodFromTheAxis) {
    const ScratchDir dir;
    CatalogueBytes b = CatalogueHeaderBytes("AST4", 8, 108, 1);
    b.Zeros(108);
    const size_t r0 = 16;
    b.PutF32(r0 + 24, 4.0f);   // AU
    // With an axis of 4 AU, 99 cannot be a right result, so a loader that kept the file's figure
    // would fail below.
    b.PutF32(r0 + 36, 99.0f);  // replaced
    b.PutF32(r0 + 40, 99.0f);  // replaced
    // Seven digits fill offsets 45 to 51 with no NUL, right up against the name at 52.
    std::memcpy(&b.bytes[r0 + 45], "0000001", 7);
    std::memcpy(&b.bytes[r0 + 52], "Ceres", 6);
    b.PutF32(r0 + 72, 939.4f);
    b.PutU8(r0 + 84, 128);
    b.PutU8(r0 + 85, 129);
    b.PutU8(r0 + 86, 130);
    b.PutF32(r0 + 92, 2.6f);
    b.PutU8(r0 + 100, 200);
    b.PutU8(r0 + 101, 100);
    b.PutU8(r0 + 102, 50);
    CatalogueHeader header;
    Asteroid* list = LoadAsteroidsFrom(WriteTestFile(dir, "asteroids.dat", b.bytes), header, kNoStop);
    ASSERT_NE(list, nullptr);
    const Asteroid& a = list[0];
    EXPECT_STREQ(a.name, "Ceres");
    EXPECT_FLOAT_EQ(a.diameter, 939.4f);
    EXPECT_EQ(a.red, 128);
    EXPECT_EQ(a.green, 129);
    EXPECT_EQ(a.blue, 130);
    EXPECT_FLOAT_EQ(a.meanDistance, 2.6f);
    EXPECT_EQ(a.shapeX, 200);
    EXPECT_EQ(a.shapeY, 100);
    EXPECT_EQ(a.shapeZ, 50);
    // Kepler's third law: 4 AU to the power 1.5 is 8 years. At 365.25 days a year that is 2922
    // days, and one full turn divided by it gives the daily motion.
    EXPECT_FLOAT_EQ(a.period, 8.0f);
    EXPECT_FLOAT_EQ(a.dailyMotion, static_cast<float>(2 * 3.141592653589793 / 2922));
    EXPECT_EQ(a.next, nullptr);
    delete[] list;
}

// The flag is up before the load starts, so the result does not hang on timing. The file itself is
// valid, which leaves the abort as the reason for the null list.
TEST(CatalogueReader, AsteroidLoadStoppedByAbortIsDiscarded) {
    const ScratchDir dir;
    CatalogueBytes b = CatalogueHeaderBytes("AST4", 8, 108, 2);
    b.Zeros(216);
    const std::atomic<bool> stop{true};
    CatalogueHeader header;
    EXPECT_EQ(LoadAsteroidsFrom(WriteTestFile(dir, "aborted.dat", b.bytes), header, stop), nullptr);
    EXPECT_EQ(header.count, 0);
}

// The last component of the folder gives way to the file name. A folder without a separator, or an
// empty one, has no parent to use, so the third argument comes back as it is. The separator is a
// parameter, which lets both path styles be tested on one platform.
TEST(CatalogueReader, FileSitsBesideTheTextureFolder) {
    EXPECT_EQ(CatalogueFilePath("C:\\Orvane\\bmp", "star.dat", "C:\\star.dat", '\\'), "C:\\Orvane\\star.dat");
    EXPECT_EQ(CatalogueFilePath("/opt/orvane/data/bmp", "Comet.dat", "Comets/comet.dat", '/'),
              "/opt/orvane/data/Comet.dat");
    EXPECT_EQ(CatalogueFilePath("bmp", "star.dat", "C:\\star.dat", '\\'), "C:\\star.dat");
    EXPECT_EQ(CatalogueFilePath("", "Asteroid.dat", "Asteroids/astorb.dat", '/'), "Asteroids/astorb.dat");
}

}  // namespace
