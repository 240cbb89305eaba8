#include "render/sphere_lists.h"

#include <vector>

#include "gl.h"
#include "render/scene.h"

namespace {
struct SphereList {
    double radius;
    int sides;
    GLuint list;
};

// Every body and moon of the solar system file has a list here; sizes left
// behind when the settings change them only add up until the cap.
constexpr size_t kMostLists = 256;
std::vector<SphereList> sphereLists;

GLuint ListFor(double radius, int sides) {
    for (const SphereList& s : sphereLists) {
        if (s.radius == radius && s.sides == sides) return s.list;
    }
    if (sphereLists.size() >= kMostLists) FreeSphereLists();
    const GLuint list = glGenLists(1);
    if (list == 0) return 0;
    glNewList(list, GL_COMPILE);
    gluSphere(scene.quadric, radius, sides, sides / 2);
    glEndList();
    sphereLists.push_back({radius, sides, list});
    return list;
}
}  // namespace

void DrawQuadricSphere(double radius, int sides) {
    const GLuint list = ListFor(radius, sides);
    if (list != 0) {
        glCallList(list);
    } else {
        gluSphere(scene.quadric, radius, sides, sides / 2);
    }
}

void FreeSphereLists() {
    for (const SphereList& s : sphereLists) glDeleteLists(s.list, 1);
    sphereLists.clear();
}
