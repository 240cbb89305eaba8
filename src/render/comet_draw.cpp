// Comet heads and tails. The tail is a camera-facing quad whose on-screen
// direction and length come from projecting sample points of the true tail.
// Heads of a pixel or more go to GL together as one vertex batch, smaller
// ones as points; heads wholly outside the view are skipped.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <vector>

#include "bodies/comet_tail.h"
#include "bodies/comets.h"
#include "bodies/shown_count.h"
#include "camera/camera.h"
#include "gl.h"
#include "orbit/body_table.h"
#include "render/body_points.h"
#include "render/catalogue_draw.h"
#include "render/comet_tail_feedback.h"
#include "render/frame_counts.h"
#include "render/orbit_line_batch.h"
#include "render/scene.h"
#include "render/screen_scale.h"
#include "render/small_body_batch.h"
#include "render/textures.h"
#include "settings/settings.h"

namespace {

constexpr int kMars = 4;

// Turns the current frame so its xy plane faces the viewer of camera c.
void FaceViewer(const CameraState& c) {
    glRotatef(-c.cameraYaw, 0, 1, 0);
    glRotatef(-c.cameraPitch, 1, 0, 0);
}

void PlaceShownComets(Comet* list, int32_t shown, double orbitClock, double marsOrbit,
                      std::vector<PlacedComet>& placed) {
    placed.clear();
    Comet* comet = list;
    for (int32_t i = 0; i < shown && comet != nullptr; ++i, comet = comet->next) {
        if (!comet->pointsReady.load(std::memory_order_acquire)) continue;
        PlacedComet p{comet, PathSampleAt(*comet, orbitClock), {}, {}};
        PrefetchPathSample(*comet, p.sample);
        placed.push_back(p);
    }
    // Read once every comet's samples are asked for (see PathSampleAt).
    for (PlacedComet& p : placed) {
        PathSamplePosition(*p.record, p.sample, p.position[0], p.position[1], p.position[2]);
        const double* x = p.position;
        const double distance = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
        p.look = CometTailFor(distance, marsOrbit, p.record->eccentricity);
    }
}

// Every shown comet's orbit in grey, alpha orbitbrightness / 200, with its
// clock hand when those are on.
void DrawCometOrbits(const Settings& s, const ScreenScale& scale, CometDrawing& d, SceneState& scene) {
    d.orbits.Begin(&scene.queue, scene.orbitLinesInLayer ? &scene.orbitLineLayer : nullptr);
    const uint8_t alpha = static_cast<uint8_t>(std::lround(std::min(s.orbitbrightness, 200u) / 200.0 * 255));
    const uint8_t rgba[4] = {128, 128, 128, alpha};
    for (const PlacedComet& p : d.placed) {
        d.orbits.AddOrbit(*p.record, scale, rgba);
        if (s.clockhands) d.orbits.AddClockHand(p.position, rgba);
    }
    d.orbits.End();
    scene.frameCounts.orbitLines += d.orbits.Orbits();
    glDepthMask(GL_TRUE);
}

void DrawCometTail(GLuint tailTexture, FrameCounts& counts, const Comet& comet, const CameraState& c,
                   const double position[3], const double tail[3], double length, double grey,
                   FrameChance& chance) {
    float feedback[kTailFeedbackSize];
    const int written = ProjectCometTail(c, position, tail, length, feedback, kTailFeedbackSize);
    glColor3d(grey, grey, grey);
    // A negative count means the buffer overflowed: nothing usable in it.
    const CometTailScreen screen = ScanCometTail(feedback, written > 0 ? written : 0, length);
    if (!(screen.length > 0)) return;
    ++counts.cometTails;

    glPushMatrix();
    glTranslated(position[0], position[1], position[2]);
    FaceViewer(c);
    glBindTexture(GL_TEXTURE_2D, tailTexture);
    const double width = comet.displayRadius * 2.0 * 64.0 / 52.0;
    // A fresh factor each frame makes the tail flicker.
    const double shown = screen.length * CometTailFlicker(chance.Next(), RAND_MAX);
    glRotated(screen.angle, 0, 0, 1);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glEnable(GL_ALPHA_TEST);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2d(0, 1);
    glVertex3d(-shown, -width / 2, 0);
    glTexCoord2d(1, 1);
    glVertex3d(0, -width / 2, 0);
    glTexCoord2d(0, 0);
    glVertex3d(-shown, width / 2, 0);
    glTexCoord2d(1, 0);
    glVertex3d(0, width / 2, 0);
    glEnd();
    glPopMatrix();
}

// Appends values as far as the buffer reaches; remembers an overflow.
struct FeedbackWriter {
    float* values;
    int size;
    int count = 0;
    bool overflow = false;
    void Put(float value) {
        if (count < size) {
            values[count++] = value;
        } else {
            overflow = true;
        }
    }
};

struct Projection {
    GLdouble modelview[16];
    GLdouble projection[16];
    GLint viewport[4];
};

// A point as feedback mode reports it: dropped when clipped by the view
// volume, else a point token and its window x and y.
void PutPoint(FeedbackWriter& out, const Projection& p, double x, double y, double z) {
    double eye[4];
    for (int row = 0; row < 4; ++row) {
        eye[row] = p.modelview[row] * x + p.modelview[4 + row] * y + p.modelview[8 + row] * z + p.modelview[12 + row];
    }
    double clip[4];
    for (int row = 0; row < 4; ++row) {
        clip[row] = p.projection[row] * eye[0] + p.projection[4 + row] * eye[1] + p.projection[8 + row] * eye[2] +
                    p.projection[12 + row] * eye[3];
    }
    const double w = clip[3];
    for (int axis = 0; axis < 3; ++axis) {
        if (!(clip[axis] >= -w && clip[axis] <= w)) return;
    }
    out.Put(GL_POINT_TOKEN);
    out.Put(static_cast<float>(p.viewport[0] + (clip[0] / w + 1) * p.viewport[2] / 2));
    out.Put(static_cast<float>(p.viewport[1] + (clip[1] / w + 1) * p.viewport[3] / 2));
}

void PutMarker(FeedbackWriter& out, float marker) {
    out.Put(GL_PASS_THROUGH_TOKEN);
    out.Put(marker);
}

}  // namespace

