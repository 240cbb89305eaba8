/*
 * Feeds argument lists to the option parser and checks the overrides, error texts and help it
 * produces. Most tests walk the settings table, so a new row is covered without a new test. Parse
 * builds the argument array, ParseAppOptions turns it into program options and a list of
 * overrides, and ApplyOverride writes those into a Settings value, which is where the result is
 * read back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/app_options.h"
#include "settings/setting_options.h"

namespace {

// Puts a program name in front, as in a real argument array. The insertion comes before the
// pointers are collected because it can move the strings; args is a copy that outlives the call
// using those pointers.
bool Parse(std::vector<std::string> args, AppOptions& options, std::string& error) {
    args.insert(args.begin(), "orvane");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

// A valid value other than the default, so a round trip shows the option took effect.
std::string OtherValue(const SettingRow& option) {
    switch (option.kind) {
        case SettingKind::Flag: return DefaultOptionValue(option) ? "0" : "1";
        case SettingKind::Path: return "/tmp/some textures";
        // Takes the last choice, which differs from the default only as long as the default is not
        // listed last.
        case SettingKind::Choice: return std::to_string(option.choices[option.choiceCount - 1].value);
        case SettingKind::Number:
            // The maximum serves unless it is itself the default; then the minimum does. Both are
            // the ends of the allowed range and have to be accepted.
            return std::to_string(DefaultOptionValue(option) == option.maximum ? option.minimum
                                                                                   : option.maximum);
    }
    return "";
}

TEST(AppOptions, EverySettingRoundTrips) {
    for (const SettingRow& option : SettingRows()) {
        if (!option.isOption) continue;
        const std::string value = OtherValue(option);
        std::vector<std::string> args;
        if (option.kind == SettingKind::Flag) {
            // A flag takes no value: its name alone switches it on, and the form with "no-"
            // switches it off.
            args.push_back(value == "1" ? std::string("-") + option.name : std::string("--no-") + option.name);
        } else {
            args = {std::string("-") + option.name, value};
        }
        AppOptions options;
        std::string error;
        ASSERT_TRUE(Parse(args, options, error)) << option.name << ": " << error;
        ASSERT_EQ(options.overrides.size(), 1u);
        Settings s{};
        ApplyOverride(s, options.overrides[0]);
        EXPECT_EQ(OptionValue(s, option), value) << option.name;
    }
}

// The options take a scale, but what arrives in Settings is the count worked out from it: 100
// gives 118240 stars, 50 gives 77 asteroids and 0 gives no comets.
TEST(AppOptions, ScaleOverridesChangeTheShownCounts) {
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"-starscale", "100", "-cometscale", "0", "-asteroidscale", "50"}, options, error)) << error;
    Settings s{};
    for (const SettingOverride& change : options.overrides) ApplyOverride(s, change);
    EXPECT_EQ(s.starcount, 118240u);
    EXPECT_EQ(s.cometcount, 0u);
    EXPECT_EQ(s.asteroidcount, 77u);
}

// Covers an unknown name, a missing value, values just outside a range, digits followed by a
// letter, the "no-" form on a setting that is no flag, an overlong path and a bare word. Target 10
// is one past the last body, 9.
TEST(AppOptions, RejectsBadInput) {
    const std::vector<std::vector<std::string>> bad = {
        {"-bogus"},           {"-planetsize"},        {"-planetsize", "101"}, {"-planetsize", "12x"},
        {"-polysides", "3"},  {"-legendsize", "11"},  {"-targetplanet", "10"}, {"-no-planetsize"},
        {"-frames", "0"},     {"--frames", "many"},   {"-window-id", "0"},    {"-window-id", "-5"},
        {"-texturedir", std::string(300, 'x')},       {"stray"},
    };
    for (const auto& args : bad) {
        AppOptions options;
        std::string error;
        EXPECT_FALSE(Parse(args, options, error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

// However long or strange a refused argument, the message stays one short line.
TEST(AppOptions, ErrorsQuoteArgumentsReadably) {
    // Passed as a bare word, as an option name and as a value, since each way leads to a refusal
    // that may quote it.
    const std::string huge(100000, '7');
    const std::vector<std::vector<std::string>> bad = {
        {huge}, {"-" + huge}, {"-planetsize", huge}, {"-frames", huge}, {"-window-id", huge},
        {"-texturedir", huge}, {"-frames", "1\n2\x1b[2J"},
    };
    for (const auto& args : bad) {
        AppOptions options;
        std::string error;
        EXPECT_FALSE(Parse(args, options, error));
        EXPECT_LT(error.size(), 160u) << error;
        // Without the cast, bytes above 127 would be negative where char is signed and would count
        // as control characters.
        for (const char c : error) EXPECT_GE(static_cast<unsigned char>(c), 0x20) << error;
    }
}

// One and two leading dashes are both accepted.
TEST(AppOptions, ToolAndSaverOptions) {
    AppOptions options;
    std::string error;
    ASSERT_TRUE(Parse({"--frames", "60", "--screenshot", "x.png", "-fps", "-window-id", "0x2a00007", "-root",
                       "-geometry-screenshot", "g.png"},
                      options, error))
        << error;
    EXPECT_EQ(options.frames, 60);
    EXPECT_EQ(options.screenshot, "x.png");
    EXPECT_TRUE(options.fps);
    EXPECT_TRUE(options.root);
    EXPECT_EQ(options.geometryScreenshot, "g.png");
    EXPECT_EQ(options.windowId, 0x2a00007ul);
    unsigned long id = 0;
    // The same window number in decimal: 0x2a00007 is 44040199, so both notations must be
    // understood.
    EXPECT_TRUE(ParseWindowId("44040199", id));
    EXPECT_EQ(id, 44040199ul);
}

// --help names every setting with its values and default, and every program
// option; the help entry of each option is one block starting "  -name".
TEST(AppOptions, HelpListsEveryOptionWithValuesAndDefault) {
    const std::string usage = AppUsage();
    // Cuts one option's block out of the help text, up to the next line that starts an option, and
    // returns an empty string if there is none. The search for the end starts one character later
    // so that it does not find the block's own beginning.
    auto entryOf = [&](const std::string& synopsis) {
        const size_t start = usage.find("\n  " + synopsis);
        if (start == std::string::npos) return std::string();
        const size_t end = usage.find("\n  -", start + 1);
        std::string entry = usage.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Replaces each line break and its indentation with one space, so a phrase wrapped over
        // two lines can still be found. Each round removes a line break, which ends the loop.
        for (size_t at; (at = entry.find("\n ")) != std::string::npos;) {
            const size_t words = entry.find_first_not_of(' ', at + 1);
            entry.replace(at, words - at, " ");  // the text as one line
        }
        return entry;
    };
    for (const SettingRow& option : SettingRows()) {
        if (!option.isOption) continue;
        SCOPED_TRACE(option.name);
        const std::string entry = entryOf(DescribeOption(option).synopsis);
        ASSERT_FALSE(entry.empty()) << usage;
        switch (option.kind) {
            case SettingKind::Number:
                // The expected wording is the minimum with its label, "to", then the maximum with
                // its label, so changing the help's phrasing means changing this too.
                EXPECT_NE(entry.find(std::to_string(option.minimum) + " (" + option.lowLabel + ") to " +
                                     std::to_string(option.maximum) + " (" + option.highLabel + ")"),
                          std::string::npos) << entry;
                EXPECT_NE(entry.find("default " + std::to_string(DefaultOptionValue(option)) + "."), std::string::npos)
                    << entry;
                break;
            case SettingKind::Choice:
                for (int c = 0; c < option.choiceCount; ++c) {
                    EXPECT_NE(entry.find(std::to_string(option.choices[c].value)), std::string::npos) << entry;
                }
                EXPECT_NE(entry.find("default " + std::to_string(DefaultOptionValue(option)) + "."), std::string::npos)
                    << entry;
                break;
            case SettingKind::Flag:
                EXPECT_NE(entry.find(DefaultOptionValue(option) ? "default on." : "default off."), std::string::npos)
                    << entry;
                break;
            case SettingKind::Path:
                EXPECT_NE(entry.find("default "), std::string::npos) << entry;
                break;
        }
    }
    // Program options such as the frame count are not rows of the settings table and need their
    // own pass.
    for (int i = 0; i < kProgramOptionCount; ++i) {
        EXPECT_FALSE(entryOf(kProgramOptions[i].synopsis).empty()) << kProgramOptions[i].synopsis;
    }
    // Lines fit a terminal.
    for (size_t start = 0, end; (end = usage.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 79u) << usage.substr(start, end - start);
    }
}

}  // namespace
