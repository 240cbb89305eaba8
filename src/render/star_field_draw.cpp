// The star field and the celestial grid, drawn in the camera's rotation only.
#include <cmath>

#include "bodies/shown_count.h"
#include "bodies/stars.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "render/catalogue_draw.h"
#include "render/scene.h"
#include "render/wire_shapes.h"
#include "settings/settings.h"

namespace {

// Pixels per scene unit at distance 1 for the 45° vertical field of view.
double FocalPixels(int viewportHeight) {
    const double halfFieldTangent = 0.41421356237309503;  // tan(22.5°)
    return (viewportHeight < 1 ? 1 : viewportHeight) / 2.0 / halfFieldTangent;
}

// GL display list of the unit star sphere, 0 until built.
unsigned starSphereList = 0;

// The unit star sphere, compiled once per context from the shared quadric.
unsigned StarSphereList() {
    if (starSphereList == 0 && scene.quadric != nullptr) {
        starSphereList = glGenLists(1);
        glNewList(starSphereList, GL_COMPILE);
        gluSphere(scene.quadric, 1.0, 4, 4);
        glEndList();
    }
    return starSphereList;
}

// Stars beyond the sphere-drawn ones: points from the catalogue's own vertex
// array, all of the size a star of mid brightness has on screen.
void DrawStarPoints(const StarCatalogue& catalogue, int32_t first, int32_t last, const StarSizes& sizes,
                    int viewportHeight) {
    if (last <= first) return;
    const float midSize = sizes.baseSize + 255.0f * sizes.sizeSlope;
    const double diameter = 2.0 * midSize / sizes.sphereRadius * FocalPixels(viewportHeight);
    glPointSize(static_cast<float>(diameter < 1 ? 1 : diameter));
    glPushMatrix();
    glScalef(sizes.sphereRadius, sizes.sphereRadius, sizes.sphereRadius);
    const Star* stars = catalogue.stars.data();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(Star), stars[0].direction);
    glColorPointer(3, GL_UNSIGNED_BYTE, sizeof(Star), stars[0].color);
    glDrawArrays(GL_POINTS, first, last - first);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glPopMatrix();
}

// The sky's equatorial frame: its pole (y before this turn) leans by Earth's
// axial tilt about the equinox direction (x), so the celestial pole and the
// ecliptic meet the planets' orbits as they do in the real sky.
void RotateToCelestialFrame() { glRotatef(-solarSystem.bodies[kEarth].tilt, 1, 0, 0); }

}  // namespace

StarSizes StarSizesFor(float cameraDistance, int viewportWidth, int viewportHeight) {
    StarSizes sizes;
    sizes.sphereRadius = StarSphereRadius(cameraDistance);
    sizes.baseSize = StarBaseSize(viewportWidth, viewportHeight);
    sizes.sizeSlope = StarSizeSlope(sizes.baseSize);
    return sizes;
}

void DrawStar(const Star& star, const StarSizes& sizes) {
    glPushMatrix();
    glRotatef(star.rightAscension, 0, 1, 0);
    glRotatef(-star.declination, 1, 0, 0);
    glTranslatef(0, 0, sizes.sphereRadius);
    glColor3ub(star.color[0], star.color[1], star.color[2]);
    const float radius = (star.color[0] + star.color[1] + star.color[2]) * sizes.sizeSlope + sizes.baseSize;
    const unsigned list = StarSphereList();
    if (list != 0) {
        glScalef(radius, radius, radius);
        glCallList(list);
    }
    glPopMatrix();
}

void DrawCelestialGrid(double r) {
    glPushMatrix();
    RotateToCelestialFrame();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glColor4f(0.5f, 0.5f, 1.0f, settings.orbitbrightness / 400.0f);
    glPushMatrix();
    glRotatef(90, 1, 0, 0);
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

void DrawStars(const SceneView& view) {
    const StarSizes sizes = StarSizesFor(view.camera->cameraDistance, view.rect.width, view.rect.height);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    if (settings.celestialgrid) DrawCelestialGrid(sizes.sphereRadius);

    const StarCatalogue* catalogue = starField.catalogue.load(std::memory_order_acquire);
    if (catalogue != nullptr) {
        const int32_t records = static_cast<int32_t>(catalogue->stars.size());
        const int32_t shown = ShownCount(settings.starcount, settings.starmax, records);
        const int32_t spheres = shown < kSphereStarCount ? shown : kSphereStarCount;
        glPushMatrix();
        RotateToCelestialFrame();
        for (int32_t i = 0; i < spheres; ++i) DrawStar(catalogue->stars[i], sizes);
        DrawStarPoints(*catalogue, spheres, shown, sizes, view.rect.height);
        glPopMatrix();
    }
    glEnable(GL_DEPTH_TEST);
}

void FreeStarDrawing() {
    // The display list belongs to the rendering context, which is still current here.
    if (starSphereList != 0) {
        glDeleteLists(starSphereList, 1);
        starSphereList = 0;
    }
}
