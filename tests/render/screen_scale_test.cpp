#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "render/body_points.h"
#include "render/orbit_line_batch.h"
#include "render/screen_scale.h"
#include "render/view_volume.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// A viewer at `eye` looking down -z, 45 degree vertical field of view in a
// 1024 x 768 viewport, the near plane as the scene sets it.
ViewMatrices PerspectiveFrom(const double eye[3]) {
    const double t = 1 / std::tan(22.5 * kPi / 180), nearPlane = 0.001, farPlane = 1e6;
    const ViewMatrices view = {{t * 768 / 1024, 0, 0, 0, 0, t, 0, 0, 0, 0,
                                (farPlane + nearPlane) / (nearPlane - farPlane), -1, 0, 0,
                                2 * farPlane * nearPlane / (nearPlane - farPlane), 0},
                               {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -eye[0], -eye[1], -eye[2], 1},
                               {0, 0, 1024, 768}};
    return view;
}

// The viewer at (0, 0, distance) (the scene's camera pulled back).
ScreenScale ViewFrom(double distance) {
    const double eye[3] = {0, 0, distance};
    return ScreenScaleOf(PerspectiveFrom(eye));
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

// Whether a ball may be seen: the one test stars, rings, asteroids, comets
// and orbit arcs all use.

// Clip space itself: an orthographic box from -1 to 1.
const double kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// The place `depth` in front of the viewer at `eye` and `outside` scene
// units beyond the right side of the view (inside for a negative distance).
void BeyondTheRight(const double eye[3], double depth, double outside, double out[3]) {
    const double scaleX = 1 / std::tan(22.5 * kPi / 180) * 768 / 1024;
    out[0] = eye[0] + (outside * std::sqrt(scaleX * scaleX + 1) + depth) / scaleX;
    out[1] = eye[1];
    out[2] = eye[2] - depth;
}

struct Case {
    const char* what;
    const ViewVolume& volume;
    double x, y, z, radius;
    bool seen;
};

TEST(BallMayBeSeen, KeepsEveryBallThatReachesIntoTheView) {
    const ViewVolume box = ViewVolumeOf(kIdentity, 0, 0);
    const ViewVolume wideX = ViewVolumeOf(kIdentity, 0.02, 0);
    const ViewVolume wideY = ViewVolumeOf(kIdentity, 0, 0.02);
    const ViewVolume wide = ViewVolumeOf(kIdentity, 0.5, 0.5);
    const ViewVolume fromNear = ViewFrom(100).volume;
    // At depth 100 the view reaches this far sideways and up.
    const double halfWidth = 100 * std::tan(22.5 * kPi / 180) * 1024 / 768;
    const double halfHeight = 100 * std::tan(22.5 * kPi / 180);
    // Far out among the catalogue bodies, looking at one 1e4 units away: a
    // ball of 1e-6 whose centre lies just past the side, reaching in by half
    // its radius or staying out by half of it (float would lose both in
    // rounding of some 1e-3).
    const double far[3] = {1e4, -1e4, 5e3};
    const ViewVolume fromFar = ScreenScaleOf(PerspectiveFrom(far)).volume;
    double justIn[3], justOut[3];
    BeyondTheRight(far, 1e4, 0.5e-6, justIn);
    BeyondTheRight(far, 1e4, 1.5e-6, justOut);
    const Case cases[] = {
        {"the box's middle", box, 0, 0, 0, 0, true},
        {"on the box's corner", box, 1, 1, 1, 0, true},
        {"just past the right side", box, 1.01, 0, 0, 0, false},
        {"but the ball reaches in", box, 1.01, 0, 0, 0.02, true},
        {"or the sideways margin takes it in", wideX, 1.01, 0, 0, 0, true},
        {"the sideways margin leaves the bottom", wideX, 0, -1.01, 0, 0, false},
        {"the upward margin takes the bottom in", wideY, 0, -1.01, 0, 0, true},
        {"the far plane is not widened", wide, 0, 0, 1.01, 0, false},
        {"nor the near plane", wide, 0, 0, -1.01, 0, false},
        {"straight ahead", fromNear, 0, 0, 0, 1, true},
        {"off the right side", fromNear, halfWidth + 10, 0, 0, 1, false},
        {"off the left side", fromNear, -halfWidth - 10, 0, 0, 1, false},
        {"large enough to reach into view", fromNear, halfWidth + 10, 0, 0, 20, true},
        {"above", fromNear, 0, halfHeight + 5, 0, 1, false},
        {"wholly behind the viewer", fromNear, 0, 0, 200, 50, false},
        {"around the viewer", fromNear, 0, 0, 120, 50, true},
        {"between the viewer and the near plane", fromNear, 0, 0, 100 - 0.0005, 0.0001, false},
        {"beyond the far plane", fromNear, 0, 0, -2e6, 1, false},
        {"a tiny body just inside the side, far out", fromFar, justIn[0], justIn[1], justIn[2], 1e-6, true},
        {"a tiny body just outside the side, far out", fromFar, justOut[0], justOut[1], justOut[2], 1e-6, false},
    };
    for (const Case& c : cases) {
        const double centre[3] = {c.x, c.y, c.z};
        EXPECT_EQ(BallMayBeSeen(c.volume, centre, c.radius), c.seen) << c.what;
    }
}

TEST(BallMayBeSeen, KeepsWhatItCannotPlace) {
    // A matrix with no volume, or a ball of no known place or size, hides nothing.
    const double zero[16] = {};
    const double far[3] = {1e6, 1e6, 1e6};
    EXPECT_TRUE(BallMayBeSeen(ViewVolumeOf(zero, 0, 0), far, 0));
    const double nowhere[3] = {std::numeric_limits<double>::quiet_NaN(), 0, 0};
    EXPECT_TRUE(BallMayBeSeen(ViewVolumeOf(kIdentity, 0, 0), nowhere, 0));
    const double outside[3] = {5, 0, 0};
    EXPECT_TRUE(BallMayBeSeen(ViewVolumeOf(kIdentity, 0, 0), outside, std::numeric_limits<double>::quiet_NaN()));
    // The float form, as the star cells keep their balls, answers alike.
    const float floatOutside[3] = {1.01f, 0, 0};
    EXPECT_FALSE(BallMayBeSeen(ViewVolumeOf(kIdentity, 0, 0), floatOutside, 0.0f));
    EXPECT_TRUE(BallMayBeSeen(ViewVolumeOf(kIdentity, 0, 0), floatOutside, 0.02f));
}

TEST(ViewVolumeInViewport, MarginsArePixelsOfTheViewport) {
    // An orthographic view of the box in a 200 x 100 viewport: 10 pixels are
    // 0.1 across and 0.2 up in normalised device units.
    ViewMatrices view = {{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                         {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1},
                         {0, 0, 200, 100}};
    const ViewVolume volume = ViewVolumeInViewport(view, 10);
    const double inX[3] = {1.09, 0, 0}, outX[3] = {1.11, 0, 0}, inY[3] = {0, 1.19, 0}, outY[3] = {0, 1.21, 0};
    EXPECT_TRUE(BallMayBeSeen(volume, inX, 0));
    EXPECT_FALSE(BallMayBeSeen(volume, outX, 0));
    EXPECT_TRUE(BallMayBeSeen(volume, inY, 0));
    EXPECT_FALSE(BallMayBeSeen(volume, outY, 0));
    // A viewport of no size widens by the margin over one pixel rather than failing.
    view.viewport[2] = view.viewport[3] = 0;
    const double wayOut[3] = {20, 0, 0};
    EXPECT_TRUE(BallMayBeSeen(ViewVolumeInViewport(view, 10), wayOut, 0));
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
    batch.Begin(nullptr, nullptr);
    batch.AddOrbit(CircleOrbit(1, true), ViewFrom(1000), grey);  // two pixels across
    EXPECT_EQ(batch.Lines(), 36);
    batch.Begin(nullptr, nullptr);
    // About 600 pixels across, wholly in view: every 5th sample strays by
    // 0.3 pixels from the circle.
    batch.AddOrbit(CircleOrbit(100, true), ViewFrom(300), grey);
    EXPECT_EQ(batch.Lines(), 72);
    batch.Begin(nullptr, nullptr);
    batch.AddOrbit(CircleOrbit(100, true), ViewFrom(5000), grey);
    EXPECT_EQ(batch.Lines(), 36);
    batch.Begin(nullptr, nullptr);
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
