#include "render/shadows.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "gl.h"
#include "orbit/body_table.h"
#include "orbit/poles.h"
#include "orbit/ring_sizes.h"
#include "render/blend_layer.h"
#include "render/scene.h"
#include "render/shadow_geometry.h"
#include "render/textures.h"

namespace {

constexpr double kPi = 3.14159265358979;
// Darkening layers float this far above what they darken.
constexpr double kLift = 1.003;
// A shadow is never quite black: light scattered by the planet's own
// atmosphere and rings reaches into it.
constexpr float kDarkest = 0.85f;
constexpr int kCapRings = 10, kCapSegments = 32;
constexpr int kSphereRows = 48, kSphereColumns = 64;
constexpr int kRingSegments = 128, kRingSteps = 8;
// Below this radius on screen a shadow is a pixel or two: not drawn.
constexpr double kFewestPixels = 4;

// Only sunlit faces take a shadow: the night side is dark already.
double SunlitShare(const double normal[3], const double sun[3]) {
    return std::clamp(4 * (normal[0] * sun[0] + normal[1] * sun[1] + normal[2] * sun[2]), 0.0, 1.0);
}

// What is there, times one less the shadow.
void BeginDarkening() { BeginBlendLayer(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA); }

void Darken(double depth) { glColor4f(0, 0, 0, static_cast<float>(kDarkest * depth)); }

// A vertex of a darkening layer's grid: where it is drawn, how dark, and the
// projected map's coordinates there (the same GL works out from the planes).
struct LayerVertex {
    double position[3];
    double depth;
    double s, t;
};

// Whether a quad's map coordinates may reach the ring between `inner` and
// `outer` around (0.5, 0.5): the texture coordinates are affine in the drawn
// quad's points, so the quad samples the map only inside its corners' box.
bool BoxMeetsAnnulus(const LayerVertex* corners[4], double inner, double outer) {
    double minS = corners[0]->s, maxS = minS, minT = corners[0]->t, maxT = minT;
    for (int i = 1; i < 4; ++i) {
        minS = std::min(minS, corners[i]->s), maxS = std::max(maxS, corners[i]->s);
        minT = std::min(minT, corners[i]->t), maxT = std::max(maxT, corners[i]->t);
    }
    const double dx = std::max({minS - 0.5, 0.0, 0.5 - maxS}), dy = std::max({minT - 0.5, 0.0, 0.5 - maxT});
    const double farX = std::max(std::fabs(minS - 0.5), std::fabs(maxS - 0.5));
    const double farY = std::max(std::fabs(minT - 0.5), std::fabs(maxT - 0.5));
    return std::hypot(dx, dy) <= outer && std::hypot(farX, farY) >= inner;
}

// The quads of a grid of rows + 1 by columns + 1 vertices (row after row)
// with a corner darker than nothing and, for a projected map, whose box meets
// the map's dark annulus (`inner` to `outer`; a negative `outer` for no map):
// the rest of the layer would darken nothing, and a software rasteriser pays
// for every pixel it covers.
void DrawDarkQuads(const std::vector<LayerVertex>& grid, int rows, int columns, double inner, double outer) {
    glBegin(GL_QUADS);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int top = row * (columns + 1) + column, bottom = top + columns + 1;
            const LayerVertex* corners[4] = {&grid[top], &grid[bottom], &grid[bottom + 1], &grid[top + 1]};
            bool dark = false;
            for (const LayerVertex* v : corners) dark = dark || v->depth > 0;
            if (!dark || (outer >= 0 && !BoxMeetsAnnulus(corners, inner, outer))) continue;
            for (const LayerVertex* v : corners) {
                Darken(v->depth);
                glVertex3dv(v->position);
            }
        }
    }
    glEnd();
}

double PlaneAt(const double plane[4], const double p[3]) {
    return plane[0] * p[0] + plane[1] * p[1] + plane[2] * p[2] + plane[3];
}

// Square maps of one intensity a texel; their levels are made from them.
GLuint UploadShadowMap(TextureImage image) {
    return UploadTexture(std::move(image), GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR, GL_CLAMP, 0);
}

TextureImage ShadowMapImage(int texels) {
    TextureImage image;
    image.width = image.height = texels;
    image.components = 1;
    image.pixels.reset(new (std::nothrow) uint8_t[static_cast<size_t>(texels) * texels]);
    return image;
}

// A moon's shadow across its axis, reaching this many of its radii either side.
constexpr double kDiscMapReach = 1.2;
constexpr int kDiscMapTexels = 128;

GLuint MakeDiscShadowMap() {
    TextureImage image = ShadowMapImage(kDiscMapTexels);
    if (!image.pixels) return 0;
    for (int y = 0; y < kDiscMapTexels; ++y) {
        for (int x = 0; x < kDiscMapTexels; ++x) {
            const double u = (x + 0.5) / kDiscMapTexels * 2 - 1, v = (y + 0.5) / kDiscMapTexels * 2 - 1;
            image.pixels[y * kDiscMapTexels + x] =
                static_cast<uint8_t>(std::lround(255 * ShadowDepthAcross(std::hypot(u, v) * kDiscMapReach)));
        }
    }
    return UploadShadowMap(std::move(image));
}

