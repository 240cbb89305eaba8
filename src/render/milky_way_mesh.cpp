#include "render/milky_way_mesh.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kSubRows = kBandRows * kBandCuts;
constexpr int kSubColumns = kBandColumns * kBandCuts;

// The star catalogue's frame: declination d and angle a at
// (cos d sin a, sin d, cos d cos a), where a is the right ascension plus 90
// degrees (the catalogue's first angle). The map's s is the right ascension
// over 360 degrees, t is (d + 90) / 180 degrees.
constexpr double kAngleAtRightAscensionZero = kPi / 2;

BandVertex Corner(int row, int column) {
    const double s = static_cast<double>(column) / kBandColumns;
    const double t = static_cast<double>(row) / kBandRows;
    const double angle = 2 * kPi * s + kAngleAtRightAscensionZero, dec = kPi * (t - 0.5);
    return {s, t, std::cos(dec) * std::sin(angle), std::sin(dec), std::cos(dec) * std::cos(angle)};
}

BandVertex Lerp(const BandVertex& a, const BandVertex& b, double f) {
    return {a.s + (b.s - a.s) * f, a.t + (b.t - a.t) * f, a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f,
            a.z + (b.z - a.z) * f};
}

// p + f (q - p) + g (r - p): a point of the triangle p, q, r, on which s
// and t are linear.
BandVertex OnTriangle(const BandVertex& p, const BandVertex& q, const BandVertex& r, double f, double g) {
    return {p.s + (q.s - p.s) * f + (r.s - p.s) * g, p.t + (q.t - p.t) * f + (r.t - p.t) * g,
            p.x + (q.x - p.x) * f + (r.x - p.x) * g, p.y + (q.y - p.y) * f + (r.y - p.y) * g,
            p.z + (q.z - p.z) * f + (r.z - p.z) * g};
}

// One cell of the sphere: rows row..row+1, columns column..column+1.
// Software GL (Mesa's llvmpipe, measured) splits each quad of the strip
// along the diagonal from its corner (row, column + 1) to (row + 1, column);
// a point of the cell lies on one of those two flat triangles, on which the
// map is linear.
struct Cell {
    int row, column;
    BandVertex c00, c01, c10, c11;  // c<row offset><column offset>

    Cell(int r, int c)
        : row(r), column(c), c00(Corner(r, c)), c01(Corner(r, c + 1)), c10(Corner(r + 1, c)),
          c11(Corner(r + 1, c + 1)) {}

    // The point a/kBandCuts along the columns and b/kBandCuts along the
    // rows. Points on the cell's edges are taken along the edge alone, so a
    // cell beside it finds the very same point.
    BandVertex At(int a, int b) const {
        const double u = static_cast<double>(a) / kBandCuts, v = static_cast<double>(b) / kBandCuts;
        if (b == 0) return a == 0 ? c00 : a == kBandCuts ? c01 : Lerp(c00, c01, u);
        if (b == kBandCuts) return a == 0 ? c10 : a == kBandCuts ? c11 : Lerp(c10, c11, u);
        if (a == 0) return Lerp(c00, c10, v);
        if (a == kBandCuts) return Lerp(c01, c11, v);
        // Below the diagonal: the triangle c00, c01, c10; above it: c11, c10, c01.
        return a + b <= kBandCuts ? OnTriangle(c00, c01, c10, u, v) : OnTriangle(c11, c10, c01, 1 - u, 1 - v);
    }
};

bool SubcellBlack(const std::vector<uint8_t>& black, int row, int column, int a, int b) {
    return black[static_cast<size_t>(row * kBandCuts + b) * kSubColumns + column * kBandCuts + a] != 0;
}

enum class CellKind { Whole, Partial, Black };

CellKind KindOf(const std::vector<uint8_t>& black, int row, int column) {
    if (black.empty()) return CellKind::Whole;
    int blackCount = 0;
    for (int b = 0; b < kBandCuts; ++b) {
        for (int a = 0; a < kBandCuts; ++a) blackCount += SubcellBlack(black, row, column, a, b) ? 1 : 0;
    }
    if (blackCount == 0) return CellKind::Whole;
    return blackCount == kBandCuts * kBandCuts ? CellKind::Black : CellKind::Partial;
}

class MeshBuilder {
public:
    explicit MeshBuilder(BandMesh& mesh) : mesh_(mesh) {}

    void Begin(BandPrimitive primitive) { run_ = {primitive, static_cast<int>(mesh_.vertices.size()), 0}; }
    void Add(const BandVertex& v) {
        mesh_.vertices.push_back(v);
        ++run_.count;
    }
    void End() {
        if (run_.count > 0) mesh_.runs.push_back(run_);
        run_.count = 0;
    }

private:
    BandMesh& mesh_;
    BandMesh::Run run_{BandPrimitive::QuadStrip, 0, 0};
};

// The strips of a partly black cell's other subcells, a strip for each run
// of them along a row of subcells. The vertex order puts each square's
// diagonal where the cell's own triangles meet.
void AddPartialCell(MeshBuilder& out, const Cell& cell, const std::vector<uint8_t>& black) {
    for (int b = 0; b < kBandCuts; ++b) {
        for (int a = 0; a < kBandCuts;) {
            if (SubcellBlack(black, cell.row, cell.column, a, b)) {
                ++a;
                continue;
            }
            out.Begin(BandPrimitive::TriangleStrip);
            out.Add(cell.At(a, b));
            out.Add(cell.At(a, b + 1));
            for (; a < kBandCuts && !SubcellBlack(black, cell.row, cell.column, a, b); ++a) {
                out.Add(cell.At(a + 1, b));
                out.Add(cell.At(a + 1, b + 1));
            }
            out.End();
        }
    }
}

