// The star field and the celestial grid, drawn in the camera's rotation only.
#include <cmath>

#include "bodies/shown_count.h"
#include "bodies/sky_glow.h"
#include "bodies/stars.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "render/catalogue_draw.h"
#include "render/scene.h"
#include "render/milky_way_draw.h"
#include "render/star_point_lists.h"
#include "render/star_sphere_batch.h"
#include "render/wire_shapes.h"
#include "settings/settings.h"

namespace {

// The sky's equatorial frame: its pole (y before this turn) leans by Earth's
// axial tilt about the equinox direction (x), so the celestial pole and the
// ecliptic meet the planets' orbits as they do in the real sky.
void RotateToCelestialFrame(float earthTilt) { glRotatef(-earthTilt, 1, 0, 0); }

// The grid's lines on the sphere of radius r: meridians every 30 degrees,
// the equator, and dashed parallels at 15 to 75 degrees on both sides.
void DrawGridLines(double r) {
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
}

// The grid's 3 600 line vertices and their sines, compiled for the radius
// last drawn: sent in immediate mode they cost a tenth of a default frame's
// main thread. The radius changes only while the camera is farther out than
// the smallest star sphere.
void CallGridLines(double r, CelestialGridList& gridList) {
    if (gridList.list == 0) gridList.list = glGenLists(1);
    if (gridList.list == 0) {
        DrawGridLines(r);
        return;
    }
    if (gridList.radius != r) {
        glNewList(gridList.list, GL_COMPILE);
        DrawGridLines(r);
        glEndList();
        gridList.radius = r;
    }
    glCallList(gridList.list);
}

// The Enhanced look's photograph of the Milky Way on the star sphere, as
// bright as the catalogue's glow of its first `shown` records would be, its
// map from textureDir (its black parts left out if leaveOutBlack); false
// without the map.
bool DrawMilkyWayBand(const StarCatalogue& catalogue, int32_t shown, const StarSizes& sizes, StarDrawing& drawing,
                      const char* textureDir, bool leaveOutBlack, float earthTilt) {
    glPushMatrix();
    RotateToCelestialFrame(earthTilt);
    glScalef(sizes.sphereRadius, sizes.sphereRadius, sizes.sphereRadius);
    const bool drawn =
        DrawMilkyWay(drawing.milkyWay, SkyGlowStrength(catalogue.glow, shown), textureDir, leaveOutBlack);
    glPopMatrix();
    return drawn;
}

// The catalogue's first `shown` records: the glow of the faint ones behind
// (unless the Milky Way's band stands for it), the brightest as spheres, the
// rest as points, in the celestial frame. Only the spheres and cells of
// points the view may show are sent to GL.
void DrawCatalogueStars(const StarCatalogue& catalogue, int32_t shown, const StarSizes& sizes, const SceneView& view,
                        StarDrawing& drawing, DrawingQueue& queue, FrameCounts& counts, bool bandDrawn,
                        float earthTilt) {
    const ViewRect& rect = view.rect;
    const int32_t spheres = shown < kSphereStarCount ? shown : kSphereStarCount;
    glPushMatrix();
    RotateToCelestialFrame(earthTilt);
    glPushMatrix();
    glScalef(sizes.sphereRadius, sizes.sphereRadius, sizes.sphereRadius);
    if (!bandDrawn) drawing.glow.Draw(catalogue.glow, SkyGlowStrength(catalogue.glow, shown));
    glPopMatrix();

    drawing.spheres.Place(catalogue.stars.data(), spheres, sizes);
    counts.starSpheresSent += drawing.spheres.Draw(queue);
    counts.starSpheres += spheres;

    glPushMatrix();
    glScalef(sizes.sphereRadius, sizes.sphereRadius, sizes.sphereRadius);
    counts.starPointsSent +=
        drawing.points.Draw(queue, catalogue, spheres, shown, rect.width, rect.height, view.displayScale);
    glPopMatrix();
    if (shown > spheres) counts.starPoints += shown - spheres;
    glPopMatrix();
}

}  // namespace

void DrawCelestialGrid(float sphereRadius, float earthTilt, unsigned orbitBrightness, CelestialGridList& grid) {
    glPushMatrix();
    RotateToCelestialFrame(earthTilt);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glColor4f(0.5f, 0.5f, 1.0f, orbitBrightness / 400.0f);
    CallGridLines(sphereRadius, grid);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glPopMatrix();
}

StarSizes StarSizesFor(float cameraDistance, int viewportWidth, int viewportHeight) {
    StarSizes sizes;
    sizes.sphereRadius = StarSphereRadius(cameraDistance);
    sizes.baseSize = StarBaseSize(viewportWidth, viewportHeight);
    sizes.sizeSlope = StarSizeSlope(sizes.baseSize);
    return sizes;
}

void DrawStars(const Settings& s, const SceneView& view, const World& world, SceneState& scene) {
    StarDrawing& drawing = scene.catalogues.stars;
    const float earthTilt = world.solarSystem.bodies[kEarth].tilt;
    const StarSizes sizes = StarSizesFor(view.camera->cameraDistance, view.rect.width, view.rect.height);

    glDisable(GL_TEXTURE_2D);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    const StarCatalogue* catalogue = world.catalogues.starField.catalogue.load(std::memory_order_acquire);
    const int32_t shown =
        catalogue != nullptr ? ShownCount(s.starcount, s.starmax, static_cast<int32_t>(catalogue->stars.size())) : 0;
    // The band first, on the black sky of the cleared view, so it is drawn
    // without blending (a software rasteriser pays for reading every pixel
    // back); the grid lies over it.
    const bool bandDrawn = catalogue != nullptr && s.enhancedlook &&
                           DrawMilkyWayBand(*catalogue, shown, sizes, drawing, s.texturedir,
                                            scene.bandLeavesOutBlack, earthTilt);
    if (s.celestialgrid) DrawCelestialGrid(sizes.sphereRadius, earthTilt, s.orbitbrightness, drawing.grid);
    if (catalogue != nullptr) {
        DrawCatalogueStars(*catalogue, shown, sizes, view, drawing, scene.queue, scene.frameCounts, bandDrawn,
                           earthTilt);
    }
    glEnable(GL_DEPTH_TEST);
}

void FreeStarDrawing(StarDrawing& drawing) {
    // The display lists belong to the rendering context, which is still current here.
    drawing.glow.Free();
    FreeMilkyWayDrawing(drawing.milkyWay);
    drawing.points.Free();
    drawing.spheres = StarSphereBatch{};
    if (drawing.grid.list != 0) glDeleteLists(drawing.grid.list, 1);
    drawing.grid = CelestialGridList{};
}
