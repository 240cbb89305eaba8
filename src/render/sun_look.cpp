#include "render/sun_look.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "gl.h"
#include "orbit/body_table.h"
#include "render/blend_layer.h"
#include "render/scene.h"

namespace {

// The glow's square reaches this many solar radii from the centre.
constexpr double kGlowExtent = 6;
// A Sun a few pixels across keeps a glow this many pixels wide.
constexpr double kMinGlowHalfPixels = 26;
constexpr int kGlowTexels = 128;
constexpr int kGlowSides = 24;
constexpr double kPi = 3.14159265358979;

// Eddington-like limb darkening, I = 1 - u (1 - mu): the centre at full
// brightness, the limb at what the ambient term gives, redder than the centre.
// Global ambient (0.2) is added to the light's ambient by OpenGL.
const GLfloat kSunAmbient[4] = {0.26f, 0.13f, 0.02f, 1};
const GLfloat kSunDiffuse[4] = {0.54f, 0.67f, 0.78f, 1};
const GLfloat kNoSpecular[4] = {0, 0, 0, 1};
const GLfloat kGlowColour[4] = {1.0f, 0.78f, 0.5f, 1};

// Brightness of the glow at rho solar radii from the centre: a bright inner
// corona falling off quickly, a long faint halo, and nothing at the square's edge.
float GlowAt(double rho) {
    rho = std::max(rho, 1.0);
    const double inner = 0.75 * std::exp(-(rho - 1) * 2.4);
    const double halo = 0.28 / (rho * rho);
    const double edge = std::max(0.0, 1 - (rho - 1) / (kGlowExtent - 1));
    return static_cast<float>(std::min(1.0, (inner + halo) * edge * edge));
}

GLuint MakeGlowTexture() {
    std::vector<GLubyte> alpha(kGlowTexels * kGlowTexels);
    for (int y = 0; y < kGlowTexels; ++y) {
        for (int x = 0; x < kGlowTexels; ++x) {
            const double u = (x + 0.5) / kGlowTexels * 2 - 1, v = (y + 0.5) / kGlowTexels * 2 - 1;
            const double rho = std::sqrt(u * u + v * v) * kGlowExtent;
            alpha[y * kGlowTexels + x] = static_cast<GLubyte>(std::lround(255 * GlowAt(rho)));
        }
    }
    GLuint glowTexture = 0;
    glGenTextures(1, &glowTexture);
    glBindTexture(GL_TEXTURE_2D, glowTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, kGlowTexels, kGlowTexels, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
    return glowTexture;
}

}  // namespace

double PixelsPerUnit(const ViewRect& rect) {
    return std::max(1, rect.height) / 2.0 / std::tan(22.5 * kPi / 180);
}

double SunGlowHalfSize(double radius, double distance, double pixelsPerUnit) {
    const double fromRadius = kGlowExtent * radius;
    const double fromPixels = kMinGlowHalfPixels * distance / pixelsPerUnit;
    return std::max(fromRadius, fromPixels);
}

void LightSunFromWithin() {
    glLightfv(GL_LIGHT0, GL_AMBIENT, kSunAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, kSunDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, kNoSpecular);
}

void RestoreSceneLight(const SceneState& scene) {
    glLightfv(GL_LIGHT0, GL_AMBIENT, scene.lightAmbient);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, scene.lightDiffuse);
    glLightfv(GL_LIGHT0, GL_SPECULAR, scene.lightSpecular);
}

void DrawSunGlow(SceneState& scene, const SceneView& view, const Planet& sun) {
    GLuint& glowTexture = scene.look.sunGlow;
    GLdouble model[16];
    glGetDoublev(GL_MODELVIEW_MATRIX, model);
    // The Sun's centre in eye space; nothing to draw once it is behind the eye.
    const double ex = model[0] * sun.posX + model[4] * sun.posY + model[8] * sun.posZ + model[12];
    const double ey = model[1] * sun.posX + model[5] * sun.posY + model[9] * sun.posZ + model[13];
    const double ez = model[2] * sun.posX + model[6] * sun.posY + model[10] * sun.posZ + model[14];
    const double distance = -ez;
    if (!(distance > scene.nearPlane)) return;
    const double half = SunGlowHalfSize(sun.displayRadius, distance, PixelsPerUnit(view.rect));

    if (glowTexture == 0) glowTexture = MakeGlowTexture();
    // Light adds to what is behind; a planet in front of the Sun hides it.
    BeginBlendLayer(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, glowTexture);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glColor4fv(kGlowColour);
    glPushMatrix();
    glLoadIdentity();
    // Facing the eye, through the Sun's centre: its near half hides the glow's
    // middle. A polygon round the glow's circle rather than its square: the
    // square's corners are clear, and a software rasteriser pays for them.
    glBegin(GL_TRIANGLE_FAN);
    glTexCoord2f(0.5f, 0.5f);
    glVertex3d(ex, ey, ez);
    const double reach = 1 / std::cos(kPi / kGlowSides);  // the polygon's edges touch the circle
    for (int i = 0; i <= kGlowSides; ++i) {
        const double angle = 2 * kPi * i / kGlowSides;
        const double c = std::cos(angle) * reach, s = std::sin(angle) * reach;
        glTexCoord2d(0.5 + 0.5 * c, 0.5 + 0.5 * s);
        glVertex3d(ex + half * c, ey + half * s, ez);
    }
    glEnd();
    glPopMatrix();
    EndBlendLayer();
}

void FreeSunGlow(GLuint& glowTexture) {
    if (glowTexture != 0) glDeleteTextures(1, &glowTexture);
    glowTexture = 0;
}