// One of a whole cell's two triangles as a fan round its centre, taking
// every point of its edges that a partly black neighbour has there. The
// corners are in (a, b) steps of the cell, in order round the triangle.
void AddFan(MeshBuilder& out, const Cell& cell, const int (&corners)[3][2], const bool (&edgeCut)[3]) {
    const BandVertex& p = cell.At(corners[0][0], corners[0][1]);
    const BandVertex& q = cell.At(corners[1][0], corners[1][1]);
    const BandVertex& r = cell.At(corners[2][0], corners[2][1]);
    out.Begin(BandPrimitive::TriangleFan);
    out.Add({(p.s + q.s + r.s) / 3, (p.t + q.t + r.t) / 3, (p.x + q.x + r.x) / 3, (p.y + q.y + r.y) / 3,
             (p.z + q.z + r.z) / 3});
    for (int e = 0; e < 3; ++e) {
        const int* from = corners[e];
        const int* to = corners[(e + 1) % 3];
        const int steps = edgeCut[e] ? kBandCuts : 1;
        for (int i = 0; i < steps; ++i) {
            const int a = from[0] + (to[0] - from[0]) * i / steps, b = from[1] + (to[1] - from[1]) * i / steps;
            out.Add(cell.At(a, b));
        }
    }
    out.Add(p);
    out.End();
}

// A whole cell with a partly black cell beside it (below, above, left,
// right): its two triangles, each with the points of the cut edges.
void AddWholeCellBesidePartial(MeshBuilder& out, const Cell& cell, const bool (&cut)[4]) {
    constexpr int k = kBandCuts;
    // c00 -> c01 (bottom) -> c10 (diagonal) -> c00 (left)
    const int lower[3][2] = {{0, 0}, {k, 0}, {0, k}};
    const bool lowerCut[3] = {cut[0], false, cut[2]};
    // c11 -> c10 (top) -> c01 (diagonal) -> c11 (right)
    const int upper[3][2] = {{k, k}, {0, k}, {k, 0}};
    const bool upperCut[3] = {cut[1], false, cut[3]};
    AddFan(out, cell, lower, lowerCut);
    AddFan(out, cell, upper, upperCut);
}

}  // namespace

std::vector<uint8_t> BlackSubcells(const uint8_t* pixels, int width, int height, int components) {
    std::vector<uint8_t> black(static_cast<size_t>(kSubRows) * kSubColumns, 0);
    if (pixels == nullptr || width <= 0 || height <= 0) return black;
    // A texel lit in any channel.
    std::vector<uint8_t> lit(static_cast<size_t>(width) * height, 0);
    for (size_t i = 0; i < lit.size(); ++i) {
        for (int c = 0; c < components; ++c) lit[i] = lit[i] | (pixels[i * components + c] != 0 ? 1 : 0);
    }
    // A subcell covers texels [floor(first), ceil(last)) of each direction;
    // a linear filter reads one texel more on each side of those.
    const auto span = [](int index, int count, int texels, int& first, int& last) {
        first = static_cast<int>(static_cast<long long>(index) * texels / count) - 1;
        last = static_cast<int>((static_cast<long long>(index + 1) * texels + count - 1) / count);
    };
    for (int sr = 0; sr < kSubRows; ++sr) {
        int y0, y1;
        span(sr, kSubRows, height, y0, y1);
        for (int sc = 0; sc < kSubColumns; ++sc) {
            int x0, x1;
            span(sc, kSubColumns, width, x0, x1);
            bool anyLit = false;
            for (int y = y0; y <= y1 && !anyLit; ++y) {
                const int wrappedY = ((y % height) + height) % height;
                for (int x = x0; x <= x1 && !anyLit; ++x) {
                    anyLit = lit[static_cast<size_t>(wrappedY) * width + ((x % width) + width) % width] != 0;
                }
            }
            black[static_cast<size_t>(sr) * kSubColumns + sc] = anyLit ? 0 : 1;
        }
    }
    return black;
}

BandMesh BuildBandMesh(const std::vector<uint8_t>& black) {
    BandMesh mesh;
    MeshBuilder out(mesh);
    const auto kind = [&black](int row, int column) {
        return KindOf(black, row, (column + kBandColumns) % kBandColumns);
    };
    for (int row = 0; row < kBandRows; ++row) {
        bool inStrip = false;
        for (int column = 0; column < kBandColumns; ++column) {
            const CellKind here = kind(row, column);
            // Below, above, left, right.
            const bool cut[4] = {row > 0 && kind(row - 1, column) == CellKind::Partial,
                                 row + 1 < kBandRows && kind(row + 1, column) == CellKind::Partial,
                                 kind(row, column - 1) == CellKind::Partial,
                                 kind(row, column + 1) == CellKind::Partial};
            const bool plain = here == CellKind::Whole && !(cut[0] || cut[1] || cut[2] || cut[3]);
            if (plain) {
                // The sphere's own strip: the upper point of each column first.
                if (!inStrip) {
                    out.Begin(BandPrimitive::QuadStrip);
                    out.Add(Corner(row + 1, column));
                    out.Add(Corner(row, column));
                    inStrip = true;
                }
                out.Add(Corner(row + 1, column + 1));
                out.Add(Corner(row, column + 1));
                continue;
            }
            if (inStrip) out.End();
            inStrip = false;
            if (here == CellKind::Whole) {
                AddWholeCellBesidePartial(out, Cell(row, column), cut);
            } else if (here == CellKind::Partial) {
                AddPartialCell(out, Cell(row, column), black);
            }
        }
        if (inStrip) out.End();
    }
    return mesh;
}
