#include "engine/render/Geometry.h"
#include "engine/render/SoftwareRasterizer.h"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

namespace engine {
namespace {

Camera Above() {
    Camera c;
    c.projection = Camera::Projection::Orthographic;
    c.orthographicSize = 1.0f;
    c.LookAt({0, 5, 0}, {0, 0, 0}, {0, 0, 1});
    return c;
}

int Covered(const Image& img) {
    int n = 0;
    for (int y = 0; y < img.Height(); ++y)
        for (int x = 0; x < img.Width(); ++x) n += (img.GetPixel(x, y) & 0xFFu) > 0 ? 1 : 0;
    return n;
}

TEST(SoftwareRasterizer, DrawsFacesTowardsTheCameraAndCullsTheOthers) {
    // A plane faces up: seen from above it fills its square, from below it is culled unless double-sided.
    const auto plane = std::make_shared<const Mesh>(Geometry::Plane(1.0f, 1.0f));
    SoftwareRasterizer::Options o;
    o.width = o.height = 40;
    const DrawItem item{plane, Material::Opaque(Color(1, 0, 0)), glm::mat4(1.0f)};
    const Image seen = SoftwareRasterizer::Draw(std::span(&item, 1), Above(), o);
    EXPECT_NEAR(Covered(seen), 20 * 20, 2 * 20 + 2);
    // The middle is lit red and opaque; a corner stays see-through.
    const std::uint32_t mid = seen.GetPixel(20, 20);
    EXPECT_GT(mid >> 24, 0x80u);
    EXPECT_LT((mid >> 16) & 0xFFu, 0x40u);
    EXPECT_EQ(mid & 0xFFu, 0xFFu);
    EXPECT_EQ(seen.GetPixel(0, 0) & 0xFFu, 0u);

    Camera below;
    below.projection = Camera::Projection::Orthographic;
    below.orthographicSize = 1.0f;
    below.LookAt({0, -5, 0}, {0, 0, 0}, {0, 0, 1});
    EXPECT_EQ(Covered(SoftwareRasterizer::Draw(std::span(&item, 1), below, o)), 0);
    DrawItem twoSided = item;
    twoSided.material.doubleSided = true;
    EXPECT_GT(Covered(SoftwareRasterizer::Draw(std::span(&twoSided, 1), below, o)), 300);
    // A ground far larger than the view (corners millions of pixels away) fills the whole picture.
    const auto ground = std::make_shared<const Mesh>(Geometry::Plane(1e7f, 1e7f));
    const DrawItem huge{ground, Material::Opaque(Color(0, 1, 0)), glm::mat4(1.0f)};
    EXPECT_EQ(Covered(SoftwareRasterizer::Draw(std::span(&huge, 1), Above(), o)), 40 * 40);
}

TEST(SoftwareRasterizer, NearerSurfacesHideFartherOnesAndGlassBlends) {
    const auto plane = std::make_shared<const Mesh>(Geometry::Plane(1.0f, 1.0f));
    SoftwareRasterizer::Options o;
    o.width = o.height = 20;
    o.lighting.sun.enabled = false;
    Material green = Material::Opaque(Color(0, 1, 0));
    green.unlit = true;
    Material red = Material::Opaque(Color(1, 0, 0));
    red.unlit = true;
    const glm::mat4 high = glm::translate(glm::mat4(1.0f), glm::vec3(0, 1, 0));
    // Whatever the order, the higher (nearer) plane shows.
    for (const bool nearFirst : {true, false}) {
        std::vector<DrawItem> items{{plane, green, high}, {plane, red, glm::mat4(1.0f)}};
        if (!nearFirst) std::swap(items[0], items[1]);
        EXPECT_EQ(SoftwareRasterizer::Draw(items, Above(), o).GetPixel(10, 10), 0x00FF00FFu) << nearFirst;
    }
    // Half-transparent blue over the red shows both.
    Material glass = Material::Transparent(Color(0, 0, 1, 0.5f));
    glass.unlit = true;
    const std::vector<DrawItem> items{{plane, glass, high}, {plane, red, glm::mat4(1.0f)}};
    const std::uint32_t p = SoftwareRasterizer::Draw(items, Above(), o).GetPixel(10, 10);
    EXPECT_NEAR(double(p >> 24), 128.0, 3.0);
    EXPECT_NEAR(double((p >> 8) & 0xFFu), 128.0, 3.0);
    EXPECT_EQ(p & 0xFFu, 0xFFu);
}

} // namespace
} // namespace engine
