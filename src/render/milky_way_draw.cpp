#include "render/milky_way_draw.h"

#include <cmath>
#include <utility>

#include "data/texture_image.h"
#include "debug_log.h"
#include "gl.h"
#include "render/milky_way_mesh.h"
#include "render/textures.h"

namespace {

// The band's brightest texels, at full strength, against the catalogue
// glow's peak of 0.2: a faint light behind the stars, as from a dark site.
constexpr float kBrightness = 0.55f;

GLenum ModeOf(BandPrimitive primitive) {
    switch (primitive) {
        case BandPrimitive::TriangleStrip: return GL_TRIANGLE_STRIP;
        case BandPrimitive::TriangleFan: return GL_TRIANGLE_FAN;
        default: return GL_QUAD_STRIP;
    }
}

unsigned CompileMesh(const BandMesh& mesh) {
    const unsigned list = glGenLists(1);
    if (list == 0) return 0;
    glNewList(list, GL_COMPILE);
    for (const BandMesh::Run& run : mesh.runs) {
        glBegin(ModeOf(run.primitive));
        for (int i = run.first; i < run.first + run.count; ++i) {
            const BandVertex& v = mesh.vertices[static_cast<size_t>(i)];
            glTexCoord2d(v.s, v.t);
            glVertex3d(v.x, v.y, v.z);
        }
        glEnd();
    }
    glEndList();
    return list;
}

TextureImage ReadBandImage(const char* textureDir) {
    return ReadTextureImage(TexturePath(textureDir, "milkyway.bmp").c_str(), false);
}

// Seen magnified on the star sphere: linear, no smaller levels. The texels
// are scaled to the band's brightness here rather than by the vertex colour
// as it is drawn: the same picture to within a level of rounding, and a
// software rasteriser then reads only the map for each of the band's pixels
// (at full scale on llvmpipe, 0.6 to 0.9 ms of the band's 5 ms a frame).
GLuint UploadBand(TextureImage image, float level) {
    const size_t values = static_cast<size_t>(image.width) * image.height * image.components;
    uint8_t* texel = image.pixels.get();
    for (size_t i = 0; i < values; ++i) texel[i] = static_cast<uint8_t>(std::lround(texel[i] * level));
    return UploadTexture(std::move(image), GL_LINEAR, GL_LINEAR, GL_REPEAT, 0);
}

// The map's texture and the sphere's list; the black parts of the map
// looked for before the image goes to GL.
void LoadBand(MilkyWayState& m, const char* textureDir, bool leaveOutBlack, float level) {
    TextureImage image = ReadBandImage(textureDir);
    if (!image.pixels) {
        DebugLog("No Milky Way map: the sky keeps the catalogue's glow.\n");
        return;
    }
    const std::vector<uint8_t> black =
        leaveOutBlack ? BlackSubcells(image.pixels.get(), image.width, image.height, image.components)
                      : std::vector<uint8_t>{};
    m.map = UploadBand(std::move(image), level);
    m.level = level;
    if (m.map != 0) m.list = CompileMesh(BuildBandMesh(black));
}

// The map made again at another brightness; kept as it is when the file can
// no longer be read.
void RescaleBand(MilkyWayState& m, const char* textureDir, float level) {
    m.level = level;
    TextureImage image = ReadBandImage(textureDir);
    if (!image.pixels) {
        DebugLog("The Milky Way map can no longer be read: the band keeps its brightness.\n");
        return;
    }
    const GLuint made = UploadBand(std::move(image), level);
    if (made == 0) return;
    glDeleteTextures(1, &m.map);
    m.map = made;
}

}  // namespace

bool DrawMilkyWay(MilkyWayState& m, float strength, const char* textureDir, bool leaveOutBlack) {
    const float level = strength > 0 ? kBrightness * strength : 0;
    if (m.map == 0 && !m.mapTried) {
        m.mapTried = true;
        LoadBand(m, textureDir, leaveOutBlack, level);
    }
    if (m.map == 0) return false;
    if (!(strength > 0)) return true;
    if (m.list == 0) return true;
    if (level != m.level) RescaleBand(m, textureDir, level);
    // On a software rasteriser the band costs what its textured pixels cost
    // (Mesa's llvmpipe, two threads, the band filling a 1024x768 view: about
    // 5 ms a frame; 3.2 ms with nearest filtering, 2.1 ms untextured), not
    // its vertices or the shape of its mesh. llvmpipe's linear rasteriser
    // does not help: it takes only screen-aligned rectangles while no depth
    // buffer is bound, and over a rotated map it was slower than this drawing.
    // The viewer is inside the sphere, so no face is culled.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_TEXTURE_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m.map);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    glCallList(m.list);
    glPopAttrib();
    return true;
}

void FreeMilkyWayDrawing(MilkyWayState& m) {
    if (m.map != 0) glDeleteTextures(1, &m.map);
    if (m.list != 0) glDeleteLists(m.list, 1);
    m = MilkyWayState{};
}
