#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "bodies/sky_cells.h"
#include "bodies/stars.h"
#include "render/view_volume.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Vec {
    double x, y, z;
};

Vec Normalised(Vec v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / l, v.y / l, v.z / l};
}

Vec Cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }

Star StarAt(Vec d) {
    Star star;
    d = Normalised(d);
    star.direction[0] = static_cast<float>(d.x);
    star.direction[1] = static_cast<float>(d.y);
    star.direction[2] = static_cast<float>(d.z);
    return star;
}

// A view from the centre of the unit sky, as gluPerspective and gluLookAt
// would set it up: projection x modelview, column-major.
struct View {
    const char* name;
    Vec look, up;
    double fovy, aspect;
};

void ClipMatrix(const View& v, double clip[16]) {
    const double nearPlane = 0.001, farPlane = 10;
    const Vec f = Normalised(v.look), s = Normalised(Cross(f, v.up)), u = Cross(s, f);
    const double modelview[16] = {s.x, u.x, -f.x, 0, s.y, u.y, -f.y, 0, s.z, u.z, -f.z, 0, 0, 0, 0, 1};
    const double t = 1 / std::tan(v.fovy * kPi / 360);
    double projection[16] = {};
    projection[0] = t / v.aspect;
    projection[5] = t;
    projection[10] = (farPlane + nearPlane) / (nearPlane - farPlane);
    projection[11] = -1;
    projection[14] = 2 * farPlane * nearPlane / (nearPlane - farPlane);
    MultiplyMatrices(projection, modelview, clip);
}

// Where GL puts a point: inside the clip volume, or its clip x / w and
// y / w (the normalised device place) reach past the sides by no more than
// the margins.
bool Shown(const double clip[16], const float p[3], double marginX = 0, double marginY = 0) {
    double c[4];
    for (int r = 0; r < 4; ++r) c[r] = clip[r] * p[0] + clip[r + 4] * p[1] + clip[r + 8] * p[2] + clip[r + 12];
    return c[3] > 0 && std::fabs(c[0]) <= c[3] * (1 + marginX) && std::fabs(c[1]) <= c[3] * (1 + marginY) &&
           std::fabs(c[2]) <= c[3];
}

// An even sky of stars plus the awkward places: the axes, the cube's
// corners and edge middles, and every line that parts two cells.
std::vector<Star> TestSky() {
    std::vector<Star> stars;
    const int n = 40000;
    for (int i = 0; i < n; ++i) {  // a Fibonacci sphere
        const double y = 1 - 2 * (i + 0.5) / n, r = std::sqrt(1 - y * y), a = i * kPi * (3 - std::sqrt(5.0));
        stars.push_back(StarAt({r * std::cos(a), y, r * std::sin(a)}));
    }
    for (double a : {-1.0, 0.0, 1.0}) {
        for (double b : {-1.0, 0.0, 1.0}) {
            for (double c : {-1.0, 0.0, 1.0}) {
                if (a != 0 || b != 0 || c != 0) stars.push_back(StarAt({a, b, c}));
            }
        }
    }
    for (int k = 0; k <= kSkyCellsPerEdge; ++k) {
        const double border = -1 + 2.0 * k / kSkyCellsPerEdge;
        for (double along = -1; along <= 1; along += 0.125) {
            for (double side : {1.0, -1.0}) {
                stars.push_back(StarAt({side, border, along}));
                stars.push_back(StarAt({along, side, border}));
                stars.push_back(StarAt({border, along, side}));
            }
        }
    }
    return stars;
}

TEST(SkyCells, EveryDirectionHasACellAndTheOppositeFacesDiffer) {
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const float directions[][3] = {
        {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1},  // the faces' middles
        {1, 1, 1}, {-1, -1, -1}, {1, -1, 0}, {0.5f, 1, 0.25f},                 // corners, edges, borders
        {1e-30f, 0, 0}, {3e30f, -3e30f, 1},                                    // any length
        {0, 0, 0}, {nan, 0, 1}, {inf, 0, 0}, {0, -inf, 0},                     // no direction: cell 0
    };
    for (const auto& d : directions) {
        const int cell = SkyCellOf(d);
        EXPECT_GE(cell, 0) << d[0] << " " << d[1] << " " << d[2];
        EXPECT_LT(cell, kSkyCellCount) << d[0] << " " << d[1] << " " << d[2];
    }
    for (int axis = 0; axis < 3; ++axis) {
        float plus[3] = {0, 0, 0}, minus[3] = {0, 0, 0};
        plus[axis] = 1;
        minus[axis] = -1;
        EXPECT_NE(SkyCellOf(plus), SkyCellOf(minus)) << "axis " << axis;
    }
    const float none[3] = {nan, nan, nan}, zero[3] = {0, 0, 0};
    EXPECT_EQ(SkyCellOf(none), 0);
    EXPECT_EQ(SkyCellOf(zero), 0);
}

