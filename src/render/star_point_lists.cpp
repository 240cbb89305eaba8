/*
 * Sorts a range of stars by sky cell and point size into display lists, then replays in each frame
 * the lists whose cells may be in view. Draw compiles first when its catalogue or range has
 * changed, and both steps find a list and its point count by the same index. Freeing the lists
 * clears that remembered state too, so the next draw compiles afresh.
 */
#include "render/star_point_lists.h"

#include "bodies/sky_cells.h"
#include "gl.h"
#include "render/drawing_queue.h"
#include "render/view_volume.h"

void StarPointLists::Compile(const StarCatalogue& catalogue, int32_t first, int32_t last) {
    constexpr int kLists = kSkyCellCount * kStarPointSizes;
    // The block of lists is reserved once, and a later compile redefines them in place. If none
    // can be had, lists_ stays 0 and the next Draw tries again.
    if (lists_ == 0) lists_ = glGenLists(kLists);
    if (lists_ == 0) return;
    pointsIn_.assign(kLists, 0);
    // Light adds up, so drawing cell after cell and class after class gives
    // the same picture as drawing the records in catalogue order. Each list's
    // points are gathered into arrays of their own and drawn in one go.
    struct Points {
        std::vector<float> positions;
        std::vector<uint8_t> colors;
    } byClass[kStarPointSizes];
    const SkyCells& cells = catalogue.cells;
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    for (int cell = 0; cell < kSkyCellCount; ++cell) {
        for (Points& points : byClass) {
            points.positions.clear();
            points.colors.clear();
        }
        const SkyCells::Run run = cells.StarsOf(cell, first, last);
        // The run counts positions in cells.stars, whose entries are record numbers in the
        // catalogue.
        for (int32_t k = run.begin; k < run.end; ++k) {
            const Star& star = catalogue.stars[cells.stars[k]];
            // A size past the last class joins the last, keeping the index within byClass.
            Points& points = byClass[star.pointSize < kStarPointSizes ? star.pointSize : kStarPointSizes - 1];
            points.positions.insert(points.positions.end(), star.direction, star.direction + 3);
            points.colors.insert(points.colors.end(), star.pointColor, star.pointColor + 4);
        }
        for (int sizeClass = 0; sizeClass < kStarPointSizes; ++sizeClass) {
            const Points& points = byClass[sizeClass];
            const int index = ListIndex(cell, sizeClass);
            // Four colour bytes a point, so 12 bytes count as 3 points.
            pointsIn_[index] = static_cast<int32_t>(points.colors.size() / 4);
            // A list from an earlier compile may remain here; the zero count keeps Draw from
            // calling it.
            if (pointsIn_[index] == 0) continue;  // never called
            glVertexPointer(3, GL_FLOAT, 0, points.positions.data());
            glColorPointer(4, GL_UNSIGNED_BYTE, 0, points.colors.data());
            // The list holds the vertices the draw reads now.
            glNewList(lists_ + index, GL_COMPILE);
            glDrawArrays(GL_POINTS, 0, pointsIn_[index]);
            glEndList();
        }
    }
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    catalogue_ = &catalogue;
    first_ = first;
    last_ = last;
}

int32_t StarPointLists::Draw(DrawingQueue& queue, const StarCatalogue& catalogue, int32_t first, int32_t last,
                             int viewportWidth, int viewportHeight, float displayScale) {
    if (last <= first) return 0;
    if (lists_ == 0 || catalogue_ != &catalogue || first_ != first || last_ != last) {
        Compile(catalogue, first, last);
    }
    if (lists_ == 0) return 0;
    const int viewportSide = viewportWidth < viewportHeight ? viewportWidth : viewportHeight;
    // A wide point lights pixels up to half its diameter from its centre.
    const float reach = StarPointDiameter(kStarPointSizes - 1, viewportSide, displayScale) / 2 + 1;
    const ViewVolume volume = CurrentViewVolume(reach);
    const std::vector<SkyCellBall>& balls = catalogue.cells.balls;
    // Without one ball per cell nothing is culled, and the test below never reads a missing ball.
    const bool binned = balls.size() == static_cast<size_t>(kSkyCellCount);
    bool seen[kSkyCellCount];
    for (int cell = 0; cell < kSkyCellCount; ++cell) {
        seen[cell] = !binned || BallMayBeSeen(volume, balls[cell].centre, balls[cell].radius);
    }
    int32_t sent = 0;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    // Point size and smoothing are not in the lists, so they are set before the calls; with
    // classes outermost, once per class is enough.
    for (int sizeClass = 0; sizeClass < kStarPointSizes; ++sizeClass) {
        const float diameter = StarPointDiameter(sizeClass, viewportSide, displayScale);
        glPointSize(diameter);
        // One-pixel points stay square and sharp; the larger ones are round.
        if (diameter > 1.0f) {
            glEnable(GL_POINT_SMOOTH);
        } else {
            glDisable(GL_POINT_SMOOTH);
        }
        for (int cell = 0; cell < kSkyCellCount; ++cell) {
            const int index = ListIndex(cell, sizeClass);
            if (!seen[cell] || pointsIn_[index] == 0) continue;
            glCallList(lists_ + index);
            sent += pointsIn_[index];
        }
    }
    glDisable(GL_POINT_SMOOTH);
    // Ordinary alpha blending is put back, or later code that only enables blending would add
    // light.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_BLEND);
    queue.NotePrimitives(static_cast<size_t>(sent));
    return sent;
}

void StarPointLists::Free() {
    if (lists_ != 0) glDeleteLists(lists_, kSkyCellCount * kStarPointSizes);
    *this = StarPointLists{};
}
