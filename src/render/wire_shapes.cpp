/*
 * Draws line figures around the origin in GL's immediate mode, computing their points from sines
 * and cosines. Each function opens and closes its own glBegin block, so none may be called inside
 * another. DrawWireBody builds on DrawWireSphere and leaves the body's colour set; the others draw
 * in the current colour.
 */
#include "render/wire_shapes.h"

#include <cmath>

#include "gl.h"
#include "orbit/units.h"

void DrawRingCircle(const Settings& s, double radius) {
    const int segments = s.solids ? 360 : 96;
    glBegin(GL_LINE_STRIP);
    for (int k = 0; k < segments; ++k) {
        const double a = kTwoPi * k / segments;
        glVertex3d(std::sin(a) * radius, std::cos(a) * radius, 0);
    }
    glEnd();
}

void DrawDashedCircle(double radius) {
    glBegin(GL_LINES);
    for (int k = 0; k < 180; ++k) {
        // Dashes are centred on even degrees: k = 0 runs from -0.5 to 0.5, k = 1 from 1.5 to 2.5.
        const double a = DegreesToRadians(-0.5 + 2.0 * k);
        const double b = a + DegreesToRadians(1.0);
        glVertex3d(std::sin(a) * radius, std::cos(a) * radius, 0);
        glVertex3d(std::sin(b) * radius, std::cos(b) * radius, 0);
    }
    glEnd();
}

void DrawWireSphere(double radius, int slices, int stacks) {
    if (slices < 1 || stacks < 1) return;
    for (int s = 0; s < slices; ++s) {
        const double azimuth = kTwoPi * s / slices;
        glBegin(GL_LINE_STRIP);
        // Counting up to and including stacks makes each meridian reach both poles.
        for (int t = 0; t <= stacks; ++t) {
            const double polar = kPi * t / stacks;
            glVertex3d(std::cos(azimuth) * std::sin(polar) * radius,
                       std::sin(azimuth) * std::sin(polar) * radius, std::cos(polar) * radius);
        }
        glEnd();
    }
    // Starts at 1 and stops before stacks because a parallel at a pole would shrink to a point.
    for (int t = 1; t < stacks; ++t) {
        const double polar = kPi * t / stacks;
        glBegin(GL_LINE_LOOP);
        for (int s = 0; s < slices; ++s) {
            const double azimuth = kTwoPi * s / slices;
            glVertex3d(std::cos(azimuth) * std::sin(polar) * radius,
                       std::sin(azimuth) * std::sin(polar) * radius, std::cos(polar) * radius);
        }
        glEnd();
    }
}

void DrawWireBody(const Settings& s, const Planet& body) {
    const int sides = static_cast<int>(s.polysides);
    // Integer division sets the mesh: 32 sides give 16 meridians and 8 stacks, 4 sides give 2 and
    // 2.
    const int stacks = sides > 7 ? sides / 4 : 2;
    glColor3f(body.red, body.green, body.blue);
    DrawWireSphere(1.05 * body.displayRadius, sides / 2, stacks);
    const double axis = 1.66 * body.displayRadius;
    glBegin(GL_LINES);
    glVertex3d(0, 0, -axis);
    glVertex3d(0, 0, axis);
    glVertex3d(0, -axis, 0);
    glVertex3d(0, axis, 0);
    glVertex3d(-axis, 0, 0);
    glVertex3d(axis, 0, 0);
    glEnd();
}
