#include <gtest/gtest.h>

#include "gl.h"
#include "render/sphere_lists.h"
#include "support/lit_sphere_view.h"

namespace {

// A lit, textured sphere filling most of the frame, drawn from its list and
// straight through GLU: the pixels must be the same, also for a list already
// compiled and for sizes drawn one after another (a list keyed wrongly would
// replay another size).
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

    std::vector<Pixel> Drawn(bool fromList, double radius, int sides) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (fromList) {
            lists_.Draw(quadric_, radius, sides);
        } else {
            gluSphere(quadric_, radius, sides, sides / 2);
        }
        return gl.ReadPixels();
    }

    SphereLists lists_;
};

TEST_F(SphereListsTest, EachSizeDrawsWhatGluDraws) {
    const struct {
        double radius;
        int sides;
    } cases[] = {{2.0, 32}, {2.0, 32}, {1.4, 32}, {2.0, 12}, {2.0, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "radius " << c.radius << ", " << c.sides << " sides");
        const std::vector<Pixel> direct = Drawn(false, c.radius, c.sides);
        ASSERT_GT(Lit(direct), kSize * kSize / 8);
        EXPECT_EQ(Differing(Drawn(true, c.radius, c.sides), direct), 0);
    }
}

}  // namespace
