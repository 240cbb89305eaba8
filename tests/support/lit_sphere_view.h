#pragma once
// A lit view with a quadric and a small texture, for tests that draw one
// sphere two ways and compare the pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "gl.h"
#include "support/offscreen_gl.h"

class LitSphereView : public testing::Test {
protected:
    static constexpr int kSize = 96;
    using Pixel = OffscreenGl::Pixel;
    OffscreenGl gl{kSize, kSize};
    GLUquadric* quadric_ = nullptr;
    GLuint texture_ = 0;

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

    static int Lit(const std::vector<Pixel>& pixels) {
        int count = 0;
        for (const Pixel& p : pixels) count += (p.r | p.g | p.b) != 0;
        return count;
    }

    // Pixels whose colours differ by more than rounding (6 over the three channels).
    static int Differing(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
        int differing = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            const int d = std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
            differing += d > 6;
        }
        return differing + static_cast<int>(a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
    }
};
