// Reading BMP files: the good ones whole, the damaged ones rejected safely.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "data/bitmap_file.h"
#include "data/bmp_builder.h"
#include "support/scratch_dir.h"

namespace {

TEST(BitmapFileTest, ReadsHeaderFieldsAndPixels) {
    ScratchDir scratch;
    BmpBuilder bmp;
    // 4 × 2 pixels of 3 bytes make 24 bytes, the size announced in imageSize below. Rows of 12
    // bytes need no padding.
    bmp.pixels.assign(4 * 2 * 3, 0);
    bmp.pixels[0] = 90;   // first pixel, blue
    bmp.pixels[1] = 120;  // green
    bmp.pixels[2] = 150;  // red
    bmp.pixels.back() = 42;
    bmp.imageSize = 24;
    BitmapInfo info;
    const auto pixels = LoadBitmapFile(scratch.Write("a.bmp", bmp.Bytes()).c_str(), info);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(info.width, 4);
    EXPECT_EQ(info.height, 2);
    EXPECT_EQ(info.bitsPerPixel, 24);
    EXPECT_EQ(info.imageSize, 24u);
    EXPECT_EQ(pixels[0], 90);
    EXPECT_EQ(pixels[2], 150);
    // Byte 23 is the last of the 24, so a read that stops short shows up here.
    EXPECT_EQ(pixels[23], 42);
}

TEST(BitmapFileTest, ImageSizeZeroIsComputedFromTheDimensions) {
    ScratchDir scratch;
    BmpBuilder bmp;
    bmp.width = 8;
    bmp.height = 4;
    bmp.imageSize = 0;
    // Kept for the comparison below. With pixels left empty, Bytes() writes the counting pattern,
    // whose byte 95 is 95 × 7 + 1 = 666, cut to 154. The pattern does not repeat within 256 bytes,
    // so a wrong start or length gives another value.
    const std::string bytes = bmp.Bytes();
    BitmapInfo info;
    const auto pixels = LoadBitmapFile(scratch.Write("a.bmp", bytes).c_str(), info);
    ASSERT_TRUE(pixels);
    // The last byte of the computed 8 × 4 × 3 block is the file's last byte.
    EXPECT_EQ(pixels[8 * 4 * 3 - 1], static_cast<uint8_t>(bytes.back()));
}

TEST(BitmapFileTest, LongerInformationBlockIsSkippedWhole) {
    ScratchDir scratch;
    BmpBuilder bmp;
    // Bytes() fills the block with zeros up to 124 bytes and announces the pixels at 14 + 124 =
    // 138. A loader that read from a fixed offset of 54 would find a 0 there, not the 1 that
    // starts the pattern.
    bmp.infoSize = 124;  // a version 5 header
    BitmapInfo info;
    const auto pixels = LoadBitmapFile(scratch.Write("a.bmp", bmp.Bytes()).c_str(), info);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels[0], 1) << "pixels start at the announced offset";
}

TEST(BitmapFileTest, TopDownRowsAreTurnedBottomUp) {
    ScratchDir scratch;
    BmpBuilder bmp;
    bmp.width = 4;
    // A negative height marks a file whose top row comes first. A row is 4 × 3 = 12 bytes, so
    // bytes 0 and 12 begin the two rows; after loading they have changed places and the height is
    // reported as positive.
    bmp.height = -2;
    bmp.pixels.assign(24, 0);
    bmp.pixels[0] = 1;   // top row in the file
    bmp.pixels[12] = 2;  // bottom row
    BitmapInfo info;
    const auto pixels = LoadBitmapFile(scratch.Write("a.bmp", bmp.Bytes()).c_str(), info);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(info.height, 2);
    EXPECT_EQ(pixels[0], 2);
    EXPECT_EQ(pixels[12], 1);
}

// One way to damage a good file. A case works either on the builder, before the bytes exist, or on
// the finished bytes; a null function skips that stage.
struct DamagedCase {
    const char* label;
    void (*field)(BmpBuilder&);    // a header field or dimension set wrong, or none
    void (*bytes)(std::string&);   // the finished file cut short, or none
};

