#include <gtest/gtest.h>

#include "gl.h"
#include "render/small_body_batch.h"
#include "support/lit_sphere_view.h"

namespace {

// One small body filling about half the frame: the batch must draw exactly
// what the quadric's sphere under the body's matrices draws.
class SmallBodyBatchDrawTest : public LitSphereView {
protected:
    // The body the way it was drawn on its own: matrices, then the sphere.
    std::vector<Pixel> DrawWithMatrices(const SmallBodyPlacement& b) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_NORMALIZE);
        glColor3ub(200, 180, 150);
        glPushMatrix();
        glTranslated(b.position[0], b.position[1], b.position[2]);
        glRotatef(-90, 1, 0, 0);
        glRotated(b.spinDegrees, b.spinAxis[0], b.spinAxis[1], b.spinAxis[2]);
        glScaled(b.scale[0], b.scale[1], b.scale[2]);
        gluSphere(quadric_, 1.0, 8, 4);
        glPopMatrix();
        glDisable(GL_NORMALIZE);
        return gl.ReadPixels();
    }

    std::vector<Pixel> DrawWithBatch(const SmallBodyPlacement& b) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SmallBodyBatch batch;
        DrawingQueue queue;
        batch.Begin(queue);
        batch.Add(b, 200, 180, 150);
        batch.End();
        EXPECT_EQ(batch.Bodies(), 1);
        return gl.ReadPixels();
    }

};

TEST_F(SmallBodyBatchDrawTest, DrawsWhatTheSphereUnderTheBodysMatricesDraws) {
    struct Case {
        const char* what;
        SmallBodyPlacement body;
        bool textured;
    };
    const Case cases[] = {
        {"round, still", {{0, 0, 0}, 0, {1, 1, 1}, {1.5, 1.5, 1.5}}, false},
        {"ellipsoid 200/100/50, spun", {{0.3, -0.2, 0.4}, 137, {2, 1, 0.5}, {2.4, 1.2, 0.6}}, false},
        {"ellipsoid, spun, textured", {{-0.2, 0.1, 0}, 301, {2, 1, 0.5}, {2.4, 1.2, 0.6}}, true},
        {"long along z, textured", {{0, 0, 0}, 45, {0.5, 0.8, 1.9}, {0.6, 0.9, 2.2}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.textured) {
            glEnable(GL_TEXTURE_2D);
        } else {
            glDisable(GL_TEXTURE_2D);
        }
        const std::vector<Pixel> expected = DrawWithMatrices(c.body);
        const std::vector<Pixel> drawn = DrawWithBatch(c.body);
        ASSERT_GT(Lit(expected), kSize * kSize / 8) << "the body should fill a good part of the frame";
        // The same triangles, so the same pixels but for rounding: a wrong
        // transform, normal, texture coordinate or quad diagonal changes
        // whole regions (the other diagonal alone shades 10% of them apart).
        const int differing = Differing(drawn, expected);
        EXPECT_LE(differing, Lit(expected) / 200) << differing << " of " << Lit(expected) << " pixels differ";
    }
}

TEST_F(SmallBodyBatchDrawTest, DrawsWhatTheSphereTurnedToFaceTheCameraDraws) {
    // Comet heads: unlit, grey, textured, turned by the camera's yaw and pitch.
    struct Case {
        double position[3];
        float yaw, pitch, radius;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, 0, 1.6f},
        {{0.3, -0.2, 0.1}, 35, -20, 1.8f},
        {{-0.2, 0.1, 0.2}, 250, 70, 1.4f},
    };
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " pitch " << c.pitch);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glColor3ub(128, 128, 128);
        glPushMatrix();
        glTranslated(c.position[0], c.position[1], c.position[2]);
        glRotatef(-c.yaw, 0, 1, 0);
        glRotatef(-c.pitch, 1, 0, 0);
        glScalef(c.radius, c.radius, c.radius);
        gluSphere(quadric_, 1.0, 8, 4);
        glPopMatrix();
        const std::vector<Pixel> expected = gl.ReadPixels();

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        double m[3][4];
        FacingBodyMatrix(c.position, c.yaw, c.pitch, c.radius, m);
        const double normals[3][3] = {{m[0][0], m[0][1], m[0][2]}, {m[1][0], m[1][1], m[1][2]},
                                      {m[2][0], m[2][1], m[2][2]}};
        SmallBodyBatch batch;
        DrawingQueue queue;
        batch.Begin(queue);
        batch.Add(m, normals, 128, 128, 128);
        batch.End();
        const std::vector<Pixel> drawn = gl.ReadPixels();

        ASSERT_GT(Lit(expected), kSize * kSize / 8);
        const int differing = Differing(drawn, expected);
        EXPECT_LE(differing, Lit(expected) / 200) << differing << " of " << Lit(expected) << " pixels differ";
    }
}

TEST(SmallBodyPlacement, FlatBodyKeepsANormalAcrossItsFlatSide) {
    // A body squashed to nothing along its own z: the inverse transpose does
    // not exist, the cofactors still turn every normal along that axis.
    const SmallBodyPlacement flat{{0, 0, 0}, 0, {0, 0, 1}, {1, 1, 0}};
    double n[3][3];
    PlacementNormalMatrix(flat, n);
    // The body's z becomes scene +y after the -90 degree turn about x.
    const double side[3] = {0.6, 0, 0.8};
    double out[3];
    for (int row = 0; row < 3; ++row) out[row] = n[row][0] * side[0] + n[row][1] * side[1] + n[row][2] * side[2];
    EXPECT_DOUBLE_EQ(out[0], 0);
    EXPECT_DOUBLE_EQ(out[2], 0);
    EXPECT_GT(out[1], 0);
}

}  // namespace