// Texture coordinates from the two planes for vertices lifted off the
// surface by kLift (the planes take the lift out), the map modulating the
// layer's alpha.
void BeginProjectedMap(GLuint map, double sPlane[4], double tPlane[4]) {
    for (int i = 0; i < 3; ++i) sPlane[i] /= kLift, tPlane[i] /= kLift;
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, map);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_OBJECT_LINEAR);
    glTexGendv(GL_S, GL_OBJECT_PLANE, sPlane);
    glTexGendv(GL_T, GL_OBJECT_PLANE, tPlane);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
}

void EndProjectedMap() {
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
    glDisable(GL_TEXTURE_2D);
}

// A cap of the planet's sphere around the shadow's centre, wide enough for a
// shadow stretched towards the terminator. The shadow's disc is projected
// onto it along the Sun's rays, so its edge is as smooth as the map whatever
// the cap's vertex grid; the vertices carry only the fading towards the
// terminator.
void DrawMoonShadow(const Planet& moon, double radius, const double sun[3], GLuint discMap) {
    const double m[3] = {moon.posX, moon.posY, moon.posZ};
    double centre[3];
    if (!MoonShadowCentre(m, radius, sun, centre)) return;
    double sPlane[4], tPlane[4];
    ShadowAxisPlanes(m, sun, kDiscMapReach * moon.displayRadius, sPlane, tPlane);
    const double n[3] = {centre[0] / radius, centre[1] / radius, centre[2] / radius};
    // Two unit vectors across the cap's pole.
    double u[3] = {-n[2], 0, n[0]};
    if (std::hypot(u[0], u[2]) < 1e-6) u[0] = 1, u[1] = 0, u[2] = 0;
    const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& c : u) c /= ul;
    const double w[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    const double reach = std::min(1.6, 4.0 * moon.displayRadius / radius);
    std::vector<LayerVertex> grid;
    grid.reserve((kCapRings + 1) * (kCapSegments + 1));
    for (int ring = 0; ring <= kCapRings; ++ring) {
        for (int segment = 0; segment <= kCapSegments; ++segment) {
            const double phi = reach * ring / kCapRings, psi = 2 * kPi * segment / kCapSegments;
            const double a = std::cos(phi), b = std::sin(phi) * std::cos(psi), c = std::sin(phi) * std::sin(psi);
            const double dir[3] = {a * n[0] + b * u[0] + c * w[0], a * n[1] + b * u[1] + c * w[1],
                                   a * n[2] + b * u[2] + c * w[2]};
            const double p[3] = {dir[0] * radius, dir[1] * radius, dir[2] * radius};
            grid.push_back({{p[0] * kLift, p[1] * kLift, p[2] * kLift}, SunlitShare(dir, sun), PlaneAt(sPlane, p),
                            PlaneAt(tPlane, p)});
        }
    }
    // The planes were scaled for the lifted vertices above: the map's
    // coordinates are worked out from the surface points before that.
    BeginProjectedMap(discMap, sPlane, tPlane);
    // The map is dark out to where ShadowDepthAcross's soft edge ends, 1.05 radii.
    DrawDarkQuads(grid, kCapRings, kCapSegments, 0, 0.5 * 1.05 / kDiscMapReach);
    EndProjectedMap();
}

// The ring's opacity across its plane, one intensity a texel, from the
// planet's centre out to the ring's outer edge on each side.
constexpr int kRingMapTexels = 512;

GLuint MakeRingShadowMap() {
    TextureImage image = ShadowMapImage(kRingMapTexels);
    if (!image.pixels) return 0;
    const double half = kSaturnRingOuterKm / kSaturnRadiusKm;
    for (int y = 0; y < kRingMapTexels; ++y) {
        for (int x = 0; x < kRingMapTexels; ++x) {
            const double u = ((x + 0.5) / kRingMapTexels * 2 - 1) * half;
            const double v = ((y + 0.5) / kRingMapTexels * 2 - 1) * half;
            image.pixels[y * kRingMapTexels + x] =
                static_cast<uint8_t>(std::lround(255 * SaturnRingOpacity(std::hypot(u, v))));
        }
    }
    return UploadShadowMap(std::move(image));
}

