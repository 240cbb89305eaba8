#include "render/atmosphere.h"

#include <algorithm>
#include <cmath>

#include "render/textures.h"
#include "debug_log.h"
#include "gl.h"
#include "render/blend_layer.h"
#include "orbit/body_table.h"
#include "render/scene.h"
#include "render/sphere_lists.h"

namespace {

constexpr int kVenus = 2, kMars = 4;  // the body table names only the bodies it needs
constexpr int kLimbSegments = 64;
// The glow reaches a little inside the limb (over the disc's edge) and
// fades out above it; never thinner than this many pixels.
constexpr double kInside = 0.35;  // of the thickness
constexpr double kMinThicknessPixels = 1.5;
// The clouds float this far above the drawn surface and drift eastwards
// against it by this share of a turn a day, about what the mid-latitude
// westerlies carry them.
constexpr double kCloudHeight = 1.012;
constexpr double kCloudTurnsPerDay = 0.04;

void ToEye(const double m[16], double x, double y, double z, double out[3]) {
    out[0] = m[0] * x + m[4] * y + m[8] * z + m[12];
    out[1] = m[1] * x + m[5] * y + m[9] * z + m[13];
    out[2] = m[2] * x + m[6] * y + m[10] * z + m[14];
}

}  // namespace

AtmosphereLook AtmosphereOf(int bodyIndex) {
    switch (bodyIndex) {
        case kVenus: return {1.0f, 0.88f, 0.62f, 0.06f};
        case kEarth: return {0.42f, 0.64f, 1.0f, 0.05f};
        case kMars: return {1.0f, 0.62f, 0.42f, 0.03f};
        case kJupiter: return {1.0f, 0.9f, 0.76f, 0.03f};
        case kSaturn: return {1.0f, 0.92f, 0.7f, 0.03f};
        case kUranus: return {0.62f, 0.92f, 1.0f, 0.04f};
        case kNeptune: return {0.42f, 0.6f, 1.0f, 0.04f};
        default: return {0, 0, 0, 0};
    }
}

float LimbBrightness(double limbX, double limbY, const double sun[3]) {
    const double length = std::hypot(limbX, limbY);
    if (!(length > 0)) return 0;
    // How far the limb point's normal faces the Sun: the lit limb 1, the
    // night limb -1; a Sun behind or before the body lights the limb evenly.
    const double facing = (limbX * sun[0] + limbY * sun[1]) / length;
    const double lit = std::clamp(0.5 + 0.5 * facing, 0.0, 1.0);
    return static_cast<float>(0.08 + 0.92 * lit * lit);
}

void NoteCameraForAtmospheres(AtmosphereState& a) { glGetDoublev(GL_MODELVIEW_MATRIX, a.camera); }

