#pragma once
// Small bodies drawn as geometry (asteroids and comet heads of a pixel or more
// on screen), gathered over a frame into one vertex array instead of a matrix
// push and a display-list call each: thousands of separate draws cost far more
// in GL state work than their few triangles. Each body is the unit 8 x 4
// sphere the shared quadric draws (same vertices, normals and texture
// coordinates), moved here on the processor by the body's own transform.
#include <cstdint>
#include <vector>

#include "render/drawing_queue.h"

struct SmallBodyVertex {
    float position[3];
    float normal[3];
    float texCoord[2];
    uint8_t color[4];
};

// Where one body goes: glTranslate(position), glRotate(-90, 1, 0, 0),
// glRotate(spinDegrees, spinAxis), glScale(scale), as its display-list
// drawing would apply them.
struct SmallBodyPlacement {
    double position[3];
    double spinDegrees;
    double spinAxis[3];
    double scale[3];
};

// The 4 x 3 matrix (rows of rotation-and-scale, then translation in the last
// column) of a placement, and the matrix that carries the unit sphere's
// normals to the body's surface normals before normalising (the cofactors of
// the linear part: its inverse transpose up to a factor, defined even for a
// body squashed flat).
void PlacementMatrix(const SmallBodyPlacement& placement, double matrix[3][4]);
void PlacementNormalMatrix(const SmallBodyPlacement& placement, double matrix[3][3]);

// A round body of `radius` at `position` turned to face a camera of the given
// yaw and pitch: glTranslate(position), glRotate(-yaw, 0, 1, 0),
// glRotate(-pitch, 1, 0, 0), glScale(radius). Its own first three columns
// serve as its normal matrix: a uniform scale changes only the normals'
// length, which the batch normalises.
void FacingBodyMatrix(const double position[3], double yawDegrees, double pitchDegrees, double radius,
                      double matrix[3][4]);

class SmallBodyBatch {
public:
    // Starts a frame; geometry goes to GL in chunks as bodies are added, so
    // neither this batch nor GL's copies grow with the number of bodies; what
    // is sent is noted in `queue`.
    void Begin(DrawingQueue& queue);
    void Add(const SmallBodyPlacement& placement, uint8_t red, uint8_t green, uint8_t blue);
    // The unit sphere under any 4 x 3 matrix and its normal matrix (see above).
    void Add(const double matrix[3][4], const double normalMatrix[3][3], uint8_t red, uint8_t green,
             uint8_t blue);
    // Draws what is left with the current lighting, texture and depth state.
    void End();
    int32_t Bodies() const { return bodies_; }

private:
    void Flush();
    std::vector<SmallBodyVertex> vertices_;
    std::vector<uint16_t> indices_;
    int32_t bodies_ = 0;
    DrawingQueue* queue_ = nullptr;  // from Begin
};

// The unit sphere the quadric draws with 8 slices and 4 stacks, textured and
// smooth: (stacks + 1) x (slices + 1) vertices, the seam doubled for the
// texture, and its quad strips as triangles, less the ones with two corners
// on a pole, which cover no pixel.
struct UnitSphereMesh {
    std::vector<SmallBodyVertex> vertices;  // normal equals position
    std::vector<uint16_t> triangles;
};
const UnitSphereMesh& SmallBodySphere();
