#pragma once
// The sphere the Milky Way's map is drawn on, without the parts of the map
// that are black. The sphere is 24 rows by 48 columns of flat cells, each
// drawn as two triangles; about a quarter of the sky is black in the map
// (every channel 0), and on a software rasteriser every textured pixel
// costs the same, whatever it comes out as.
// The band is drawn first on the cleared (black) sky without blending, so a
// part whose every texel is 0 draws exactly the black already there and can
// be left out. Finding such parts takes cells finer than the sphere's: each
// cell is cut into kBandCuts x kBandCuts subcells, laid out on the cell's
// own two triangles, so every point keeps the map position it has on the
// whole cell.
//
// No GL here: the mesh is a list of vertices and primitives the drawing
// sends as they are.
#include <cstdint>
#include <vector>

constexpr int kBandRows = 24;     // rows of latitude of the sphere
constexpr int kBandColumns = 48;  // columns of longitude
constexpr int kBandCuts = 4;      // subcells a cell's side is cut into where the map is partly black

// Map position (s: right ascension over 360 degrees, t: (declination + 90)
// over 180) and the point on the unit sphere's cell.
struct BandVertex {
    double s, t;
    double x, y, z;
};

enum class BandPrimitive { QuadStrip, TriangleStrip, TriangleFan };

struct BandMesh {
    struct Run {
        BandPrimitive primitive;
        int first, count;  // into vertices
    };
    std::vector<BandVertex> vertices;
    std::vector<Run> runs;
};

// Which subcells of the (kBandColumns x kBandCuts) by (kBandRows x kBandCuts)
// grid over a map of width x height texels (`components` bytes a texel,
// bottom row first, rows packed) are black: every texel a linear filter
// reads anywhere in the subcell is 0 in every channel. The map repeats in
// both directions, as the band's texture does. Row-major, bottom row first;
// 1 for black.
std::vector<uint8_t> BlackSubcells(const uint8_t* pixels, int width, int height, int components);

// The sphere without its black subcells (`black` as BlackSubcells gives it,
// or empty for the whole sphere). Cells with no black subcell and no partly
// black cell beside them are the sphere's own quad strips; a cell with some
// black subcells is drawn as strips of its other subcells; a whole cell
// beside such a cell is drawn as two fans that share its edge's points, so
// no edge ends in the middle of another.
BandMesh BuildBandMesh(const std::vector<uint8_t>& black);
