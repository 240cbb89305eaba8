#include "bodies/sky_glow.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "bodies/star_brightness.h"
#include "bodies/stars.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadiansPerDegree = kPi / 180;

// The catalogue holds every star down to about this magnitude all over the
// sky. Fainter stars were taken in more completely away from the galactic
// plane than along it, so counting them washes the band out.
constexpr double kFaintestMagnitude = 7.3;
// Four halvings of the icosahedron's edges: 2 562 vertices about 4 degrees
// apart, fine enough for smooth shading of a glow smoothed over 13 degrees
// (a finer mesh costs software GL more per frame than it shows).
constexpr int kSubdivisions = 4;
// The smoothing kernel (1 - u/U)^2 of the squared chord u, zero beyond the
// angular radius whose squared chord is U; about 13 degrees across at half
// height, wide enough that chance clumps of the 20 000 stars counted stay
// small beside the band.
constexpr double kKernelRadiusDegrees = 12.0;
// Full glow needs at least this many times the median density.
constexpr double kLeastPeakOverMedian = 1.5;
constexpr double kTopPercentile = 0.995;
// Share of white mixed into the stars' mean colour.
constexpr double kWashOut = 0.5;

struct Vec3 {
    double x, y, z;
};

Vec3 Normalised(Vec3 v) {
    const double n = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    return {v.x / n, v.y / n, v.z / n};
}

double Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// The unit sphere as a subdivided icosahedron.
struct SphereMesh {
    std::vector<Vec3> vertices;
    std::vector<uint32_t> triangles;
};

SphereMesh Icosphere(int subdivisions) {
    const double t = (1 + std::sqrt(5.0)) / 2;
    SphereMesh mesh;
    for (const Vec3& v : {Vec3{-1, t, 0}, Vec3{1, t, 0}, Vec3{-1, -t, 0}, Vec3{1, -t, 0}, Vec3{0, -1, t},
                          Vec3{0, 1, t}, Vec3{0, -1, -t}, Vec3{0, 1, -t}, Vec3{t, 0, -1}, Vec3{t, 0, 1},
                          Vec3{-t, 0, -1}, Vec3{-t, 0, 1}}) {
        mesh.vertices.push_back(Normalised(v));
    }
    mesh.triangles = {0, 11, 5, 0, 5,  1,  0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                      4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                      6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (int level = 0; level < subdivisions; ++level) {
        std::unordered_map<uint64_t, uint32_t> midpoints;
        auto midpoint = [&](uint32_t a, uint32_t b) {
            const uint64_t key = (static_cast<uint64_t>(std::min(a, b)) << 32) | std::max(a, b);
            const auto found = midpoints.find(key);
            if (found != midpoints.end()) return found->second;
            const Vec3& p = mesh.vertices[a];
            const Vec3& q = mesh.vertices[b];
            mesh.vertices.push_back(Normalised({p.x + q.x, p.y + q.y, p.z + q.z}));
            const uint32_t index = static_cast<uint32_t>(mesh.vertices.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<uint32_t> finer;
        finer.reserve(mesh.triangles.size() * 4);
        for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
            const uint32_t a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
            const uint32_t ab = midpoint(a, b), bc = midpoint(b, c), ca = midpoint(c, a);
            finer.insert(finer.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        mesh.triangles.swap(finer);
    }
    return mesh;
}

// The stars binned on a 2-degree grid of latitude (from the frame's y axis)
// and longitude: their number and summed colour per cell, placed at the
// cell's centre, which is close enough for a kernel 12 degrees wide.
constexpr int kCellDegrees = 2;
struct StarCells {
    static constexpr int kRows = 180 / kCellDegrees;
    static constexpr int kColumns = 360 / kCellDegrees;
    struct Cell {
        double count = 0;
        double red = 0, green = 0, blue = 0;
    };
    std::vector<Cell> cells = std::vector<Cell>(kRows * kColumns);
    std::vector<Vec3> centres = std::vector<Vec3>(kRows * kColumns);

    StarCells() {
        for (int row = 0; row < kRows; ++row) {
            for (int column = 0; column < kColumns; ++column) {
                const double lat = ((row + 0.5) * kCellDegrees - 90) * kRadiansPerDegree;
                const double lon = ((column + 0.5) * kCellDegrees - 180) * kRadiansPerDegree;
                centres[row * kColumns + column] = {std::cos(lat) * std::sin(lon), std::sin(lat),
                                                    std::cos(lat) * std::cos(lon)};
            }
        }
    }
    static int Row(double y) {
        const double lat = std::asin(std::min(1.0, std::max(-1.0, y))) / kRadiansPerDegree;
        return std::min(kRows - 1, std::max(0, static_cast<int>(std::floor((lat + 90) / kCellDegrees))));
    }
    static int Column(double x, double z) {
        const double lon = std::atan2(x, z) / kRadiansPerDegree;
        const int column = static_cast<int>(std::floor((lon + 180) / kCellDegrees));
        return ((column % kColumns) + kColumns) % kColumns;
    }
    // False for a star without a usable direction, which is left out.
    bool Add(const Star& star) {
        const float* d = star.direction;
        if (!(std::isfinite(d[0]) && std::isfinite(d[1]) && std::isfinite(d[2]))) return false;
        Cell& cell = cells[Row(d[1]) * kColumns + Column(d[0], d[2])];
        cell.count += 1;
        cell.red += star.color[0];
        cell.green += star.color[1];
        cell.blue += star.color[2];
        return true;
    }
};

// Kernel-weighted star count and colour sums around one direction.
StarCells::Cell Gather(const StarCells& sky, const Vec3& v, double chordSquaredLimit, double radiusDegrees) {
    const double lat = std::asin(std::min(1.0, std::max(-1.0, v.y))) / kRadiansPerDegree;
    const int firstRow = std::max(0, static_cast<int>(std::floor((lat - radiusDegrees + 90) / kCellDegrees)) - 1);
    const int lastRow =
        std::min(StarCells::kRows - 1, static_cast<int>(std::floor((lat + radiusDegrees + 90) / kCellDegrees)) + 1);
    // Columns within reach of the whole cap, or all of them when it holds a pole.
    int halfColumns = StarCells::kColumns / 2;
    if (std::fabs(lat) + radiusDegrees + kCellDegrees < 90) {
        const double reach = std::asin(std::sin(radiusDegrees * kRadiansPerDegree) / std::cos(lat * kRadiansPerDegree));
        halfColumns = std::min(halfColumns, static_cast<int>(std::ceil(reach / kRadiansPerDegree / kCellDegrees)) + 1);
    }
    const int centreColumn = StarCells::Column(v.x, v.z);
    StarCells::Cell sum;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int step = -halfColumns; step < halfColumns; ++step) {
            const int column = ((centreColumn + step) % StarCells::kColumns + StarCells::kColumns) % StarCells::kColumns;
            const int index = row * StarCells::kColumns + column;
            const StarCells::Cell& cell = sky.cells[index];
            if (cell.count == 0) continue;
            const double u = 2 - 2 * Dot(v, sky.centres[index]);
            if (u >= chordSquaredLimit) continue;
            const double k = (1 - u / chordSquaredLimit) * (1 - u / chordSquaredLimit);
            sum.count += k * cell.count;
            sum.red += k * cell.red;
            sum.green += k * cell.green;
            sum.blue += k * cell.blue;
        }
    }
    return sum;
}

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(share * (values.size() - 1) + 0.5));
    std::nth_element(values.begin(), values.begin() + static_cast<long>(at), values.end());
    return values[at];
}

}  // namespace

