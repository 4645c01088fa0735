#include "engine/render/Camera.h"
#include "engine/render/ModelBuilder.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Camera, ScreenRaysAndProjectionAgree) {
    for (auto projection : {Camera::Projection::Perspective, Camera::Projection::Orthographic}) {
        Camera cam;
        cam.projection = projection;
        cam.LookAt({0, 5, -10}, {0, 0, 0});
        const glm::vec2 viewport(432, 936);
        // The centre of the screen looks at the target.
        const Ray centre = cam.ScreenPointToRay(viewport * 0.5f, viewport);
        EXPECT_NEAR(glm::length(glm::cross(centre.direction, glm::normalize(glm::vec3(0, -5, 10)))), 0.0f, 1e-4f);
        // A world point goes to the screen and its ray passes back through it.
        for (const glm::vec3 p : {glm::vec3(1, 0, 0), glm::vec3(-2, 1, 3), glm::vec3(0.5f, -1, -2)}) {
            const auto s = cam.WorldToScreenPoint(p, viewport);
            ASSERT_TRUE(s.has_value());
            const Ray r = cam.ScreenPointToRay(*s, viewport);
            const glm::vec3 toP = p - r.origin;
            EXPECT_NEAR(glm::length(toP - r.direction * glm::dot(toP, r.direction)), 0.0f, 2e-3f);
        }
        // +X is on the right of the picture and +Y above (the scenes' axes).
        EXPECT_GT(cam.WorldToScreenPoint({1, 0, 0}, viewport)->x, viewport.x * 0.5f);
        EXPECT_LT(cam.WorldToScreenPoint({0, 1, 0}, viewport)->y, cam.WorldToScreenPoint({0, 0, 0}, viewport)->y);
    }
    Camera cam;
    cam.LookAt({0, 0, 0}, {0, 0, 5});
    EXPECT_FALSE(cam.WorldToScreenPoint({0, 0, -5}, {100, 100}).has_value()); // behind
    cam.LookAt({0, 10, 0}, {0, 0, 0}); // straight down stays defined
    EXPECT_NEAR(cam.Forward().y, -1.0f, 1e-5f);
    EXPECT_FALSE(std::isnan(cam.View()[0][0]));
}

TEST(Camera, WorldMatrixMatchesLookAt) {
    Camera a, b;
    a.LookAt({3, 2, -4}, {0, 1, 0});
    // An object at the same place turned to face the target along its +z.
    const glm::vec3 f = glm::normalize(glm::vec3(0, 1, 0) - glm::vec3(3, 2, -4));
    const glm::vec3 r = glm::normalize(glm::cross(glm::vec3(0, 1, 0), f));
    glm::mat4 m(1.0f);
    m[0] = glm::vec4(r * 2.0f, 0); // scale is ignored
    m[1] = glm::vec4(glm::cross(f, r) * 2.0f, 0);
    m[2] = glm::vec4(f * 2.0f, 0);
    m[3] = glm::vec4(3, 2, -4, 1);
    b.SetWorldMatrix(m);
    for (int c = 0; c < 4; ++c)
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(a.View()[c][k], b.View()[c][k], 1e-5f);
}

TEST(Bounds, RayHitsAndTransforms) {
    const Bounds box = Bounds::FromCentreSize({0, 0, 5}, {2, 2, 2});
    EXPECT_NEAR(*box.Intersect(Ray{{0, 0, 0}, {0, 0, 1}}), 4.0f, 1e-5f);
    EXPECT_FALSE(box.Intersect(Ray{{0, 0, 0}, {0, 0, -1}}).has_value());
    EXPECT_FALSE(box.Intersect(Ray{{3, 0, 0}, {0, 0, 1}}).has_value());
    EXPECT_NEAR(*box.Intersect(Ray{{0, 0, 5}, {1, 0, 0}}), 0.0f, 1e-6f); // from inside
    EXPECT_FALSE(Bounds().Intersect(Ray{}).has_value());
    const Bounds moved = box.Transformed(ModelBuilder::Trs({1, 0, 0}, {0, 45, 0}));
    EXPECT_NEAR(moved.Size().x, 2.0f * std::sqrt(2.0f), 1e-4f);
}
