#include "render/map_filters.h"

#include <algorithm>
#include <cstring>

#include "render/textures.h"
#include "orbit/body_table.h"
#include "render/gl_extensions.h"

namespace {

// From GL_EXT_texture_filter_anisotropic, which OpenGL 1.1 headers lack.
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;
constexpr GLenum kMaxTextureMaxAnisotropy = 0x84FF;

// Beyond 4 samples the maps' texel sizes gain nothing seen at planet scale.
constexpr float kWantedAnisotropy = 4;

float DriverAnisotropyLimit() {
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!ExtensionListHas(extensions, "GL_EXT_texture_filter_anisotropic")) return 1;
    GLfloat limit = 1;
    glGetFloatv(kMaxTextureMaxAnisotropy, &limit);
    return limit;
}

void SetFilters(GLuint texture, bool enhanced, GLint minification, float anisotropy) {
    if (texture == 0) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    // A map loaded for the Classic look has no smaller levels: linear only.
    GLint levelOne = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &levelOne);
    if (levelOne == 0) minification = GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, enhanced ? minification : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enhanced ? GL_LINEAR : GL_NEAREST);
    if (anisotropy > 1) glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy, enhanced ? anisotropy : 1);
}

}  // namespace

bool IsSoftwareRenderer(const char* renderer) {
    if (renderer == nullptr) return true;
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "GDI Generic", "SwiftShader"}) {
        if (std::strstr(renderer, name) != nullptr) return true;
    }
    return false;
}

GLenum MipmapMinification(const MapFilterState& m) {
    return m.software ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
}

float ChosenAnisotropy(float driverLimit) { return std::max(1.0f, std::min(kWantedAnisotropy, driverLimit)); }

void ApplyMapFilters(MapFilterState& m, const World& world, bool enhanced) {
    const int look = enhanced ? 1 : 0;
    if (m.appliedLook == look && m.appliedGeneration == world.textures.generation) return;
    if (m.maxAnisotropy == 0) {
        // A software rasteriser pays for every extra sample. Measured on
        // llvmpipe: 4x anisotropic filtering took the default tour from about
        // 400 frames a second to about 10, and blending two mip levels cost a
        // tenth more processor time than taking the nearest one.
        m.software = IsSoftwareRenderer(reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
        m.maxAnisotropy = m.software ? 1 : DriverAnisotropyLimit();
    }
    const GLint minification = static_cast<GLint>(MipmapMinification(m));
    // The drawing that follows finds the map it left bound.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    const float anisotropy = ChosenAnisotropy(m.maxAnisotropy);
    const TextureState& t = world.textures;
    for (const Planet& body : world.solarSystem.bodies) {
        SetFilters(RecordTexture(t, body), enhanced, minification, anisotropy);
        for (int i = 0; i < body.satelliteCount; ++i) {
            SetFilters(RecordTexture(t, body.satellites[i]), enhanced, minification, anisotropy);
        }
    }
    for (GLuint shared : {t.RingTexture, t.AsteroidTexture, t.CometTexture, t.CometTailTexture}) {
        SetFilters(shared, enhanced, minification, anisotropy);
    }
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    m.appliedLook = look;
    m.appliedGeneration = t.generation;
}

void ForgetMapFilters(MapFilterState& m) { m = MapFilterState{}; }
