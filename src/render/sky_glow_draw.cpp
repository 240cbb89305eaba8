#include "render/sky_glow_draw.h"

#include <vector>

#include "gl.h"

void SkyGlowList::Compile(const SkyGlow& glow, float strength) {
    if (list_ == 0) list_ = glGenLists(1);
    if (list_ == 0) return;
    std::vector<float> colors(glow.colors);
    for (float& c : colors) c *= strength;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, 0, glow.vertices.data());
    glColorPointer(3, GL_FLOAT, 0, colors.data());
    // The list holds the vertices the draw reads now.
    glNewList(list_, GL_COMPILE);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(glow.triangles.size()), GL_UNSIGNED_INT,
                   glow.triangles.data());
    glEndList();
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glow_ = &glow;
    strength_ = strength;
}

void SkyGlowList::Draw(const SkyGlow& glow, float strength) {
    if (!(strength > 0) || glow.triangles.empty()) return;
    if (list_ == 0 || glow_ != &glow || strength_ != strength) Compile(glow, strength);
    if (list_ == 0) return;
    // Light adds to the black sky and to the grid; the viewer is inside the
    // sphere, so no face is culled.
    glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE);
    glCallList(list_);
    glPopAttrib();
}

void SkyGlowList::Free() {
    if (list_ != 0) glDeleteLists(list_, 1);
    *this = SkyGlowList{};
}
