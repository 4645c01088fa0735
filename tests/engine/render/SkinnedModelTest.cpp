#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// A part with a box in slot 0 and, when asked, a ball in slot 1.
std::shared_ptr<const Model> Part(float size, bool ball) {
    auto m = std::make_shared<Model>();
    m->submeshes.push_back({std::make_shared<const Mesh>(Geometry::Box(glm::vec3(size))), 0});
    if (ball) m->submeshes.push_back({std::make_shared<const Mesh>(Geometry::Sphere(size, 8, 6)), 1});
    return m;
}

// A camera at the origin looking along +z, and a skinned figure of three parts (the middle one a bare pivot).
struct Figure {
    World world;
    GameObject* parts[3] = {};
    MeshRenderer* skin = nullptr;

    Figure() {
        world.CreateObject("Camera").AddComponent<CameraComponent>();
        std::vector<WeakRef<GameObject>> refs;
        for (int i = 0; i < 3; ++i) {
            parts[i] = &world.CreateObject("Part" + std::to_string(i));
            parts[i]->transform().SetLocalPosition({float(i), 0.0f, 10.0f});
            refs.push_back(parts[i]->Weak());
        }
        GameObject& o = world.CreateObject("Skin");
        o.transform().SetLocalPosition({0.0f, 0.0f, -50.0f}); // behind the camera: only the parts' places count
        skin = &o.AddComponent<MeshRenderer>(
            Model::MergeParts({Part(1.0f, true), nullptr, Part(0.5f, false)}),
            std::vector<Material>{Material::Opaque(Color(1, 0, 0)), Material::Opaque(Color(0, 0, 1))});
        skin->SetParts(std::move(refs));
        world.Frame(1.0 / 60.0);
    }
};
} // namespace

TEST(SkinnedModel, PartsSharingASlotBecomeOneMeshThatRemembersEachVertexsPart) {
    const auto a = Part(1.0f, true), c = Part(0.5f, false);
    const auto skin = Model::MergeParts({a, nullptr, c});
    ASSERT_TRUE(skin->Skinned());
    ASSERT_EQ(skin->partBounds.size(), 3u);
    EXPECT_FALSE(skin->partBounds[1].Valid()); // a pivot shows nothing
    EXPECT_NEAR(skin->partBounds[2].Size().x, 0.5f, 1e-5f);
    ASSERT_EQ(skin->submeshes.size(), 2u);
    EXPECT_EQ(skin->TriangleCount(), a->TriangleCount() + c->TriangleCount());
    const Mesh& boxes = *skin->submeshes[0].mesh;
    EXPECT_EQ(skin->submeshes[0].materialSlot, 0);
    const std::size_t first = a->submeshes[0].mesh->Vertices().size();
    ASSERT_EQ(boxes.Parts().size(), boxes.Vertices().size());
    for (std::size_t v = 0; v < boxes.Parts().size(); ++v) EXPECT_EQ(boxes.Parts()[v], v < first ? 0 : 2) << v;
    const Mesh& balls = *skin->submeshes[1].mesh;
    EXPECT_EQ(skin->submeshes[1].materialSlot, 1);
    EXPECT_EQ(balls.Parts(), std::vector<std::uint8_t>(balls.Vertices().size(), 0));
    // Appending to a skinned mesh keeps the indices lined up with the vertices.
    Mesh grown = boxes;
    grown.Append(Geometry::Box(glm::vec3(1.0f)));
    EXPECT_EQ(grown.Parts().size(), grown.Vertices().size());
    EXPECT_EQ(grown.Parts().back(), 0);
}

TEST(SkinnedModel, TheFrameCarriesThePartsPlacesAndCullsByThem) {
    Figure f;
    RenderFrame frame;
    SceneRenderer::Collect(f.world, 1.0f, frame);
    ASSERT_EQ(frame.items.size(), 2u); // one item per slot, not per part and slot
    ASSERT_EQ(frame.partMatrices.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(frame.partMatrices[std::size_t(i)], f.parts[i]->transform().localToWorldMatrix()) << i;
    for (const DrawItem& d : frame.items) {
        EXPECT_TRUE(d.Skinned());
        EXPECT_EQ(d.firstPart, 0u);
        EXPECT_EQ(d.partCount, 3u);
    }
    EXPECT_EQ(frame.MeshDrawCalls(), 2u);
    EXPECT_NEAR(f.skin->worldBounds().Centre().z, 10.0f, 1e-4f);

    // An inactive part is placed nowhere; the rest still draw.
    f.parts[0]->SetActive(false);
    SceneRenderer::Collect(f.world, 1.0f, frame);
    ASSERT_EQ(frame.partMatrices.size(), 3u);
    EXPECT_EQ(frame.partMatrices[0], glm::mat4(0.0f));
    EXPECT_EQ(frame.items.size(), 2u);

    // Every part behind the camera: nothing is queued, and no matrices are left behind.
    f.parts[0]->SetActive(true);
    for (GameObject* p : f.parts) p->transform().SetLocalPosition({0.0f, 0.0f, -20.0f});
    SceneRenderer::Collect(f.world, 1.0f, frame);
    EXPECT_TRUE(frame.items.empty());
    EXPECT_TRUE(frame.partMatrices.empty());
    EXPECT_EQ(SceneRenderer::LastCulled(), 1u);
}

TEST(SkinnedModel, DrawCallsCountSkinnedAndBlendedItemsOnTheirOwn) {
    const auto box = std::make_shared<const Mesh>(Geometry::Box(glm::vec3(1.0f)));
    const auto skin = Model::MergeParts({Part(1.0f, false)});
    const glm::mat4 place(1.0f);
    RenderFrame frame;
    for (int i = 0; i < 3; ++i)
        frame.Add(box, Material::Opaque(Color(float(i) / 3.0f, 0, 0)), place); // colour: same call
    Material glossy = Material::Opaque(Color());
    glossy.glossiness = 0.9f;
    frame.Add(box, glossy, place);
    frame.Add(box, Material::Transparent(Color(1, 1, 1, 0.5f)), place);
    frame.Add(box, Material::Transparent(Color(1, 1, 1, 0.5f)), place);
    for (int i = 0; i < 2; ++i) frame.AddSkinned(*skin, std::vector<Material>{Material()}, std::span(&place, 1));
    EXPECT_EQ(frame.MeshDrawCalls(), 1u + 1u + 2u + 2u);
    EXPECT_EQ(frame.items[6].firstPart, 0u);
    EXPECT_EQ(frame.items[7].firstPart, 1u);
}
