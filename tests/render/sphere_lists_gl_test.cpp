#include <gtest/gtest.h>

#include "gl.h"
#include "render/scene.h"
#include "render/sphere_lists.h"
#include "support/offscreen_gl.h"

namespace {

constexpr int kSize = 64;

// A lit, textured sphere filling most of the frame, drawn from its list and
// straight through GLU: the pixels must be the same, also for a list already
// compiled and for sizes drawn one after another (a list keyed wrongly would
// replay another size).
class SphereListsTest : public testing::Test {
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
        glTranslated(0, 0, -5);
        glRotated(30, 1, 0.4, 0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
        glColor3ub(220, 160, 90);
        scene.quadric = gluNewQuadric();
        gluQuadricNormals(scene.quadric, GLU_SMOOTH);
        gluQuadricTexture(scene.quadric, GL_TRUE);
    }

    void TearDown() override {
        FreeSphereLists();
        if (scene.quadric != nullptr) gluDeleteQuadric(scene.quadric);
        scene.quadric = nullptr;
    }

    std::vector<OffscreenGl::Pixel> Drawn(bool fromList, double radius, int sides) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (fromList) {
            DrawQuadricSphere(radius, sides);
        } else {
            gluSphere(scene.quadric, radius, sides, sides / 2);
        }
        return gl.ReadPixels();
    }
};

bool SamePixels(const std::vector<OffscreenGl::Pixel>& a, const std::vector<OffscreenGl::Pixel>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].r != b[i].r || a[i].g != b[i].g || a[i].b != b[i].b) return false;
    }
    return true;
}

TEST_F(SphereListsTest, EachSizeDrawsWhatGluDraws) {
    const struct {
        double radius;
        int sides;
    } cases[] = {{1.5, 32}, {1.5, 32}, {1.0, 32}, {1.5, 12}, {1.5, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", " << c.sides << " sides");
        const auto direct = Drawn(false, c.radius, c.sides);
        EXPECT_TRUE(SamePixels(Drawn(true, c.radius, c.sides), direct));
    }
}

}  // namespace