SkyGlow BuildSkyGlow(const Star* stars, int32_t count) {
    SkyGlow glow;
    const SphereMesh mesh = Icosphere(kSubdivisions);
    for (const Vec3& v : mesh.vertices) {
        glow.vertices.insert(glow.vertices.end(),
                             {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)});
    }
    glow.colors.assign(glow.vertices.size(), 0.0f);

    const int32_t records = stars != nullptr && count > 0 ? count : 0;
    glow.firstStar = std::min(kSphereStarCount, records);
    glow.endStar = glow.firstStar;
    StarCells sky;
    for (int32_t i = glow.firstStar; i < records; ++i) {
        if (StarMagnitude(stars[i].color) <= kFaintestMagnitude && sky.Add(stars[i])) glow.endStar = i + 1;
    }
    if (glow.endStar == glow.firstStar) return glow;

    const double chordSquaredLimit = 2 - 2 * std::cos(kKernelRadiusDegrees * kRadiansPerDegree);
    std::vector<StarCells::Cell> gathered;
    std::vector<double> density;
    gathered.reserve(mesh.vertices.size());
    density.reserve(mesh.vertices.size());
    for (const Vec3& v : mesh.vertices) {
        gathered.push_back(Gather(sky, v, chordSquaredLimit, kKernelRadiusDegrees));
        density.push_back(gathered.back().count);
    }
    const double median = Percentile(density, 0.5);
    const double top = std::max(Percentile(density, kTopPercentile), median * kLeastPeakOverMedian);
    if (!(top > median)) return glow;

    std::vector<bool> lit(gathered.size(), false);
    for (size_t i = 0; i < gathered.size(); ++i) {
        const double level = std::min(1.0, (density[i] - median) / (top - median));
        if (!(level > 0)) continue;
        lit[i] = true;
        const StarCells::Cell& c = gathered[i];
        const double brightest = std::max({c.red, c.green, c.blue});
        for (int channel = 0; channel < 3; ++channel) {
            const double sum = channel == 0 ? c.red : (channel == 1 ? c.green : c.blue);
            const double hue = brightest > 0 ? sum / brightest : 1;
            const double tint = kWashOut + (1 - kWashOut) * hue;
            glow.colors[i * 3 + channel] = static_cast<float>(kSkyGlowPeak * level * tint);
        }
    }
    for (size_t i = 0; i < mesh.triangles.size(); i += 3) {
        if (lit[mesh.triangles[i]] || lit[mesh.triangles[i + 1]] || lit[mesh.triangles[i + 2]]) {
            glow.triangles.insert(glow.triangles.end(), mesh.triangles.begin() + i, mesh.triangles.begin() + i + 3);
        }
    }
    return glow;
}

float SkyGlowStrength(const SkyGlow& glow, int32_t shown) {
    if (glow.endStar <= glow.firstStar || shown <= glow.firstStar) return 0;
    if (shown >= glow.endStar) return 1;
    return static_cast<float>(shown - glow.firstStar) / static_cast<float>(glow.endStar - glow.firstStar);
}
