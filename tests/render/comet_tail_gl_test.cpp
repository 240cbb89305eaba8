// The tail projection gives what OpenGL's own feedback mode gives for the same
// geometry, clipped points included.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bodies/comets.h"
#include "camera/camera.h"
#include "gl.h"
#include "render/catalogue_draw.h"
#include "render/comet_tail_feedback.h"
#include "support/offscreen_gl.h"

namespace {

// The tail's sample geometry emitted in GL_FEEDBACK mode, as a reference.
std::vector<float> Feedback(const CameraState& camera, const double head[3], const double tail[3], double length) {
    std::vector<float> values(kTailFeedbackSize);
    glFeedbackBuffer(kTailFeedbackSize, GL_2D, values.data());
    // OpenGL takes the feedback buffer only while it is not yet in feedback mode, so
    // glFeedbackBuffer has to come before this switch.
    glRenderMode(GL_FEEDBACK);
    glPushMatrix();
    glTranslated(head[0], head[1], head[2]);
    glPushMatrix();
    // These two turns undo, in reverse order, the pitch and yaw the test puts on the modelview
    // matrix. The side points therefore lie level across the view at the head's distance,
    // whichever way the camera faces.
    glRotatef(-camera.cameraYaw, 0, 1, 0);
    glRotatef(-camera.cameraPitch, 1, 0, 0);
    glPassThrough(kTailSideMarker);
    glBegin(GL_POINTS);
    glVertex3d(length / 4, 0, 0);
    glVertex3d(-length / 4, 0, 0);
    glEnd();
    glPopMatrix();
    glPassThrough(kTailSectionMarker);
    for (int i = -1; i <= 9; ++i) {
        // The marker goes ahead of its point and outside glBegin and glEnd, where glPassThrough is
        // not allowed. It is written even when the point is clipped, so the values still tell
        // which tenths of the tail were seen.
        glPassThrough(static_cast<GLfloat>(i));
        glBegin(GL_POINTS);
        glVertex3d(tail[0] * i / 10.0, tail[1] * i / 10.0, tail[2] * i / 10.0);
        glEnd();
    }
    glPopMatrix();
    // Leaving feedback mode returns how many floats were written, and the vector is cut to that
    // count.
    values.resize(glRenderMode(GL_RENDER));
    return values;
}

TEST(CometTailProjection, MatchesFeedbackMode) {
    OffscreenGl gl(320, 200);
    ASSERT_TRUE(gl.ok()) << gl.error();
    glViewport(0, 0, 320, 200);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45, 320.0 / 200.0, 0.001, 100);
    glMatrixMode(GL_MODELVIEW);

    struct Case {
        const char* what;
        double head[3];
        double tail[3];
        double length;
        float pitch, yaw;
    };
    // The third case can be followed by hand: the viewer is at z 5 and the head at z 6. Point i
    // lies at z 6 - 0.3i, so points -1 to 3 are behind the viewer and 4 (z 4.8) to 9 are in front.
    const Case cases[] = {
        {"whole tail in view", {0.2, 0.1, 0}, {0.5, 0.2, -0.3}, 0.6, 20, 30},
        {"tail leaving the view", {0.5, 0, 0}, {3, 0.5, 0}, 3.1, 10, 200},
        {"head behind the viewer", {0, 0, 6}, {0, 0, -3}, 3, 0, 0},
        {"all clipped", {50, 50, 0}, {1, 1, 0}, 1.4, 45, 90},
    };
    for (const Case& c : cases) {
        CameraState camera;
        camera.cameraPitch = c.pitch;
        camera.cameraYaw = c.yaw;
        glLoadIdentity();
        glTranslated(0, 0, -5);
        glRotatef(c.pitch, 1, 0, 0);
        glRotatef(c.yaw, 0, 1, 0);
        const std::vector<float> expected = Feedback(camera, c.head, c.tail, c.length);
        float values[kTailFeedbackSize];
        const int count = ProjectCometTail(camera, c.head, c.tail, c.length, values, kTailFeedbackSize);
        // The counts must agree before the loop runs, since it indexes both buffers by count.
        ASSERT_EQ(count, static_cast<int>(expected.size())) << c.what;
        for (int i = 0; i < count; ++i) EXPECT_NEAR(values[i], expected[i], 0.01) << c.what << " value " << i;
    }
    EXPECT_EQ(ProjectCometTail(CameraState{}, cases[0].head, cases[0].tail, cases[0].length, nullptr, 0), -1)
        << "a buffer too small is reported, never overrun";
}

}  // namespace
