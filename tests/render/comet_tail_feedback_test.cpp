// A comet tail's screen vector read from the feedback buffer ProjectCometTail writes.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "gl.h"
#include "render/comet_tail_feedback.h"

namespace {

// A GL_2D feedback buffer as ProjectCometTail leaves it: the side points,
// then each fragment's marker and, when not clipped, its point.
struct Feedback {
    std::vector<float> values;
    void Marker(float v) {
        values.push_back(static_cast<float>(GL_PASS_THROUGH_TOKEN));
        values.push_back(v);
    }
    void Point(float x, float y) {
        values.push_back(static_cast<float>(GL_POINT_TOKEN));
        values.push_back(x);
        values.push_back(y);
    }
};

// Head at (500, 400), tail running to the lower left, 20 pixels per tenth.
Feedback TailBuffer(bool sidePoints, int firstVisible, int lastVisible) {
    Feedback f;
    f.Marker(kTailSideMarker);
    if (sidePoints) {
        f.Point(525, 400);  // L/4 to the right: L spans 100 pixels across the view
        f.Point(475, 400);
    }
    f.Marker(kTailSectionMarker);
    for (int i = -1; i <= 9; ++i) {
        f.Marker(static_cast<float>(i));
        if (i >= firstVisible && i <= lastVisible) f.Point(500 - 20.0f * i, 400 - 10.0f * i);
    }
    return f;
}

TEST(CometTailScan, WholeTailGivesItsScreenVector) {
    const Feedback f = TailBuffer(true, -1, 9);
    const CometTailScreen s = ScanCometTail(f.values.data(), static_cast<int>(f.values.size()), 2.0);
    // Per tenth: (20, 10) from the tail's end towards the head; ten tenths.
    const double screen = std::sqrt(200.0 * 200.0 + 100.0 * 100.0);
    EXPECT_NEAR(s.angle, std::atan2(100.0, 200.0) * 180 / 3.141592653589793, 1e-9);
    EXPECT_NEAR(s.length, 2.0 * screen / 100.0, 1e-9);
}

TEST(CometTailScan, ClippedHeadMeasuresFromTheNearestVisiblePoint) {
    // Points -1 and 0 (the head) are outside the view.
    Feedback f = TailBuffer(false, 1, 9);
    Feedback withSide;
    withSide.Marker(kTailSideMarker);
    withSide.Point(560, 400);  // 40 pixels right of point 1's column (x 480)
    withSide.values.insert(withSide.values.end(), f.values.begin() + 2, f.values.end());
    const CometTailScreen s = ScanCometTail(withSide.values.data(), static_cast<int>(withSide.values.size()), 1.0);
    const double screen = std::sqrt(200.0 * 200.0 + 100.0 * 100.0);
    EXPECT_NEAR(s.length, 1.0 * screen / (80.0 * 4), 1e-9);
    EXPECT_NEAR(s.angle, std::atan2(100.0, 200.0) * 180 / 3.141592653589793, 1e-9);
}

TEST(CometTailScan, WithoutSidePointsTheScaleIsOne) {
    const Feedback f = TailBuffer(false, -1, 9);
    const CometTailScreen s = ScanCometTail(f.values.data(), static_cast<int>(f.values.size()), 0.5);
    EXPECT_NEAR(s.length, 0.5 * std::sqrt(200.0 * 200.0 + 100.0 * 100.0), 1e-9);
}

TEST(CometTailScan, NothingToDrawWhenFewerThanTwoFragmentsShow) {
    const Feedback one = TailBuffer(true, 4, 4);
    EXPECT_EQ(ScanCometTail(one.values.data(), static_cast<int>(one.values.size()), 1).length, 0);
    const Feedback none = TailBuffer(true, 10, 9);
    EXPECT_EQ(ScanCometTail(none.values.data(), static_cast<int>(none.values.size()), 1).length, 0);
    EXPECT_EQ(ScanCometTail(nullptr, 0, 1).length, 0);
}

TEST(CometTailScan, StaysInsideTheBufferAndTheFragmentTable) {
    // Cut after a marker, and a marker numbering a fragment that does not exist.
    Feedback f = TailBuffer(true, -1, 9);
    for (size_t cut = 0; cut <= f.values.size(); ++cut) {
        std::vector<float> part(f.values.begin(), f.values.begin() + static_cast<long>(cut));
        ScanCometTail(part.data(), static_cast<int>(part.size()), 1);
    }
    Feedback odd;
    odd.Marker(kTailSectionMarker);
    odd.Marker(5000);
    odd.Point(1, 1);
    odd.Marker(-40);
    odd.Point(2, 2);
    EXPECT_EQ(ScanCometTail(odd.values.data(), static_cast<int>(odd.values.size()), 1).length, 0);
}

}  // namespace
