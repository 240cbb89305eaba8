#include <gtest/gtest.h>

#include <cstdlib>

#include "gl.h"
#include "render/small_body_batch.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kSize = 96;

using Pixel = OffscreenGl::Pixel;

// A lit, optionally textured view in which one small body fills about half
// the frame: the batch must draw exactly what the quadric's sphere under the
// body's matrices draws.
class SmallBodyBatchDrawTest : public testing::Test {
protected:
    OffscreenGl gl{kSize, kSize};

    void SetUp() override {
        ASSERT_TRUE(gl.ok()) << gl.error();
        glViewport(0, 0, kSize, kSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        gluPerspective(45, 1, 0.5, 50);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslated(0.1, -0.05, -6);
        glRotated(25, 1, 0.3, 0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        const GLfloat light[4] = {-1, 2, 3, 0};
        glLightfv(GL_LIGHT0, GL_POSITION, light);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        quadric_ = gluNewQuadric();
        gluQuadricNormals(quadric_, GLU_SMOOTH);
        gluQuadricTexture(quadric_, GL_TRUE);
        // Four texels of clearly different colours: a texture coordinate
        // that is off shows up as the wrong colour.
        const uint8_t texels[] = {255, 40, 40, 40, 255, 40, 40, 40, 255, 255, 255, 40};
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, 3, 2, 2, 0, GL_RGB, GL_UNSIGNED_BYTE, texels);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    }

    void TearDown() override {
        if (quadric_ != nullptr) gluDeleteQuadric(quadric_);
        glDeleteTextures(1, &texture_);
    }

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
        batch.Begin();
        batch.Add(b, 200, 180, 150);
        batch.End();
        EXPECT_EQ(batch.Bodies(), 1);
        return gl.ReadPixels();
    }

    GLUquadric* quadric_ = nullptr;
    GLuint texture_ = 0;
};

int Lit(const std::vector<Pixel>& pixels) {
    int count = 0;
    for (const Pixel& p : pixels) count += (p.r | p.g | p.b) != 0;
    return count;
}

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
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const int d = std::abs(drawn[i].r - expected[i].r) + std::abs(drawn[i].g - expected[i].g) +
                          std::abs(drawn[i].b - expected[i].b);
            differing += d > 6;
        }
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
        batch.Begin();
        batch.Add(m, normals, 128, 128, 128);
        batch.End();
        const std::vector<Pixel> drawn = gl.ReadPixels();

        ASSERT_GT(Lit(expected), kSize * kSize / 8);
        int differing = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const int d = std::abs(drawn[i].r - expected[i].r) + std::abs(drawn[i].g - expected[i].g) +
                          std::abs(drawn[i].b - expected[i].b);
            differing += d > 6;
        }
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
