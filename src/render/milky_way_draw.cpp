#include "render/milky_way_draw.h"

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

// The map's texture and the sphere's list; the black parts of the map
// looked for before the image goes to GL.
void LoadBand(MilkyWayState& m, const char* textureDir, bool leaveOutBlack) {
    TextureImage image = ReadTextureImage(TexturePath(textureDir, "milkyway.bmp").c_str(), false);
    if (!image.pixels) {
        DebugLog("No Milky Way map: the sky keeps the catalogue's glow.\n");
        return;
    }
    const std::vector<uint8_t> black =
        leaveOutBlack ? BlackSubcells(image.pixels.get(), image.width, image.height, image.components)
                      : std::vector<uint8_t>{};
    // Seen magnified on the star sphere: linear, no smaller levels.
    m.map = UploadTexture(std::move(image), GL_LINEAR, GL_LINEAR, GL_REPEAT, 0);
    if (m.map != 0) m.list = CompileMesh(BuildBandMesh(black));
}

}  // namespace

bool DrawMilkyWay(MilkyWayState& m, float strength, const char* textureDir, bool leaveOutBlack) {
    if (m.map == 0 && !m.mapTried) {
        m.mapTried = true;
        LoadBand(m, textureDir, leaveOutBlack);
    }
    if (m.map == 0) return false;
    if (!(strength > 0)) return true;
    if (m.list == 0) return true;
    // On a software rasteriser the band costs what its textured pixels cost
    // (Mesa's llvmpipe, two threads, the band filling a 1024x768 view: about
    // 5 ms a frame; 3.2 ms with nearest filtering, 2.1 ms untextured), not
    // its vertices or the shape of its mesh. llvmpipe's linear rasteriser
    // does not help: it takes only screen-aligned rectangles while no depth
    // buffer is bound, and over a rotated map it was slower than this drawing.
    // The viewer is inside the sphere, so no face is culled.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, m.map);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    const float level = kBrightness * strength;
    glColor3f(level, level, level);
    glCallList(m.list);
    glPopAttrib();
    return true;
}

void FreeMilkyWayDrawing(MilkyWayState& m) {
    if (m.map != 0) glDeleteTextures(1, &m.map);
    if (m.list != 0) glDeleteLists(m.list, 1);
    m = MilkyWayState{};
}
