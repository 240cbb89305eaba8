#include "render/milky_way_draw.h"

#include <cmath>

#include "debug_log.h"
#include "gl.h"
#include "render/textures.h"

namespace {

// The band's brightest texels, at full strength, against the catalogue
// glow's peak of 0.2: a faint light behind the stars, as from a dark site.
constexpr float kBrightness = 0.55f;
// Rows of latitude and columns of longitude of the sphere; the map carries
// the detail, the mesh only its curvature.
constexpr int kRows = 24;
constexpr int kColumns = 48;
constexpr double kPi = 3.14159265358979323846;

// The star catalogue's frame: declination d and angle a at
// (cos d sin a, sin d, cos d cos a), where a is the right ascension plus 90
// degrees (the catalogue's first angle). The map's s is the right ascension
// over 360 degrees, t is (d + 90) / 180 degrees.
constexpr double kAngleAtRightAscensionZero = kPi / 2;

void SphereVertex(int row, int column) {
    const double s = static_cast<double>(column) / kColumns;
    const double t = static_cast<double>(row) / kRows;
    const double angle = 2 * kPi * s + kAngleAtRightAscensionZero, dec = kPi * (t - 0.5);
    glTexCoord2d(s, t);
    glVertex3d(std::cos(dec) * std::sin(angle), std::sin(dec), std::cos(dec) * std::cos(angle));
}

unsigned CompileSphere() {
    const unsigned list = glGenLists(1);
    if (list == 0) return 0;
    glNewList(list, GL_COMPILE);
    for (int row = 0; row < kRows; ++row) {
        glBegin(GL_QUAD_STRIP);
        for (int column = 0; column <= kColumns; ++column) {
            SphereVertex(row + 1, column);
            SphereVertex(row, column);
        }
        glEnd();
    }
    glEndList();
    return list;
}

}  // namespace

bool DrawMilkyWay(MilkyWayState& m, float strength, const char* textureDir) {
    if (m.map == 0 && !m.mapTried) {
        m.mapTried = true;
        // Seen magnified on the star sphere: linear, no smaller levels.
        m.map = TextureLoad(TexturePath(textureDir, "milkyway.bmp"), false, GL_LINEAR, GL_LINEAR, GL_REPEAT);
        if (m.map == 0) DebugLog("No Milky Way map: the sky keeps the catalogue's glow.\n");
    }
    if (m.map == 0) return false;
    if (!(strength > 0)) return true;
    if (m.list == 0) m.list = CompileSphere();
    if (m.list == 0) return true;
    // The viewer is inside the sphere, so no face is culled.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m.map);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const float level = kBrightness * strength;
    glColor3f(level, level, level);
    glCallList(m.list);
    glPopAttrib();
    return true;
}

void FreeMilkyWayDrawing(MilkyWayState& m) {
    if (m.map != 0) glDeleteTextures(1, &m.map);
    if (m.list != 0) glDeleteLists(m.list, 1);
    m = MilkyWayState{};
}
