#include "render/star_point_lists.h"

#include <vector>

#include "gl.h"

void StarPointLists::Compile(const StarCatalogue& catalogue, int32_t first, int32_t last) {
    if (lists_ == 0) lists_ = glGenLists(kStarPointSizes);
    if (lists_ == 0) return;
    // Light adds up, so drawing the classes one after another gives the same
    // picture as drawing the records in catalogue order. Each class's points
    // are gathered into arrays of their own and drawn in one go.
    struct Points {
        std::vector<float> positions;
        std::vector<uint8_t> colors;
    } byClass[kStarPointSizes];
    for (int32_t i = first; i < last; ++i) {
        const Star& star = catalogue.stars[i];
        Points& points = byClass[star.pointSize < kStarPointSizes ? star.pointSize : kStarPointSizes - 1];
        points.positions.insert(points.positions.end(), star.direction, star.direction + 3);
        points.colors.insert(points.colors.end(), star.pointColor, star.pointColor + 4);
    }
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (int sizeClass = 0; sizeClass < kStarPointSizes; ++sizeClass) {
        const Points& points = byClass[sizeClass];
        glVertexPointer(3, GL_FLOAT, 0, points.positions.data());
        glColorPointer(4, GL_UNSIGNED_BYTE, 0, points.colors.data());
        // The list holds the vertices the draw reads now.
        glNewList(lists_ + sizeClass, GL_COMPILE);
        if (!points.colors.empty()) glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(points.colors.size() / 4));
        glEndList();
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    catalogue_ = &catalogue;
    first_ = first;
    last_ = last;
}

void StarPointLists::Draw(const StarCatalogue& catalogue, int32_t first, int32_t last, int viewportSide) {
    if (last <= first) return;
    if (lists_ == 0 || catalogue_ != &catalogue || first_ != first || last_ != last) {
        Compile(catalogue, first, last);
    }
    if (lists_ == 0) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (int sizeClass = 0; sizeClass < kStarPointSizes; ++sizeClass) {
        const float diameter = StarPointDiameter(sizeClass, viewportSide);
        glPointSize(diameter);
        // One-pixel points stay square and sharp; the larger ones are round.
        if (diameter > 1.0f) {
            glEnable(GL_POINT_SMOOTH);
        } else {
            glDisable(GL_POINT_SMOOTH);
        }
        glCallList(lists_ + sizeClass);
    }
    glDisable(GL_POINT_SMOOTH);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
}

void StarPointLists::Free() {
    if (lists_ != 0) glDeleteLists(lists_, kStarPointSizes);
    *this = StarPointLists{};
}