// The hemisphere turned away from the Sun's side of the ring, darkened where
// the ray from each of its points to the Sun crosses the ring, as much as the
// ring is dense there. The ring's map is projected onto the sphere along the
// Sun's rays, so the band's edges and the Cassini division are as sharp as
// the map, whatever the sphere's vertex grid; the vertices carry only the
// fading towards the terminator.
void DrawRingShadowOnSaturn(double radius, const double sun[3], GLuint& ringMap) {
    double sPlane[4], tPlane[4];
    // The Sun in the ring plane: the ring's shadow is a line.
    const double outer = kSaturnRingOuterKm / kSaturnRadiusKm * radius;
    if (!(std::fabs(sun[1]) > 1e-4) || !RingCrossingPlanes(sun, outer, sPlane, tPlane)) return;
    if (ringMap == 0) ringMap = MakeRingShadowMap();
    if (ringMap == 0) return;
    // Rows from the equator to the pole away from the Sun: the other half's
    // rays run away from the ring plane, and no quad spans the equator.
    const int first = sun[1] > 0 ? kSphereRows / 2 : 0;
    std::vector<LayerVertex> grid;
    grid.reserve((kSphereRows / 2 + 1) * (kSphereColumns + 1));
    for (int row = first; row <= first + kSphereRows / 2; ++row) {
        for (int column = 0; column <= kSphereColumns; ++column) {
            const double theta = kPi * row / kSphereRows, phi = 2 * kPi * column / kSphereColumns;
            const double dir[3] = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
            const double p[3] = {dir[0] * radius, dir[1] * radius, dir[2] * radius};
            grid.push_back({{p[0] * kLift, p[1] * kLift, p[2] * kLift}, SunlitShare(dir, sun), PlaneAt(sPlane, p),
                            PlaneAt(tPlane, p)});
        }
    }
    BeginProjectedMap(ringMap, sPlane, tPlane);
    DrawDarkQuads(grid, kSphereRows / 2, kSphereColumns, 0.5 * kSaturnRingInnerKm / kSaturnRingOuterKm, 0.5);
    EndProjectedMap();
}

}  // namespace

void SunForBody(const World& world, int index, double sun[3]) {
    const Planet& body = world.solarSystem.bodies[index];
    double frame[16];
    PoleFrame(index, CenturiesFromJ2000(world.clocks.orbitClock), frame);
    const double position[3] = {body.posX, body.posY, body.posZ};
    SunInPoleFrame(position, frame, sun);
}

void DrawShadowsOnBody(const Settings& s, const World& world, int index, double pixelsPerUnit, ShadowMaps& maps) {
    if (index == kSun) return;
    const Planet& body = world.solarSystem.bodies[index];
    const bool moonShadows = s.drawmoons && body.satelliteCount > 0;
    if (!moonShadows && index != kSaturn) return;
    if (!LayerWorthDrawing(body.displayRadius, pixelsPerUnit, kFewestPixels)) return;
    double sun[3];
    SunForBody(world, index, sun);
    if (moonShadows && maps.disc == 0) maps.disc = MakeDiscShadowMap();
    BeginDarkening();
    if (moonShadows && maps.disc != 0) {
        for (int m = 0; m < body.satelliteCount; ++m) {
            if (body.satellites[m].pointsX) DrawMoonShadow(body.satellites[m], body.displayRadius, sun, maps.disc);
        }
    }
    if (index == kSaturn) DrawRingShadowOnSaturn(body.displayRadius, sun, maps.ring);
    EndBlendLayer();
}

void DrawSaturnShadowOnRing(const World& world, double pixelsPerUnit) {
    const Planet& saturn = world.solarSystem.bodies[kSaturn];
    double sun[3];
    SunForBody(world, kSaturn, sun);
    const double radius = saturn.displayRadius;
    const double inner = kSaturnRingInnerKm / kSaturnRadiusKm * radius;
    const double outer = kSaturnRingOuterKm / kSaturnRadiusKm * radius;
    const double origin[3] = {0, 0, 0};
    glPushMatrix();
    glTranslatef(saturn.posX, saturn.posY, saturn.posZ);
    RotateToPole(kSaturn, world.clocks.orbitClock);
    if (!LayerWorthDrawing(outer, pixelsPerUnit, kFewestPixels)) {
        glPopMatrix();
        return;
    }
    std::vector<LayerVertex> grid;
    grid.reserve((kRingSteps + 1) * (kRingSegments + 1));
    for (int step = 0; step <= kRingSteps; ++step) {
        const double r = inner + (outer - inner) * step / kRingSteps;
        for (int segment = 0; segment <= kRingSegments; ++segment) {
            const double angle = 2 * kPi * segment / kRingSegments;
            const double p[3] = {r * std::cos(angle), 0, r * std::sin(angle)};
            grid.push_back({{p[0], p[1], p[2]}, ShadowDepth(p, origin, radius, sun), 0, 0});
        }
    }
    BeginDarkening();
    DrawDarkQuads(grid, kRingSteps, kRingSegments, 0, -1);
    EndBlendLayer();
    glPopMatrix();
}

void FreeShadowMaps(ShadowMaps& maps) {
    for (GLuint* map : {&maps.ring, &maps.disc}) {
        if (*map != 0) glDeleteTextures(1, map);
        *map = 0;
    }
}

double MoonSunlightNow(const Planet& moon, const Planet& planet, const double sun[3]) {
    const double m[3] = {moon.posX, moon.posY, moon.posZ};
    return MoonSunlight(m, moon.displayRadius, planet.displayRadius, sun);
}
