#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "render/body_points.h"
#include "render/orbit_line_batch.h"
#include "render/screen_scale.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A viewer at (0, 0, distance) looking down -z (the scene's camera pulled
// back), 45 degree vertical field of view in a 1024 x 768 viewport.
ScreenScale ViewFrom(double distance) {
    ScreenScale s{};
    for (int i = 0; i < 16; ++i) s.modelview[i] = (i % 5 == 0) ? 1 : 0;
    s.modelview[14] = -distance;
    s.scaleY = 1 / std::tan(22.5 * kPi / 180);
    s.scaleX = s.scaleY * 768 / 1024;
    s.focalPixels = s.scaleY * 768 / 2;
    return s;
}

TEST(ScreenScale, DepthSizeAndViewerFollowTheMatrix) {
    ScreenScale s = ViewFrom(100);
    const double origin[3] = {0, 0, 0};
    EXPECT_DOUBLE_EQ(EyeDepth(s, origin), 100);
    // A unit sphere 100 units away: focal / 100 pixels.
    EXPECT_NEAR(PixelRadius(s, origin, 1), 768 / 2 / std::tan(22.5 * kPi / 180) / 100, 1e-9);
    const double behind[3] = {0, 0, 150};
    EXPECT_TRUE(std::isinf(PixelRadius(s, behind, 1)));

    // Turned 90 degrees about y, then pulled back: the viewer sits on +x.
    ScreenScale turned = s;
    const double m[16] = {0, 0, 1, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, -100, 1};
    std::copy(m, m + 16, turned.modelview);
    double viewer[3];
    ViewerPosition(turned, viewer);
    EXPECT_NEAR(viewer[0], 100, 1e-9);
    EXPECT_NEAR(viewer[1], 0, 1e-9);
    EXPECT_NEAR(viewer[2], 0, 1e-9);
}

TEST(ScreenScale, SpheresOutsideTheViewVolume) {
    const ScreenScale s = ViewFrom(100);
    // At depth 100 the view reaches 100 / scaleX sideways and 100 / scaleY up.
    const double halfWidth = 100 / s.scaleX;
    struct Case {
        double x, y, z, radius;
        bool outside;
    };
    const Case cases[] = {
        {0, 0, 0, 1, false},                       // straight ahead
        {halfWidth + 10, 0, 0, 1, true},           // off the right side
        {-halfWidth - 10, 0, 0, 1, true},          // off the left side
        {halfWidth + 10, 0, 0, 20, false},         // large enough to reach into view
        {0, 100 / s.scaleY + 5, 0, 1, true},       // above
        {0, 0, 200, 50, true},                     // wholly behind the viewer
        {0, 0, 120, 50, false},                    // around the viewer
    };
    for (const Case& c : cases) {
        const double centre[3] = {c.x, c.y, c.z};
        EXPECT_EQ(SphereOutsideView(s, centre, c.radius), c.outside) << c.x << " " << c.y << " " << c.z;
    }
}

TEST(BodyPoints, CoverageIsTheDiscAreaUpToAWholePixel) {
    EXPECT_EQ(PixelCoverage(0), 0);
    EXPECT_EQ(PixelCoverage(-1), 0);
    EXPECT_EQ(PixelCoverage(std::nan("")), 0);
    EXPECT_NEAR(PixelCoverage(0.1), kPi * 0.01, 1e-12);
    EXPECT_NEAR(PixelCoverage(0.5), kPi / 4, 1e-12);  // the largest body still drawn as a point
    EXPECT_EQ(PixelCoverage(0.6), 1);
}

// The largest distance between the thinned line and a circle of that radius.
double Stray(double pixelRadius, int step) { return pixelRadius * (1 - std::cos(kPi * step / 360)); }

TEST(OrbitSampleStep, ThinsOnlyAsFarAsTheEyeCannotTell) {
    int previous = 10;
    for (double radius : {1.0, 10.0, 30.0, 100.0, 300.0, 1000.0, 3000.0, 1e5}) {
        const int step = OrbitSampleStep(radius, 0);
        EXPECT_EQ(30 % step, 0) << radius;
        EXPECT_LE(step, previous) << radius;  // larger on screen: never thinner
        if (step > 1) {
            EXPECT_LE(Stray(radius, step), 0.5) << radius;
        }
        previous = step;
    }
    EXPECT_EQ(OrbitSampleStep(5, 0), 10);
    EXPECT_EQ(OrbitSampleStep(1e5, 0), 1);
    // Eccentric orbits sweep faster at perihelion: thinned less.
    EXPECT_LT(OrbitSampleStep(200, 0.6), OrbitSampleStep(200, 0));
    EXPECT_EQ(OrbitSampleStep(5, 0.97), 1);
    EXPECT_EQ(OrbitSampleStep(HUGE_VAL, 0.1), 1);
}

// A circular orbit of the given radius around the origin, sampled at 360
// points, facing the viewer of ViewFrom (xy plane) or seen edge-on (xz plane).
struct CircleOrbit : OrbitBlock {
    CircleOrbit(float radius, bool faceOn) {
        pointsX.reset(new float[kOrbitArraySize]);
        pointsY.reset(new float[kOrbitArraySize]);
        pointsZ.reset(new float[kOrbitArraySize]);
        for (int i = 0; i < kOrbitPointCount; ++i) {
            pointsX[i] = radius * static_cast<float>(std::cos(2 * kPi * i / kOrbitPointCount));
            const float across = radius * static_cast<float>(std::sin(2 * kPi * i / kOrbitPointCount));
            pointsY[i] = faceOn ? across : 0;
            pointsZ[i] = faceOn ? 0 : across;
        }
        semiMajorAxis = radius;
    }
};

TEST(OrbitLineBatch, FarOrbitsAreThinnedAndUnseenArcsSkipped) {
    const uint8_t grey[4] = {128, 128, 128, 40};
    OrbitLineBatch batch;
    batch.Begin(false);
    batch.AddOrbit(CircleOrbit(1, true), ViewFrom(1000), grey);  // two pixels across
    EXPECT_EQ(batch.Lines(), 36);
    batch.Begin(false);
    // About 600 pixels across, wholly in view: every 5th sample strays by
    // 0.3 pixels from the circle.
    batch.AddOrbit(CircleOrbit(100, true), ViewFrom(300), grey);
    EXPECT_EQ(batch.Lines(), 72);
    batch.Begin(false);
    batch.AddOrbit(CircleOrbit(100, true), ViewFrom(5000), grey);
    EXPECT_EQ(batch.Lines(), 36);
    batch.Begin(false);
    // The viewer in the orbit's plane just inside it, looking inward: the arcs
    // behind and beside the viewer are not drawn, the far side is thinned.
    batch.AddOrbit(CircleOrbit(100, false), ViewFrom(95), grey);
    EXPECT_GT(batch.Lines(), 0);
    EXPECT_LT(batch.Lines(), 360);
    EXPECT_EQ(batch.Orbits(), 1);
    // An orbit with no points adds nothing.
    OrbitBlock empty;
    batch.AddOrbit(empty, ViewFrom(95), grey);
    EXPECT_EQ(batch.Orbits(), 1);
}

}  // namespace