int ProjectCometTail(const CameraState& c, const double head[3], const double tail[3], double length, float* values,
                     int size) {
    Projection facing;
    Projection along;
    glPushMatrix();
    glTranslated(head[0], head[1], head[2]);
    glGetDoublev(GL_MODELVIEW_MATRIX, along.modelview);
    glPushMatrix();
    FaceViewer(c);
    glGetDoublev(GL_MODELVIEW_MATRIX, facing.modelview);
    glPopMatrix();
    glPopMatrix();
    glGetDoublev(GL_PROJECTION_MATRIX, along.projection);
    glGetIntegerv(GL_VIEWPORT, along.viewport);
    std::copy(std::begin(along.projection), std::end(along.projection), std::begin(facing.projection));
    std::copy(std::begin(along.viewport), std::end(along.viewport), std::begin(facing.viewport));

    FeedbackWriter out{values, size};
    PutMarker(out, kTailSideMarker);
    PutPoint(out, facing, length / 4, 0, 0);
    PutPoint(out, facing, -length / 4, 0, 0);
    PutMarker(out, kTailSectionMarker);
    for (int i = -1; i <= 9; ++i) {
        PutMarker(out, static_cast<float>(i));
        const double share = i / 10.0;
        PutPoint(out, along, tail[0] * share, tail[1] * share, tail[2] * share);
    }
    return out.overflow ? -1 : out.count;
}

