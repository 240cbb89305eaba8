#include "render/small_body_batch.h"

#include <cmath>

#include "gl.h"
#include "render/drawing_queue.h"

namespace {
constexpr int kSlices = 8;
constexpr int kStacks = 4;
constexpr double kPi = 3.14159265358979323846;
// Vertices handed to GL at a time at most: 16-bit indices reach them all.
constexpr size_t kChunkVertices = 65536;

UnitSphereMesh BuildSphere() {
    UnitSphereMesh mesh;
    // The quadric's layout: slice i at angle 2 pi i / slices from +y towards
    // +x, stack j at angle pi j / stacks from +z; texture s = 1 - i / slices,
    // t = 1 - j / stacks. The last slice repeats the first one's direction.
    for (int j = 0; j <= kStacks; ++j) {
        const double stackAngle = kPi * j / kStacks;
        for (int i = 0; i <= kSlices; ++i) {
            const double sliceAngle = 2 * kPi * (i % kSlices) / kSlices;
            SmallBodyVertex v{};
            v.position[0] = static_cast<float>(std::sin(sliceAngle) * std::sin(stackAngle));
            v.position[1] = static_cast<float>(std::cos(sliceAngle) * std::sin(stackAngle));
            v.position[2] = static_cast<float>(std::cos(stackAngle));
            for (int k = 0; k < 3; ++k) v.normal[k] = v.position[k];
            v.texCoord[0] = 1 - static_cast<float>(i) / kSlices;
            v.texCoord[1] = 1 - static_cast<float>(j) / kStacks;
            mesh.vertices.push_back(v);
        }
    }
    // Each band between stacks j and j+1 is a quad strip (high, low) per
    // slice; its quads are split along the diagonal GL splits them on, so the
    // shading across each quad is the same too. At the poles one triangle of
    // each quad has two corners on the pole: it covers no pixel and is left out.
    auto at = [](int stack, int slice) { return static_cast<uint16_t>(stack * (kSlices + 1) + slice); };
    for (int j = 0; j < kStacks; ++j) {
        for (int i = 0; i < kSlices; ++i) {
            const uint16_t high = at(j + 1, i), low = at(j, i), nextHigh = at(j + 1, i + 1), nextLow = at(j, i + 1);
            if (j != 0) {
                for (uint16_t index : {high, low, nextLow}) mesh.triangles.push_back(index);
            }
            if (j != kStacks - 1) {
                for (uint16_t index : {high, nextLow, nextHigh}) mesh.triangles.push_back(index);
            }
        }
    }
    return mesh;
}

// The rotation glRotate(degrees, axis) builds; none for a zero axis.
void Rotation(double degrees, const double axis[3], double r[3][3]) {
    const double length = std::sqrt(axis[0] * axis[0] + axis[1] * axis[1] + axis[2] * axis[2]);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) r[row][column] = row == column ? 1 : 0;
    if (!(length > 0)) return;
    const double x = axis[0] / length, y = axis[1] / length, z = axis[2] / length;
    const double angle = degrees * kPi / 180, c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    r[0][0] = x * x * t + c;
    r[0][1] = x * y * t - z * s;
    r[0][2] = x * z * t + y * s;
    r[1][0] = y * x * t + z * s;
    r[1][1] = y * y * t + c;
    r[1][2] = y * z * t - x * s;
    r[2][0] = z * x * t - y * s;
    r[2][1] = z * y * t + x * s;
    r[2][2] = z * z * t + c;
}

// The placement's rotations: -90 degrees about x, then the spin.
void PlacementRotation(const SmallBodyPlacement& placement, double r[3][3]) {
    double spin[3][3];
    Rotation(placement.spinDegrees, placement.spinAxis, spin);
    // Rotating -90 degrees about x maps (x, y, z) to (x, z, -y): rows 1 and 2
    // of the product are row 2 of the spin and row 1 negated.
    for (int column = 0; column < 3; ++column) {
        r[0][column] = spin[0][column];
        r[1][column] = spin[2][column];
        r[2][column] = -spin[1][column];
    }
}
}  // namespace

const UnitSphereMesh& SmallBodySphere() {
    static const UnitSphereMesh mesh = BuildSphere();
    return mesh;
}

