#include "render/sphere_lists.h"

#include <cstddef>

#include "render/view_volume.h"

namespace {
// Every body and moon of the solar system file has a list here; sizes left
// behind when the settings change them only add up until the cap.
constexpr std::size_t kMostLists = 256;
}  // namespace

GLuint SphereLists::ListFor(GLUquadric* quadric, double radius, int sides) {
    for (const List& s : lists_) {
        if (s.radius == radius && s.sides == sides) return s.list;
    }
    if (lists_.size() >= kMostLists) Free();
    const GLuint list = glGenLists(1);
    if (list == 0) return 0;
    glNewList(list, GL_COMPILE);
    gluSphere(quadric, radius, sides, sides / 2);
    glEndList();
    lists_.push_back({radius, sides, list});
    return list;
}

void SphereLists::Draw(GLUquadric* quadric, double radius, int sides) {
    if (!OriginBallMayBeSeen(radius)) return;
    const GLuint list = ListFor(quadric, radius, sides);
    if (list != 0) {
        glCallList(list);
    } else {
        gluSphere(quadric, radius, sides, sides / 2);
    }
}

void SphereLists::Free() {
    for (const List& s : lists_) glDeleteLists(s.list, 1);
    lists_.clear();
}
