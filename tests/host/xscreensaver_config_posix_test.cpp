// The xscreensaver configuration: well-formed, every argument in it accepted by
// the program's parser, every default the built-in default.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <sstream>
#include <string>
#include <vector>

#include "host/app_options.h"
#include "settings/setting_options.h"

namespace {

// Splits at whitespace only, with no quoting, so a value containing a space would become two
// words. "orvane" fills the program name's place: "-frames 40" gives orvane, -frames, 40.
std::vector<std::string> Split(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> words{"orvane"};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// A refusal is recorded as a failure here, with the parser's own message, besides being returned
// to the caller.
bool Accepts(const std::string& args) {
    std::vector<std::string> words = Split(args);
    std::vector<const char*> argv;
    // The pointers refer to the strings in `words`, which must stay alive and unchanged until the
    // parser returns.
    for (const std::string& w : words) argv.push_back(w.c_str());
    AppOptions options;
    std::string error;
    const bool ok = ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, error);
    if (!ok) ADD_FAILURE() << args << ": " << error;
    return ok;
}

TEST(XscreensaverConfig, WellFormedAcceptedAndDefaultsMatch) {
    const std::string xml = XscreensaverConfig();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(xml.c_str())) << xml;
    pugi::xml_node saver = doc.child("screensaver");
    ASSERT_TRUE(saver);
    EXPECT_STREQ(saver.attribute("name").value(), "orvane");

    // Counts the setting options met in the configuration, for comparison with the setting rows at
    // the end.
    int seen = 0;
    // Selects every descendant that has an id, at any depth, so controls nested in layout elements
    // are found too.
    for (pugi::xpath_node found : saver.select_nodes(".//*[@id]")) {
        pugi::xml_node node = found.node();
        const std::string kind = node.name();
        const std::string id = node.attribute("id").value();
        if (kind == "option") continue;  // checked with its select
        // A select whose own id is no setting gets its meaning from its entries: each entry's id
        // is a setting. A select that is itself a setting falls through to the branch below.
        if (kind == "select" && FindSettingOption(id) == nullptr) {
            // A menu of exclusive flags: one entry each, exactly one of them the defaults.
            int withoutArgument = 0;
            for (pugi::xml_node choice : node.children("option")) {
                const SettingRow* flag = FindSettingOption(choice.attribute("id").value());
                ASSERT_NE(flag, nullptr) << choice.attribute("id").value();
                EXPECT_TRUE(flag->exclusive);
                ++seen;
                const std::string set = choice.attribute("arg-set").value();
                if (set.empty()) {
                    ++withoutArgument;
                    // The entry without an argument is what runs when nothing is passed, so its
                    // flag must be on by default.
                    EXPECT_NE(DefaultOptionValue(*flag), 0) << flag->name;
                } else {
                    EXPECT_TRUE(Accepts(set)) << set;
                }
            }
            EXPECT_EQ(withoutArgument, 1) << id;
            continue;
        }
        // Left out of `seen` and not looked up among the settings; only its argument is tried.
        if (id == "showfps") {
            EXPECT_TRUE(Accepts(node.attribute("arg-set").value()));
            continue;
        }
        const SettingRow* option = FindSettingOption(id);
        // Stops the test on an unknown id, since the lines below dereference `option`.
        ASSERT_NE(option, nullptr) << id;
        ++seen;
        const int builtIn = DefaultOptionValue(*option);
        if (kind == "boolean") {
            const std::string set = node.attribute("arg-set").value();
            const std::string unset = node.attribute("arg-unset").value();
            // Only the change away from the default needs an argument: a setting that is on by
            // default has an arg-unset, one that is off has none.
            EXPECT_EQ(builtIn != 0, !unset.empty()) << id;
            EXPECT_TRUE(Accepts(set.empty() ? unset : set)) << id;
        } else if (kind == "number") {
            EXPECT_EQ(node.attribute("default").as_int(), builtIn) << id;
            std::string arg = node.attribute("arg").value();
            // Tries both ends of the range and the default in place of the percent sign: "-name %"
            // with a high of 50 becomes "-name 50". Without a percent sign, find returns npos and
            // replace throws, which fails the test.
            for (const char* end : {"low", "high", "default"}) {
                std::string filled = arg;
                filled.replace(filled.find('%'), 1, node.attribute(end).value());
                EXPECT_TRUE(Accepts(filled)) << id << " " << end;
            }
        } else if (kind == "select") {
            int withoutArgument = 0;
            for (pugi::xml_node choice : node.children("option")) {
                const std::string set = choice.attribute("arg-set").value();
                if (set.empty()) {
                    ++withoutArgument;
                    // Entry ids end in the value they select: for a setting "speed" with default
                    // 2, the entry without an argument must be "speed-2".
                    EXPECT_EQ(std::string(choice.attribute("id").value()), id + "-" + std::to_string(builtIn));
                } else {
                    EXPECT_TRUE(Accepts(set)) << set;
                }
            }
            EXPECT_EQ(withoutArgument, 1) << id << ": exactly the default needs no argument";
        } else if (kind == "file") {
            std::string arg = node.attribute("arg").value();
            // Any path will do here, as only the parser sees it.
            arg.replace(arg.find('%'), 1, "/some/dir");
            EXPECT_TRUE(Accepts(arg));
        } else {
            ADD_FAILURE() << "unexpected element " << kind;
        }
    }
    int options = 0;
    // isOption adds one for each row that is offered as an option, so the total follows the table
    // when rows are added.
    for (const SettingRow& row : SettingRows()) options += row.isOption;
    EXPECT_EQ(seen, options) << "every setting option appears once";
}

}  // namespace