TEST(SkyCells, EachStarLiesInItsCellsBallAndTheShownStarsAreLeadingRuns) {
    const std::vector<Star> stars = TestSky();
    const int32_t count = static_cast<int32_t>(stars.size());
    const SkyCells cells = BinStars(stars.data(), count);
    ASSERT_EQ(cells.cellStart.size(), static_cast<size_t>(kSkyCellCount) + 1);
    ASSERT_EQ(cells.balls.size(), static_cast<size_t>(kSkyCellCount));
    ASSERT_EQ(cells.stars.size(), stars.size());
    int occupied = 0;
    for (int cell = 0; cell < kSkyCellCount; ++cell) {
        const SkyCellBall& ball = cells.balls[cell];
        occupied += cells.cellStart[cell + 1] > cells.cellStart[cell];
        for (int32_t k = cells.cellStart[cell]; k < cells.cellStart[cell + 1]; ++k) {
            const float* d = stars[cells.stars[k]].direction;
            const double dx = d[0] - ball.centre[0], dy = d[1] - ball.centre[1], dz = d[2] - ball.centre[2];
            EXPECT_LE(std::sqrt(dx * dx + dy * dy + dz * dz), ball.radius) << "cell " << cell << " star " << k;
        }
    }
    // An even sky fills every cell, and no cell is wider than a face.
    EXPECT_EQ(occupied, kSkyCellCount);
    for (const SkyCellBall& ball : cells.balls) EXPECT_LT(ball.radius, 0.8f);

    // The stars [from, to) of each cell, taken together, are exactly the
    // range, each cell's in catalogue order.
    const int32_t ranges[][2] = {{0, 0}, {0, 1}, {0, 875}, {1000, 20000}, {0, count}, {count - 5, count + 10}};
    for (const auto& range : ranges) {
        std::vector<int> seen(stars.size(), 0);
        int32_t total = 0;
        for (int cell = 0; cell < kSkyCellCount; ++cell) {
            const SkyCells::Run run = cells.StarsOf(cell, range[0], range[1]);
            for (int32_t k = run.begin; k < run.end; ++k) {
                const int32_t index = cells.stars[k];
                EXPECT_TRUE(index >= range[0] && index < range[1]) << index;
                if (k > run.begin) {
                    EXPECT_LT(cells.stars[k - 1], index);
                }
                ++seen[index];
                ++total;
            }
        }
        const int32_t expected = std::max(0, std::min(range[1], count) - range[0]);
        EXPECT_EQ(total, expected) << range[0] << ".." << range[1];
        for (int32_t i = range[0]; i < std::min(range[1], count); ++i) EXPECT_EQ(seen[i], 1) << i;
    }
    EXPECT_EQ(cells.StarsOf(-1, 0, count).end, 0);
    EXPECT_EQ(cells.StarsOf(kSkyCellCount, 0, count).end, 0);
}

TEST(SkyCells, EmptyAndDirectionlessCataloguesBinWithoutHarm) {
    const SkyCells empty = BinStars(nullptr, 0);
    EXPECT_TRUE(empty.stars.empty());
    EXPECT_EQ(empty.cellStart.back(), 0);
    std::vector<Star> stars(3);  // no direction at all, then one that is not a number
    stars[1].direction[0] = std::numeric_limits<float>::quiet_NaN();
    stars[2] = StarAt({0, 0, 1});
    const SkyCells cells = BinStars(stars.data(), 3);
    EXPECT_EQ(cells.StarsOf(0, 0, 3).end - cells.StarsOf(0, 0, 3).begin, 2);
    EXPECT_EQ(cells.stars.size(), 3u);
}

// The heart of the culling: a star the view shows is never in a cell the
// view volume turns away, and the cells sent are far fewer than all.
TEST(SkyCellCulling, AStarInViewIsNeverDropped) {
    const std::vector<Star> stars = TestSky();
    const SkyCells cells = BinStars(stars.data(), static_cast<int32_t>(stars.size()));
    const View views[] = {
        {"a face's middle", {0, 0, 1}, {0, 1, 0}, 45, 4.0 / 3},
        {"a cube corner", {1, 1, 1}, {0, 1, 0}, 45, 4.0 / 3},
        {"the opposite corner, wide", {-1, -1, -1}, {0, 1, 0}, 45, 16.0 / 9},
        {"a cube edge", {1, 1, 0}, {0, 0, 1}, 45, 4.0 / 3},
        {"a line between cells", {1, 0.25, 0}, {0, 1, 0}, 45, 4.0 / 3},
        {"the pole", {0, 1, 0}, {0, 0, 1}, 45, 4.0 / 3},
        {"the pole, rolled", {0, -1, 0}, {1, 0, 1}, 45, 0.5},
        {"narrower than a cell", {0.3, -0.2, 0.9}, {0, 1, 0}, 3, 4.0 / 3},
        {"wider than a face", {-0.4, 0.1, -1}, {0, 1, 0}, 120, 16.0 / 9},
    };
    for (const View& view : views) {
        double clip[16];
        ClipMatrix(view, clip);
        // Checked bare and with a margin as wide points get (4 px of 768).
        for (const double margin : {0.0, 8.0 / 768}) {
            const ViewVolume volume = ViewVolumeOf(clip, margin, margin);
            bool sent[kSkyCellCount];
            int32_t starsSent = 0;
            for (int cell = 0; cell < kSkyCellCount; ++cell) {
                sent[cell] = BallMayBeSeen(volume, cells.balls[cell].centre, cells.balls[cell].radius);
                if (sent[cell]) starsSent += cells.cellStart[cell + 1] - cells.cellStart[cell];
            }
            int inView = 0;
            for (int cell = 0; cell < kSkyCellCount; ++cell) {
                for (int32_t k = cells.cellStart[cell]; k < cells.cellStart[cell + 1]; ++k) {
                    if (!Shown(clip, stars[cells.stars[k]].direction, margin, margin)) continue;
                    ++inView;
                    EXPECT_TRUE(sent[cell]) << view.name << ": star " << cells.stars[k] << " of cell " << cell
                                            << " dropped (margin " << margin << ")";
                }
            }
            EXPECT_GT(inView, 0) << view.name;
            // Whole cells go, so a little more than the view's share of the sky.
            const double share = static_cast<double>(starsSent) / stars.size();
            if (view.fovy <= 45) {
                EXPECT_LT(share, 0.2) << view.name;
            }
            if (view.fovy < 10) {
                EXPECT_LT(share, 0.02) << view.name;
            }
        }
    }
}

}  // namespace
