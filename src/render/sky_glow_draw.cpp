#include "render/sky_glow_draw.h"

#include <vector>

#include "gl.h"

namespace {

// The compiled glow and what it was compiled from.
struct GlowList {
    unsigned list = 0;
    const SkyGlow* glow = nullptr;
    float strength = 0;
} glowList;

void CompileGlow(const SkyGlow& glow, float strength) {
    if (glowList.list == 0) glowList.list = glGenLists(1);
    if (glowList.list == 0) return;
    std::vector<float> colors(glow.colors);
    for (float& c : colors) c *= strength;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, glow.vertices.data());
    glColorPointer(3, GL_FLOAT, 0, colors.data());
    // The list holds the vertices the draw reads now.
    glNewList(glowList.list, GL_COMPILE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(glow.triangles.size()), GL_UNSIGNED_INT,
                   glow.triangles.data());
    glEndList();
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glowList.glow = &glow;
    glowList.strength = strength;
}

}  // namespace

void DrawSkyGlow(const SkyGlow& glow, float strength) {
    if (!(strength > 0) || glow.triangles.empty()) return;
    if (glowList.list == 0 || glowList.glow != &glow || glowList.strength != strength) CompileGlow(glow, strength);
    if (glowList.list == 0) return;
    // Light adds to the black sky and to the grid; the viewer is inside the
    // sphere, so no face is culled.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glCallList(glowList.list);
    glPopAttrib();
}

void FreeSkyGlowDrawing() {
    if (glowList.list != 0) glDeleteLists(glowList.list, 1);
    glowList = GlowList{};
}