void PlacementMatrix(const SmallBodyPlacement& placement, double matrix[3][4]) {
    double r[3][3];
    PlacementRotation(placement, r);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) matrix[row][column] = r[row][column] * placement.scale[column];
        matrix[row][3] = placement.position[row];
    }
}

void PlacementNormalMatrix(const SmallBodyPlacement& placement, double matrix[3][3]) {
    double r[3][3];
    PlacementRotation(placement, r);
    const double* s = placement.scale;
    const double cofactor[3] = {s[1] * s[2], s[0] * s[2], s[0] * s[1]};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) matrix[row][column] = r[row][column] * cofactor[column];
}

void FacingBodyMatrix(const double position[3], double yawDegrees, double pitchDegrees, double radius,
                      double matrix[3][4]) {
    const double yAxis[3] = {0, 1, 0}, xAxis[3] = {1, 0, 0};
    double yaw[3][3], pitch[3][3];
    Rotation(-yawDegrees, yAxis, yaw);
    Rotation(-pitchDegrees, xAxis, pitch);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            double sum = 0;
            for (int k = 0; k < 3; ++k) sum += yaw[row][k] * pitch[k][column];
            matrix[row][column] = sum * radius;
        }
        matrix[row][3] = position[row];
    }
}

void SmallBodyBatch::Begin(DrawingQueue& queue) {
    queue_ = &queue;
    vertices_.clear();
    indices_.clear();
    bodies_ = 0;
}

void SmallBodyBatch::Add(const SmallBodyPlacement& placement, uint8_t red, uint8_t green, uint8_t blue) {
    double matrix[3][4], normalMatrix[3][3];
    PlacementMatrix(placement, matrix);
    PlacementNormalMatrix(placement, normalMatrix);
    Add(matrix, normalMatrix, red, green, blue);
}

void SmallBodyBatch::Add(const double wide[3][4], const double wideNormal[3][3], uint8_t red, uint8_t green,
                         uint8_t blue) {
    const UnitSphereMesh& sphere = SmallBodySphere();
    if (vertices_.size() + sphere.vertices.size() > kChunkVertices) Flush();
    // Single precision is what GL transforms with, and twice as fast here.
    float m[3][4], n[3][3];
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 4; ++column) m[row][column] = static_cast<float>(wide[row][column]);
        for (int column = 0; column < 3; ++column) n[row][column] = static_cast<float>(wideNormal[row][column]);
    }
    const size_t first = vertices_.size();
    vertices_.resize(first + sphere.vertices.size());
    SmallBodyVertex* out = &vertices_[first];
    for (const SmallBodyVertex& unit : sphere.vertices) {
        const float* p = unit.position;
        float normal[3];
        for (int row = 0; row < 3; ++row) {
            out->position[row] = m[row][0] * p[0] + m[row][1] * p[1] + m[row][2] * p[2] + m[row][3];
            normal[row] = n[row][0] * p[0] + n[row][1] * p[1] + n[row][2] * p[2];
        }
        const float length = std::sqrt(normal[0] * normal[0] + normal[1] * normal[1] + normal[2] * normal[2]);
        const float inverse = length > 0 ? 1 / length : 0;
        for (int row = 0; row < 3; ++row) out->normal[row] = normal[row] * inverse;
        out->texCoord[0] = unit.texCoord[0];
        out->texCoord[1] = unit.texCoord[1];
        out->color[0] = red;
        out->color[1] = green;
        out->color[2] = blue;
        out->color[3] = 255;
        ++out;
    }
    for (uint16_t index : sphere.triangles) indices_.push_back(static_cast<uint16_t>(first + index));
    ++bodies_;
}

void SmallBodyBatch::Flush() {
    if (indices_.empty()) return;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(3, GL_FLOAT, sizeof(SmallBodyVertex), vertices_[0].position);
    glNormalPointer(GL_FLOAT, sizeof(SmallBodyVertex), vertices_[0].normal);
    glTexCoordPointer(2, GL_FLOAT, sizeof(SmallBodyVertex), vertices_[0].texCoord);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(SmallBodyVertex), vertices_[0].color);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices_.size()), GL_UNSIGNED_SHORT, indices_.data());
    queue_->NotePrimitives(indices_.size() / 3);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_NORMAL_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    vertices_.clear();
    indices_.clear();
}

void SmallBodyBatch::End() { Flush(); }
