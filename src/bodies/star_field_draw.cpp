// The star field and the celestial grid, drawn in the camera's rotation only.
#include <cmath>

#include "bodies/shown_count.h"
#include "bodies/star_brightness.h"
#include "bodies/stars.h"
#include "camera/camera.h"
#include "gl.h"
#include "host/render_state.h"
#include "orbit/body_table.h"
#include "render/frame_counts.h"
#include "render/scene.h"
#include "render/wire_shapes.h"
#include "settings/settings.h"

namespace {

int SmallerViewportSide() {
    return renderWindow.clientWidth < renderWindow.clientHeight ? renderWindow.clientWidth
                                                                 : renderWindow.clientHeight;
}

// The unit star sphere, compiled once per context from the shared quadric.
unsigned StarSphereList() {
    if (starField.sphereList == 0 && scene.quadric != nullptr) {
        starField.sphereList = glGenLists(1);
        glNewList(starField.sphereList, GL_COMPILE);
        gluSphere(scene.quadric, 1.0, 4, 4);
        glEndList();
    }
    return starField.sphereList;
}

// Draws stars first..last-1 of one size class as points.
void DrawPointRun(int sizeClass, int32_t first, int32_t last) {
    const float diameter = StarPointDiameter(sizeClass, SmallerViewportSide());
    glPointSize(diameter);
    // One-pixel points stay square and sharp; the larger ones are round.
    if (diameter > 1.0f) {
        glEnable(GL_POINT_SMOOTH);
    } else {
        glDisable(GL_POINT_SMOOTH);
    }
    glDrawArrays(GL_POINTS, first, last - first);
}

// Stars beyond the sphere-drawn ones: points from the catalogue's own vertex
// array in their point colours, one draw per run of records of the same size
// (the catalogue is sorted by brightness, so there are only a few runs). The
// light of overlapping points adds up, as it does in the dense Milky Way.
void DrawStarPoints(const StarCatalogue& catalogue, int32_t first, int32_t last) {
    if (last <= first) return;
    glPushMatrix();
    glScalef(starField.sphereRadius, starField.sphereRadius, starField.sphereRadius);
    const Star* stars = catalogue.stars.data();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Star), stars[0].direction);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(Star), stars[0].pointColor);
    int32_t runStart = first;
    for (int32_t i = first + 1; i <= last; ++i) {
        if (i == last || stars[i].pointSize != stars[runStart].pointSize) {
            DrawPointRun(stars[runStart].pointSize, runStart, i);
            runStart = i;
        }
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glDisable(GL_POINT_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    glPopMatrix();
    frameCounts.starPoints += last - first;
}

// The sky's equatorial frame: its pole (y before this turn) leans by Earth's
// axial tilt about the equinox direction (x), so the celestial pole and the
// ecliptic meet the planets' orbits as they do in the real sky.
void RotateToCelestialFrame() { glRotatef(-solarSystem.bodies[kEarth].tilt, 1, 0, 0); }

}  // namespace

void DrawStar(const Star& star) {
    glPushMatrix();
    glRotatef(star.rightAscension, 0, 1, 0);
    glRotatef(-star.declination, 1, 0, 0);
    glTranslatef(0, 0, starField.sphereRadius);
    glColor3ub(star.color[0], star.color[1], star.color[2]);
    const float radius = (star.color[0] + star.color[1] + star.color[2]) * starField.sizeSlope + starField.baseSize;
    const unsigned list = StarSphereList();
    if (list != 0) {
        glScalef(radius, radius, radius);
        glCallList(list);
    }
    glPopMatrix();
    ++frameCounts.starSpheres;
}

void DrawCelestialGrid() {
    glPushMatrix();
    RotateToCelestialFrame();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glColor4f(0.5f, 0.5f, 1.0f, settings.orbitbrightness / 400.0f);
    glPushMatrix();
    glRotatef(90, 1, 0, 0);
    const double r = starField.sphereRadius;
    DrawWireSphere(r, 12, 2);
    // The parallels at ±15° to ±75°.
    for (double b = 0.2617994; b < 1.4398966328953218; b += 0.2617993877991494) {
        for (double side : {1.0, -1.0}) {
            glPushMatrix();
            glTranslated(0, 0, side * r * std::cos(b));
            DrawDashedCircle(r * std::sin(b));
            glPopMatrix();
        }
    }
    glPopMatrix();
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glPopMatrix();
}

void DrawStars() {
    starField.sphereRadius = StarSphereRadius(camera.cameraDistance);
    starField.baseSize = StarBaseSize(renderWindow.clientWidth, renderWindow.clientHeight);
    starField.sizeSlope = StarSizeSlope(starField.baseSize);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    if (settings.celestialgrid) DrawCelestialGrid();

    const StarCatalogue* catalogue = starField.catalogue.load(std::memory_order_acquire);
    if (catalogue != nullptr) {
        const int32_t records = static_cast<int32_t>(catalogue->stars.size());
        const int32_t shown = ShownCount(settings.starcount, settings.starmax, records);
        const int32_t spheres = shown < kSphereStarCount ? shown : kSphereStarCount;
        glPushMatrix();
        RotateToCelestialFrame();
        for (int32_t i = 0; i < spheres; ++i) DrawStar(catalogue->stars[i]);
        DrawStarPoints(*catalogue, spheres, shown);
        glPopMatrix();
    }
    glEnable(GL_DEPTH_TEST);
}
