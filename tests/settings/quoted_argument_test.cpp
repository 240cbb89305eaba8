// How an error message shows an argument it refuses.
#include <gtest/gtest.h>

#include <string>

#include "settings/quoted_argument.h"

namespace {

TEST(QuotedArgument, ShortPlainLongCutAndControlCharacters) {
    // Two bytes, so its place against the 60-byte cut matters. After 59 letters it would straddle
    // the cut and is left out whole (59 + 2 + 3 = 64 bytes); after 58 it ends exactly at byte 60
    // and stays (63 bytes).
    const std::string accent = "\xC3\xA9";  // é, two bytes
    struct Case {
        const char* what;
        std::string text;
        // Includes the surrounding quotes. After a cut, the dots and the byte count of the whole
        // text follow outside them.
        std::string shown;
    };
    // Each control byte becomes one question mark, so the escape sequence leaves its printable
    // tail "[2J" behind.
    const Case cases[] = {
        {"empty", "", "\"\""},
        {"plain", "2026-1-1", "\"2026-1-1\""},
        {"sixty bytes are shown whole", std::string(60, 'x'), "\"" + std::string(60, 'x') + "\""},
        {"longer is cut", std::string(100000, 'x'), "\"" + std::string(60, 'x') + "\"... (100000 bytes)"},
        {"a cut never splits a character", std::string(59, 'a') + accent + "bbb",
         "\"" + std::string(59, 'a') + "\"... (64 bytes)"},
        {"a character before the cut stays", std::string(58, 'a') + accent + "bbb",
         "\"" + std::string(58, 'a') + accent + "\"... (63 bytes)"},
        {"control characters", "a\nb\x1b[2J\x7f", "\"a?b?[2J?\""},
        {"UTF-8 is kept", "Gen\xC3\xA8ve", "\"Gen\xC3\xA8ve\""},
    };
    for (const Case& c : cases) EXPECT_EQ(QuotedArgument(c.text), c.shown) << c.what;
}

}  // namespace
