#pragma once
// Drawing of the three catalogues: the star field with the celestial grid in
// the camera's rotation only, the asteroids and the comets in the full camera
// transform. Each reads the published catalogue and the view it draws into,
// and keeps its batches and lists in the drawing state it is handed; what
// they send to GL is noted in the frame's drawing queue.
#include "bodies/asteroids.h"
#include "bodies/comets.h"
#include "bodies/stars.h"
#include "camera/camera.h"
#include "render/catalogue_drawing.h"
#include "render/scene_views.h"
#include "render/scene.h"
#include "render/world.h"

struct Settings;

// Star sizes for one view: R, b and k.
struct StarSizes {
    float sphereRadius = 0;
    float baseSize = 0;
    float sizeSlope = 0;
};
StarSizes StarSizesFor(float cameraDistance, int viewportWidth, int viewportHeight);

void DrawStars(const Settings& s, const SceneView& view, const World& world, SceneState& scene);
// The grid on the star sphere of the given radius, its alpha from the orbit
// brightness setting.
void DrawCelestialGrid(float sphereRadius, float earthTilt, unsigned orbitBrightness, CelestialGridList& grid);

// What a catalogue's drawing draws: its orbit lines, its bodies, or both,
// the lines first. Drawn apart, the bodies are where the same frame's
// drawing of the orbit lines placed them, and are drawn in the GL state
// those lines would have left.
enum class CatalogueParts { kOrbitLines, kBodies, kBoth };

// The asteroids at the settings of the frame being drawn; those smaller on
// screen than pointBodyDiameter pixels as points.
void DrawAsteroids(const Settings& s, const World& world, double pointBodyDiameter, CatalogueParts parts,
                   SceneState& scene);

// The comets as camera c sees them, their heads as points as for the
// asteroids.
void DrawComets(const Settings& s, const World& world, const CameraState& c, double pointBodyDiameter,
                CatalogueParts parts, SceneState& scene);
// Projects the sample geometry of a tail (side points, then the points -1..9
// tenths along it) through the current matrices and viewport, turned to face
// camera c, writing into `values` what GL_2D feedback mode would:
// pass-through markers, and a point token with window x and y for each point
// inside the view. Returns the number of values written, or -1 when `size` is
// too small. The projection is done here rather than in feedback mode because
// Mesa leaks memory on every switch of the render mode (about half a kilobyte
// per comet and frame).
int ProjectCometTail(const CameraState& c, const double head[3], const double tail[3], double tailLength,
                     float* values, int size);

// Gives back the display lists of the stars (glow and points); with the
// rendering context current, before it is released.
void FreeStarDrawing(StarDrawing& drawing);