namespace {

// The tail of a comet inside Mars's orbit, pointing away from the Sun.
void DrawTailOf(const TextureState& textures, FrameCounts& counts, const PlacedComet& p, const CameraState& c,
                FrameChance& chance) {
    if (textures.CometTailTexture == 0 || !(p.look.length > 0)) return;
    const double sun[3] = {0, 0, 0};
    double azimuth, elevation, distance;
    ToSpherical(sun, p.position, azimuth, elevation, distance);
    double tail[3];
    FromSpherical(azimuth, elevation, p.look.length, sun, tail);
    glDisable(GL_LIGHTING);
    DrawCometTail(textures.CometTailTexture, counts, *p.record, c, p.position, tail, p.look.length, p.look.grey,
                  chance);
}

// Sorts the head into the geometry or point batch by its size on screen; it
// counts as shown either way, and goes to GL only when it reaches into the view.
void AddHead(FrameCounts& counts, const PlacedComet& p, const CameraState& c, const ScreenScale& scale,
             const double viewer[3], double pointBodyDiameter, CometDrawing& d) {
    const double radius = p.record->displayRadius;
    const double pixelRadius = PixelRadius(scale, p.position, radius);
    const bool asPoint = 2 * pixelRadius < pointBodyDiameter;
    ++(asPoint ? counts.cometPoints : counts.cometBodies);
    if (!BallMayBeSeen(scale.volume, p.position, radius)) return;
    const uint8_t grey = static_cast<uint8_t>(std::lround(std::min(std::max(p.look.grey, 0.0), 1.0) * 255));
    if (asPoint) {
        d.points.Add(p.position, viewer, grey, grey, grey, pixelRadius);
        return;
    }
    double matrix[3][4];
    FacingBodyMatrix(p.position, c.cameraYaw, c.cameraPitch, radius, matrix);
    const double normalMatrix[3][3] = {{matrix[0][0], matrix[0][1], matrix[0][2]},
                                       {matrix[1][0], matrix[1][1], matrix[1][2]},
                                       {matrix[2][0], matrix[2][1], matrix[2][2]}};
    d.heads.Add(matrix, normalMatrix, grey, grey, grey);
}

// The heads of a pixel or more: unlit, opaque, in the comet texture.
void DrawHeads(GLuint headTexture, FrameCounts& counts, SmallBodyBatch& headBatch) {
    glDisable(GL_LIGHTING);
    if (headTexture != 0) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, headTexture);
    } else {
        glDisable(GL_TEXTURE_2D);
    }
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    headBatch.End();
    counts.cometBodiesSent += headBatch.Bodies();
}

// The tails first, then the opaque heads over them, as each comet drew its
// tail and then its head.
void DrawTailsAndHeads(const CameraState& c, const ScreenScale& scale, const double viewer[3], double pointBodyDiameter,
                       const World& world, CometDrawing& drawing, SceneState& scene) {
    for (const PlacedComet& p : drawing.placed) {
        DrawTailOf(world.textures, scene.frameCounts, p, c, drawing.tailChance);
    }
    drawing.points.Clear();
    drawing.heads.Begin(scene.queue);
    for (const PlacedComet& p : drawing.placed) {
        AddHead(scene.frameCounts, p, c, scale, viewer, pointBodyDiameter, drawing);
    }
    DrawHeads(world.textures.CometTexture, scene.frameCounts, drawing.heads);
    // The heads smaller than a pixel, unlit like the drawn ones.
    scene.frameCounts.cometPointsSent += drawing.points.Size();
    drawing.points.Draw(scene.queue);
    glEnable(GL_LIGHTING);
}

}  // namespace

void DrawComets(const Settings& s, const World& world, const CameraState& c, double pointBodyDiameter,
                CatalogueParts parts, SceneState& scene) {
    CometDrawing& drawing = scene.catalogues.comets;
    if (s.solids) {
        glEnable(GL_LIGHTING);
        if (s.textures) {
            glEnable(GL_TEXTURE_2D);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
    }
    glPushMatrix();
    const CometState& comets = world.catalogues.comets;
    Comet* list = comets.list.load(std::memory_order_acquire);
    if (list != nullptr && s.solids) {
        const int32_t shown = ShownCount(s.cometcount, s.cometmax, comets.header.count);
        const ScreenScale scale = CurrentScreenScale();
        double viewer[3];
        ViewerPosition(scale, viewer);
        const bool textured = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
        const double marsOrbit = world.solarSystem.bodies[kMars].orbitRadius;
        const bool orbitLines = s.drawcometorbits && s.orbitbrightness != 0;
        if (parts != CatalogueParts::kBodies) {
            PlaceShownComets(list, shown, world.clocks.orbitClock, marsOrbit, drawing.placed);
            if (orbitLines) {
                DrawCometOrbits(s, scale, drawing, scene);
                if (textured) glEnable(GL_TEXTURE_2D);
            }
        } else if (orbitLines) {
            glDepthMask(GL_TRUE);  // as the lines leave it
        }
        if (parts != CatalogueParts::kOrbitLines) {
            DrawTailsAndHeads(c, scale, viewer, pointBodyDiameter, world, drawing, scene);
        }
    }
    glPopMatrix();
    glDisable(GL_TEXTURE_2D);
}
