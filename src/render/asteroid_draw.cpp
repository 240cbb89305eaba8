// Asteroids: small coloured ellipsoids tumbling along their sampled orbits.
// Those smaller than a pixel on screen, most of a full catalogue, are drawn
// together as points of their colour, the others together as one batch of
// ellipsoids; bodies wholly outside the view are skipped, and orbit lines are
// gathered and drawn in one call.
#include <algorithm>
#include <cmath>
#include <vector>

#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "gl.h"
#include "render/body_points.h"
#include "render/catalogue_draw.h"
#include "render/frame_counts.h"
#include "render/orbit_line_batch.h"
#include "render/scene.h"
#include "render/screen_scale.h"
#include "render/small_body_batch.h"
#include "render/textures.h"
#include "settings/settings.h"

namespace {

// Every body's samples are found and asked for before any is read (see PathSampleAt).
void PlaceShownAsteroids(Asteroid* list, int32_t shown, double orbitClock, std::vector<PlacedAsteroid>& placed) {
    placed.clear();
    Asteroid* a = list;
    for (int32_t i = 0; i < shown && a != nullptr; ++i, a = a->next) {
        if (!a->pointsReady.load(std::memory_order_acquire)) continue;
        PlacedAsteroid p{a, i, PathSampleAt(*a, orbitClock), {}};
        PrefetchPathSample(*a, p.sample);
        placed.push_back(p);
    }
    for (PlacedAsteroid& p : placed) {
        PathSamplePosition(*p.record, p.sample, p.position[0], p.position[1], p.position[2]);
    }
}

// The radius of the asteroid's longest axis, scene units.
double LargestRadius(const Asteroid& a) {
    return a.displayRadius * std::max({a.shapeX, a.shapeY, a.shapeZ}) / 100.0;
}

void GatherOrbitLines(const ScreenScale& scale, uint32_t orbitBrightness, AsteroidDrawing& d, SceneState& scene) {
    // Depth writes and texturing stay off: with orbit lines shown the bodies
    // are drawn plain and without depth writes.
    d.orbits.Begin(&scene.queue, scene.orbitLinesInLayer ? &scene.orbitLineLayer : nullptr);
    const uint8_t alpha = static_cast<uint8_t>(std::lround(std::min(orbitBrightness, 400u) / 400.0 * 255));
    for (const PlacedAsteroid& p : d.placed) {
        const Asteroid& a = *p.record;
        const uint8_t rgba[4] = {a.red, a.green, a.blue, alpha};
        d.orbits.AddOrbit(a, scale, rgba);
        d.orbits.AddClockHand(p.position, rgba);
    }
    d.orbits.End();
    scene.frameCounts.orbitLines += d.orbits.Orbits();
}

// Each asteroid at p as its ellipsoid, spinning like a body with a rotation
// period of 0.25, offset by its index.
SmallBodyPlacement AsteroidPlacement(const Asteroid& a, int index, const double p[3], double rotationClock) {
    const double shape[3] = {a.shapeX / 100.0, a.shapeY / 100.0, a.shapeZ / 100.0};
    SmallBodyPlacement placement{};
    for (int k = 0; k < 3; ++k) {
        placement.position[k] = p[k];
        placement.spinAxis[k] = shape[k];
        placement.scale[k] = shape[k] * a.displayRadius;
    }
    placement.spinDegrees = rotationClock / 0.25 * 24 + index;
    return placement;
}

// Bodies of a pixel or more go to the geometry batch, smaller ones to the
// point batch; both are drawn once every asteroid is placed. Every shown body
// is counted as geometry or point, but only those whose bounding sphere
// reaches into the view are sent to GL: the others could not light a pixel.
void DrawAsteroidBodies(const ScreenScale& scale, double rotationClock, double pointBodyDiameter,
                        AsteroidDrawing& d, SceneState& scene) {
    double viewer[3];
    ViewerPosition(scale, viewer);
    d.points.Clear();
    d.bodies.Begin(scene.queue);
    for (const PlacedAsteroid& p : d.placed) {
        const Asteroid& a = *p.record;
        const double radius = LargestRadius(a);
        const double pixelRadius = PixelRadius(scale, p.position, radius);
        const bool asPoint = 2 * pixelRadius < pointBodyDiameter;
        ++(asPoint ? scene.frameCounts.asteroidPoints : scene.frameCounts.asteroidBodies);
        if (!BallMayBeSeen(scale.volume, p.position, radius)) continue;
        if (asPoint) {
            d.points.Add(p.position, viewer, a.red, a.green, a.blue, pixelRadius);
        } else {
            d.bodies.Add(AsteroidPlacement(a, p.index, p.position, rotationClock), a.red, a.green, a.blue);
        }
    }
    d.bodies.End();
    scene.frameCounts.asteroidBodiesSent += d.bodies.Bodies();
    scene.frameCounts.asteroidPointsSent += d.points.Size();
    const bool textured = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
    d.points.Draw(scene.queue);
    if (textured) glEnable(GL_TEXTURE_2D);
}

}  // namespace

void DrawAsteroids(const Settings& s, const World& world, double pointBodyDiameter, CatalogueParts parts,
                   SceneState& scene) {
    AsteroidDrawing& drawing = scene.catalogues.asteroids;
    if (s.solids) {
        glEnable(GL_LIGHTING);
        const GLfloat noSpecular[4] = {0, 0, 0, 0};
        glLightfv(GL_LIGHT0, GL_SPECULAR, noSpecular);
        if (s.textures && world.textures.AsteroidTexture != 0) {
            glEnable(GL_TEXTURE_2D);
            glBindTexture(GL_TEXTURE_2D, world.textures.AsteroidTexture);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
    }
    const AsteroidState& asteroids = world.catalogues.asteroids;
    Asteroid* list = asteroids.list.load(std::memory_order_acquire);
    if (list != nullptr && s.solids) {
        const int32_t shown = ShownCount(s.asteroidcount, s.asteroidmax, asteroids.header.count);
        const ScreenScale scale = CurrentScreenScale();
        const bool orbitLines = s.drawasteroidorbits && s.orbitbrightness > 0;
        if (parts != CatalogueParts::kBodies) {
            PlaceShownAsteroids(list, shown, world.clocks.orbitClock, drawing.placed);
            if (orbitLines) GatherOrbitLines(scale, s.orbitbrightness, drawing, scene);
        } else if (orbitLines) {
            // Untextured and without depth writes, as the lines leave it.
            glDisable(GL_TEXTURE_2D);
            glDepthMask(GL_FALSE);
        }
        if (parts != CatalogueParts::kOrbitLines) {
            DrawAsteroidBodies(scale, world.clocks.rotationClock, pointBodyDiameter, drawing, scene);
        }
    }
    glDisable(GL_TEXTURE_2D);
}