namespace {

// The glow around a sphere of `radius` whose centre is at `centre` in eye
// space, with the modelview in a frame centred on it.
void DrawLimbGlowAround(const double camera[16], const AtmosphereLook& look, const double centre[3], double radius,
                        double pixelsPerUnit) {
    double sunEye[3];
    ToEye(camera, 0, 0, 0, sunEye);
    const double distance = std::sqrt(centre[0] * centre[0] + centre[1] * centre[1] + centre[2] * centre[2]);
    if (!(-centre[2] > radius) || !(distance > radius * 1.01)) return;  // behind the eye, or the eye inside it
    double sun[3] = {sunEye[0] - centre[0], sunEye[1] - centre[1], sunEye[2] - centre[2]};
    const double sunLength = std::sqrt(sun[0] * sun[0] + sun[1] * sun[1] + sun[2] * sun[2]);
    if (!(sunLength > 0)) return;
    for (double& c : sun) c /= sunLength;

    // The silhouette circle: where the lines from the eye graze the sphere.
    // Drawn a little nearer the eye, scaled to keep its size on screen, so
    // the body's own near side does not hide the part over the disc's edge.
    const double silhouette = radius * std::sqrt(1 - (radius / distance) * (radius / distance));
    const double back = radius * radius / distance;  // silhouette plane's offset from the centre
    const double pull = 0.45 * radius;
    const double along = (distance - back - pull) / distance;  // eye to the drawn plane, as a share
    const double scale = (distance - back - pull) / (distance - back);
    // A body a pixel or two across, or out of view, has no limb to see.
    if (!LayerWorthDrawing(radius * (1 + look.thickness) * 1.1, pixelsPerUnit, 1.5)) return;
    const double thicknessPixels = look.thickness * silhouette * pixelsPerUnit / distance;
    const double thickness =
        look.thickness * std::max(1.0, kMinThicknessPixels / std::max(thicknessPixels, 1e-9));
    const double inner = silhouette * (1 - kInside * thickness) * scale;
    const double edge = silhouette * scale;
    const double outer = silhouette * (1 + thickness) * scale;
    const double px = centre[0] * along, py = centre[1] * along, pz = centre[2] * along;
    // The plane is perpendicular to the line of sight only to first order;
    // for the thin band that is not visible.

    BeginBlendLayer(GL_SRC_ALPHA, GL_ONE);  // light adds to what is behind
    glPushMatrix();
    glLoadIdentity();
    // Two bands: from inside the limb up to it, rising; from it outwards, fading.
    for (int band = 0; band < 2; ++band) {
        const double r0 = band == 0 ? inner : edge, r1 = band == 0 ? edge : outer;
        const float a0 = band == 0 ? 0.0f : 0.85f, a1 = band == 0 ? 0.85f : 0.0f;
        glBegin(GL_QUAD_STRIP);
        for (int i = 0; i <= kLimbSegments; ++i) {
            const double angle = 2 * 3.14159265358979 * i / kLimbSegments;
            const double cx = std::cos(angle), cy = std::sin(angle);
            const float lit = LimbBrightness(cx, cy, sun);
            glColor4f(look.red, look.green, look.blue, a0 * lit);
            glVertex3d(px + cx * r0, py + cy * r0, pz);
            glColor4f(look.red, look.green, look.blue, a1 * lit);
            glVertex3d(px + cx * r1, py + cy * r1, pz);
        }
        glEnd();
    }
    glPopMatrix();
    EndBlendLayer();
}

}  // namespace

void DrawLimbGlow(const AtmosphereState& a, const Planet& body, int index, double pixelsPerUnit) {
    const AtmosphereLook look = AtmosphereOf(index);
    if (!(look.thickness > 0)) return;
    double centre[3];
    ToEye(a.camera, body.posX, body.posY, body.posZ, centre);
    DrawLimbGlowAround(a.camera, look, centre, body.displayRadius, pixelsPerUnit);
}

AtmosphereLook MoonAtmosphereOf(const std::string& name) {
    // Titan's haze, orange, a tenth of its radius deep.
    if (name == "Titan") return {1.0f, 0.7f, 0.36f, 0.08f};
    return {0, 0, 0, 0};
}

void DrawMoonLimbGlow(const AtmosphereState& a, const Satellite& moon, double pixelsPerUnit) {
    const AtmosphereLook look = MoonAtmosphereOf(moon.name);
    if (!(look.thickness > 0)) return;
    double model[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    const double centre[3] = {model[12], model[13], model[14]};
    DrawLimbGlowAround(a.camera, look, centre, moon.displayRadius, pixelsPerUnit);
}

void DrawEarthClouds(AtmosphereState& a, GLenum minification, double earthRadius, int sides, double days,
                     double pixelsPerUnit, GLUquadric* quadric, SphereLists& spheres, const char* textureDir) {
    // Clouds on an Earth a few pixels across are a grey haze at most.
    if (!LayerWorthDrawing(earthRadius * kCloudHeight, pixelsPerUnit, 3)) return;
    if (a.clouds == 0 && !a.cloudsTried) {
        a.cloudsTried = true;
        // One grey intensity, so alpha is brightness: clear sky is clear.
        a.clouds = GreyTextureLoad(TexturePath(textureDir, "clouds.bmp"), minification, GL_LINEAR, GL_REPEAT);
        if (a.clouds == 0) DebugLog("No cloud map: the Earth is drawn without clouds.\n");
    }
    if (a.clouds == 0) return;
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, a.clouds);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_ALPHA_TEST);
    glDepthMask(GL_FALSE);
    glColor4f(1, 1, 1, 1);
    glPushMatrix();
    // The sphere's frame has its poles on z: the drift turns about them.
    glRotated(std::fmod(days * kCloudTurnsPerDay, 1.0) * 360, 0, 0, 1);
    spheres.Draw(quadric, earthRadius * kCloudHeight, sides);
    glPopMatrix();
    glPopAttrib();
}

void FreeAtmospheres(AtmosphereState& a) {
    if (a.clouds != 0) glDeleteTextures(1, &a.clouds);
    a = AtmosphereState{};
}
