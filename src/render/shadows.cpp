#include "render/shadows.h"

#include <algorithm>
#include <cmath>

#include "gl.h"
#include "orbit/body_table.h"
#include "orbit/poles.h"
#include "orbit/ring_sizes.h"
#include "render/blend_layer.h"
#include "render/scene.h"
#include "render/shadow_geometry.h"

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

// A cap of the planet's sphere around the shadow's centre, wide enough for a
// shadow stretched towards the terminator.
void DrawMoonShadow(const Planet& moon, double radius, const double sun[3]) {
    const double m[3] = {moon.posX, moon.posY, moon.posZ};
    double centre[3];
    if (!MoonShadowCentre(m, radius, sun, centre)) return;
    const double n[3] = {centre[0] / radius, centre[1] / radius, centre[2] / radius};
    // Two unit vectors across the cap's pole.
    double u[3] = {-n[2], 0, n[0]};
    if (std::hypot(u[0], u[2]) < 1e-6) u[0] = 1, u[1] = 0, u[2] = 0;
    const double ul = std::sqrt(u[0] * u[0] + u[1] * u[1] + u[2] * u[2]);
    for (double& c : u) c /= ul;
    const double w[3] = {n[1] * u[2] - n[2] * u[1], n[2] * u[0] - n[0] * u[2], n[0] * u[1] - n[1] * u[0]};
    const double reach = std::min(1.4, 3.0 * moon.displayRadius / radius);
    auto vertex = [&](int ring, int segment) {
        const double phi = reach * ring / kCapRings, psi = 2 * kPi * segment / kCapSegments;
        const double a = std::cos(phi), b = std::sin(phi) * std::cos(psi), c = std::sin(phi) * std::sin(psi);
        const double dir[3] = {a * n[0] + b * u[0] + c * w[0], a * n[1] + b * u[1] + c * w[1],
                               a * n[2] + b * u[2] + c * w[2]};
        const double p[3] = {dir[0] * radius, dir[1] * radius, dir[2] * radius};
        Darken(ShadowDepth(p, m, moon.displayRadius, sun) * SunlitShare(dir, sun));
        glVertex3d(p[0] * kLift, p[1] * kLift, p[2] * kLift);
    };
    for (int ring = 0; ring < kCapRings; ++ring) {
        glBegin(GL_QUAD_STRIP);
        for (int segment = 0; segment <= kCapSegments; ++segment) {
            vertex(ring, segment);
            vertex(ring + 1, segment);
        }
        glEnd();
    }
}

// The whole sphere, each vertex as dark as the ring is dense where its ray
// to the Sun crosses the ring plane.
void DrawRingShadowOnSaturn(double radius, const double sun[3]) {
    if (!(std::fabs(sun[1]) > 1e-4)) return;  // the Sun in the ring plane: the ring's shadow is a line
    auto vertex = [&](int row, int column) {
        const double theta = kPi * row / kSphereRows, phi = 2 * kPi * column / kSphereColumns;
        const double dir[3] = {std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi)};
        const double p[3] = {dir[0] * radius, dir[1] * radius, dir[2] * radius};
        const double crossing = RingCrossingRadius(p, sun);
        const double depth = crossing < 0 ? 0 : SaturnRingOpacity(crossing / radius);
        Darken(depth * SunlitShare(dir, sun));
        glVertex3d(p[0] * kLift, p[1] * kLift, p[2] * kLift);
    };
    for (int row = 0; row < kSphereRows; ++row) {
        glBegin(GL_QUAD_STRIP);
        for (int column = 0; column <= kSphereColumns; ++column) {
            vertex(row, column);
            vertex(row + 1, column);
        }
        glEnd();
    }
}

}  // namespace

void SunForBody(const World& world, int index, double sun[3]) {
    const Planet& body = world.solarSystem.bodies[index];
    double frame[16];
    PoleFrame(index, CenturiesFromJ2000(world.clocks.orbitClock), frame);
    const double position[3] = {body.posX, body.posY, body.posZ};
    SunInPoleFrame(position, frame, sun);
}

void DrawShadowsOnBody(const Settings& s, const World& world, int index, double pixelsPerUnit) {
    if (index == kSun) return;
    const Planet& body = world.solarSystem.bodies[index];
    const bool moonShadows = s.drawmoons && body.satelliteCount > 0;
    if (!moonShadows && index != kSaturn) return;
    if (!LayerWorthDrawing(body.displayRadius, pixelsPerUnit, kFewestPixels)) return;
    double sun[3];
    SunForBody(world, index, sun);
    BeginDarkening();
    if (moonShadows) {
        for (int m = 0; m < body.satelliteCount; ++m) {
            if (body.satellites[m].pointsX) DrawMoonShadow(body.satellites[m], body.displayRadius, sun);
        }
    }
    if (index == kSaturn) DrawRingShadowOnSaturn(body.displayRadius, sun);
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
    BeginDarkening();
    for (int step = 0; step < kRingSteps; ++step) {
        glBegin(GL_QUAD_STRIP);
        for (int segment = 0; segment <= kRingSegments; ++segment) {
            const double angle = 2 * kPi * segment / kRingSegments;
            for (int edge = 0; edge < 2; ++edge) {
                const double r = inner + (outer - inner) * (step + edge) / kRingSteps;
                const double p[3] = {r * std::cos(angle), 0, r * std::sin(angle)};
                Darken(ShadowDepth(p, origin, radius, sun));
                glVertex3d(p[0], p[1], p[2]);
            }
        }
        glEnd();
    }
    EndBlendLayer();
    glPopMatrix();
}

double MoonSunlightNow(const Planet& moon, const Planet& planet, const double sun[3]) {
    const double m[3] = {moon.posX, moon.posY, moon.posZ};
    return MoonSunlight(m, moon.displayRadius, planet.displayRadius, sun);
}
