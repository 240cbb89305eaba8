#pragma once
// The planets and moons as the scene's quadric draws them (smooth normals,
// texture coordinates), each size compiled once into a display list. Through
// GLU's immediate mode every sphere cost the driver a fresh vertex buffer
// each frame, about a tenth of a small frame's time; a list is built once and
// replays the same vertices in the same order.
#include <vector>

#include "gl.h"

class SphereLists {
public:
    // gluSphere(quadric, radius, sides, sides / 2), from a list compiled with
    // the quadric the first time the size is drawn. A sphere wholly outside
    // the view is not sent: a software renderer would light and transform
    // its thousand-odd vertices only to clip them all (a tour's moons and
    // planets are mostly out of view while the camera is near one of them).
    void Draw(GLUquadric* quadric, double radius, int sides);
    // With the rendering context current, before it is released.
    void Free();

private:
    struct List {
        double radius;
        int sides;
        GLuint list;
    };
    GLuint ListFor(GLUquadric* quadric, double radius, int sides);
    std::vector<List> lists_;
};
