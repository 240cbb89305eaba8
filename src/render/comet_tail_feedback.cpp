/*
 * Turns the tokens of a projected comet tail into the length and angle to draw it with. One
 * forward pass collects the side point's x and the window position of each tail fragment present;
 * the two outermost fragments then give the direction, and the side point the scale from pixels
 * back to the units of tailLength.
 */
#include "render/comet_tail_feedback.h"

#include <cmath>

#include "gl.h"

namespace {
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr float kUnset = -32767;
constexpr int kFragments = 11;  // fragment i + 1 for the points i = -1 .. 9
}  // namespace

CometTailScreen ScanCometTail(const float* v, int count, double tailLength) {
    const float passThrough = static_cast<float>(GL_PASS_THROUGH_TOKEN);
    const float point = static_cast<float>(GL_POINT_TOKEN);
    // Reads past the end give 0, which equals neither token.
    auto at = [&](int i) { return i >= 0 && i < count ? v[i] : 0.0f; };

    float xPos[kFragments];
    float yPos[kFragments];
    for (int i = 0; i < kFragments; ++i) xPos[i] = yPos[i] = kUnset;
    float xPos2 = kUnset;
    int lowest = 32767;
    int highest = -32767;
    bool inTail = false;
    int fragment = -1;  // iFragmentNumber: stays until the next marker

    int pos = 0;
    while (pos < count) {
        // Only the point right after the marker is taken. If the first side point was clipped, the
        // second stands there and serves equally, since its distance is used without sign.
        if (at(pos) == passThrough && at(pos + 1) == kTailSideMarker && at(pos + 2) == point) {
            xPos2 = at(pos + 3);
            pos += 4;
        }
        if (at(pos) == passThrough && at(pos + 1) == kTailSectionMarker) {
            inTail = true;
            pos += 2;
        }
        if (inTail) {
            if (at(pos) == passThrough && pos + 1 < count) {
                const float marker = at(pos + 1);
                fragment = marker >= -1 && marker < kFragments - 1 ? static_cast<int>(marker) + 1 : -1;
                pos += 2;
            }
            if (at(pos) == point && pos + 2 < count && fragment >= 0 && fragment < kFragments) {
                xPos[fragment] = at(pos + 1);
                yPos[fragment] = at(pos + 2);
                if (fragment < lowest) lowest = fragment;
                if (fragment > highest) highest = fragment;
                // With the shared step below, this passes the token, x and y.
                pos += 2;
            }
        }
        pos += 1;
    }

    // Fewer than two fragments give no direction.
    if (lowest >= highest) return {0, 0};
    const double d = highest - lowest;
    // Stretches the part seen to the whole tail: fragments 3 and 8 are five tenths apart, so their
    // difference is doubled.
    const double dx = (xPos[lowest] - xPos[highest]) * 10.0 / d;
    const double dy = (yPos[lowest] - yPos[highest]) * 10.0 / d;
    const double angle = std::atan2(dy, dx) * kDegreesPerRadian;
    const double screenLength = std::sqrt(dx * dx + dy * dy);
    double across = 1;
    if (xPos2 != kUnset) {
        const float head = xPos[1] != kUnset ? xPos[1] : xPos[lowest];
        // The side point lies a quarter of the tail's length from the head, hence the 4: 50 pixels
        // make 200 for a full length seen side on.
        across = std::fabs(xPos2 - head) * 4.0;
    }
    // A side point on the head's own column gives no scale to measure by.
    if (across == 0) return {0, 0};
    return {tailLength * screenLength / across, angle};
}
