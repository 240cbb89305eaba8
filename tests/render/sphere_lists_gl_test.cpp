#include <gtest/gtest.h>

#include "gl.h"
#include "render/sphere_lists.h"
#include "support/lit_sphere_view.h"

namespace {

// A lit, textured sphere filling most of the frame, drawn from its list and
// straight through GLU: the pixels must be the same, also for a list already
// compiled and for sizes drawn one after another (a list keyed wrongly would
// replay another size), and for spheres reaching into the view from beside or
// beyond it (spheres out of view are skipped; one that still shows must not be).
class SphereListsTest : public LitSphereView {
protected:
    void SetUp() override {
        LitSphereView::SetUp();
        glEnable(GL_TEXTURE_2D);
        glColor3ub(220, 160, 90);
    }

    void TearDown() override {
        lists_.Free();
        LitSphereView::TearDown();
    }

    std::vector<Pixel> Drawn(bool fromList, double radius, int sides, const double shift[3]) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glPushMatrix();
        glLoadIdentity();
        glTranslated(shift[0], shift[1], shift[2]);
        glRotated(25, 1, 0.3, 0);
        if (fromList) {
            lists_.Draw(quadric_, radius, sides);
        } else {
            gluSphere(quadric_, radius, sides, sides / 2);
        }
        glPopMatrix();
        return gl.ReadPixels();
    }

    SphereLists lists_;
};

TEST_F(SphereListsTest, EachSizeDrawsWhatGluDraws) {
    // The view's edge at 6 units away is 2.49 units from its axis.
    const struct {
        double radius;
        int sides;
        double shift[3];
        int fewestLit;
    } cases[] = {
        {2.0, 32, {0.1, -0.05, -6}, kSize * kSize / 8},
        {2.0, 32, {0.1, -0.05, -6}, kSize * kSize / 8},
        {1.4, 32, {0.1, -0.05, -6}, kSize * kSize / 8},
        {2.0, 12, {0.1, -0.05, -6}, kSize * kSize / 8},
        {2.0, 32, {0.1, -0.05, -6}, kSize * kSize / 8},
        {2.0, 32, {4.3, 0, -6}, 1},       // centre well right of the view, its edge in it
        {2.0, 32, {0, -4.3, -6}, 1},      // below the view
        {2.0, 32, {0, 0, -51.5}, 1},      // centre past the far plane
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", " << c.sides << " sides, at " << c.shift[0]
                                        << ", " << c.shift[1] << ", " << c.shift[2]);
        const std::vector<Pixel> direct = Drawn(false, c.radius, c.sides, c.shift);
        ASSERT_GE(Lit(direct), c.fewestLit);
        EXPECT_EQ(Differing(Drawn(true, c.radius, c.sides, c.shift), direct), 0);
    }
}

}  // namespace