// The file header takes 14 bytes and the information block 40, so a cut at 10 ends inside the
// first and a cut at 30 inside the second. Cases with huge dimensions also set 24 pixel bytes,
// because Bytes() would otherwise try to generate the whole image.
const DamagedCase kDamaged[] = {
    {"Empty", nullptr, [](std::string& b) { b.clear(); }},
    {"TruncatedFileHeader", nullptr, [](std::string& b) { b.resize(10); }},
    {"TruncatedInformationBlock", nullptr, [](std::string& b) { b.resize(30); }},
    {"WrongType", [](BmpBuilder& m) { m.type = 0x5842; }, nullptr},
    {"EightBit", [](BmpBuilder& m) { m.bitsPerPixel = 8; }, nullptr},
    {"ThirtyTwoBit", [](BmpBuilder& m) { m.bitsPerPixel = 32; }, nullptr},
    {"RunLengthCompressed", [](BmpBuilder& m) { m.compression = 1; }, nullptr},
    {"BitFields", [](BmpBuilder& m) { m.compression = 3; }, nullptr},
    {"InformationBlockUnder40Bytes", [](BmpBuilder& m) { m.infoSize = 12; }, nullptr},
    {"ZeroWidth", [](BmpBuilder& m) { m.width = 0; }, nullptr},
    {"ZeroHeight", [](BmpBuilder& m) { m.height = 0; }, nullptr},
    {"NegativeWidth", [](BmpBuilder& m) { m.width = -4; }, nullptr},
    {"HugeWidth", [](BmpBuilder& m) { m.width = 0x40000000; m.pixels.assign(24, 0); }, nullptr},
    {"HugeHeight", [](BmpBuilder& m) { m.height = 0x7FFFFFFF; m.pixels.assign(24, 0); }, nullptr},
    {"MostNegativeHeight", [](BmpBuilder& m) { m.height = INT32_MIN; m.pixels.assign(24, 0); }, nullptr},
    {"DimensionsOverflowingTheSize", [](BmpBuilder& m) {
         // 32768 × 32768 × 3 is 3221225472, more than a signed 32-bit number can hold, although
         // each dimension is valid alone.
         m.width = 32768; m.height = 32768; m.pixels.assign(24, 0); }, nullptr},
    {"PixelDataPastTheEnd", nullptr, [](std::string& b) { b.resize(b.size() - 1); }},
    {"ImageSizePastTheEnd", [](BmpBuilder& m) { m.imageSize = 25; }, nullptr},
    {"ImageSizeSmallerThanThePixels", [](BmpBuilder& m) { m.imageSize = 4; }, nullptr},
    {"ImageSizeHuge", [](BmpBuilder& m) { m.imageSize = 0xFFFFFFF0u; }, nullptr},
    {"PixelOffsetPastTheEnd", [](BmpBuilder& m) { m.pixelOffset = 0x7FFFFFFF; }, nullptr},
    {"PixelOffsetInsideTheFileHeader", [](BmpBuilder& m) { m.pixelOffset = 2; }, nullptr},
};

class DamagedBitmapTest : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedBitmapTest, IsRejectedLikeAMissingFile) {
    ScratchDir scratch;
    BmpBuilder bmp;
    // The field change has to come before Bytes(), which copies the fields into the file; the byte
    // change needs the finished string.
    if (GetParam().field) GetParam().field(bmp);
    std::string bytes = bmp.Bytes();
    if (GetParam().bytes) GetParam().bytes(bytes);
    BitmapInfo info;
    EXPECT_FALSE(LoadBitmapFile(scratch.Write("bad.bmp", bytes).c_str(), info));
}

// The label becomes part of the test's name, so labels must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Files, DamagedBitmapTest, testing::ValuesIn(kDamaged),
                         [](const testing::TestParamInfo<DamagedCase>& info) {
                             return std::string(info.param.label);
                         });

TEST(BitmapFileTest, MissingFileGivesNothing) {
    ScratchDir scratch;
    BitmapInfo info;
    // Nothing was written under this name, so this is the plain missing file the damaged ones are
    // compared with.
    EXPECT_FALSE(LoadBitmapFile(scratch.Path("none.bmp").c_str(), info));
}

}  // namespace
