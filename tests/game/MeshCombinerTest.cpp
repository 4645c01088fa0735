/*
 * Checks that the combiner merges its children's meshes into one mesh on its own object. Two
 * single-triangle posts stand under a fence that is moved away from the origin, and one step later
 * the test looks at the merged vertices, their colours, the switched-off posts and the collider
 * around them.
 */
#include "navigation/NavigationFixture.h"

#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/MeshCombiner.h"

using namespace tolvane;

namespace {
// One triangle at the origin.
engine::Mesh Triangle() {
    engine::Mesh m;
    m.Vertices() = {{{0, 0, 0}}, {{1, 0, 0}}, {{0, 1, 0}}};
    m.Indices() = {0, 1, 2};
    return m;
}
} // namespace

using MeshCombinerTest = NavigationFixture;

TEST_F(MeshCombinerTest, PartsMergeWhereTheyStoodAndSwitchOff) {
    world->LoadSceneNow("GameRegular");
    engine::GameObject& fence = world->CreateObject("fence");
    // The offset makes local and world positions differ: the posts stand at world x 10 and 15.
    fence.transform().SetLocalPosition({10, 0, 0});
    for (int i = 0; i < 2; ++i) {
        engine::GameObject& post = world->CreateObject("post", &fence.transform());
        post.transform().SetLocalPosition({float(i) * 5, 0, 0});
        auto& r = post.AddComponent<engine::MeshRenderer>();
        r.SetMesh(Triangle());
        r.materials() = {engine::Material::Opaque(i == 0 ? engine::Color(1, 0, 0) : engine::Color(0, 0, 1))};
    }
    fence.AddComponent<MeshCombiner>();
    Step();

    auto* merged = fence.GetComponent<engine::MeshRenderer>();
    ASSERT_NE(merged, nullptr);
    const engine::Mesh& mesh = *merged->model()->submeshes.at(0).mesh;
    EXPECT_EQ(mesh.TriangleCount(), 2u);
    // Built in world space, with the combiner back at the origin: the second post's corner stays at x = 15.
    EXPECT_FLOAT_EQ(mesh.Vertices()[3].position.x, 15.0f);
    // With the vertices already in world space, a fence left at x = 10 would show the second post
    // at 25 instead of 15.
    EXPECT_EQ(fence.transform().localPosition(), glm::vec3(0.0f));
    // Each post's material colour ends up in its vertices, which lets red and blue parts share one
    // submesh.
    EXPECT_EQ(mesh.Vertices()[0].rgba, engine::PackRgba(255, 0, 0));
    EXPECT_EQ(mesh.Vertices()[3].rgba, engine::PackRgba(0, 0, 255));
    for (engine::Transform* post : fence.transform().children()) EXPECT_FALSE(post->gameObject().activeSelf());
    auto* collider = fence.GetComponent<engine::MeshCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FLOAT_EQ(collider->shape().center.x, 13.0f); // the box around both posts, x 10..16
    // The second triangle reaches one unit past its post, to 15 + 1 = 16, so the box is 16 - 10 =
    // 6 wide.
    EXPECT_FLOAT_EQ(collider->shape().size.x, 6.0f);
}
