/*
 * Settles first how many bytes to show, at most 60, then copies them between quotes with control
 * bytes replaced.
 */
#include "settings/quoted_argument.h"

namespace {

constexpr size_t kShownBytes = 60;

bool IsUtf8Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

}  // namespace

std::string QuotedArgument(const std::string& text) {
    size_t shown = text.size();
    if (shown > kShownBytes) {
        // text[shown] is the first byte left out; while it continues a character, the cut moves
        // back to that character's start.
        shown = kShownBytes;
        while (shown > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[shown]))) --shown;
    }
    std::string out = "\"";
    for (size_t i = 0; i < shown; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        out += c < 0x20 || c == 0x7F ? '?' : text[i];
    }
    out += '"';
    if (shown < text.size()) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}
