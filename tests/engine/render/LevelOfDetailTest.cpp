#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/LodBuilder.h"
#include "engine/render/LodQueue.h"
#include "engine/render/LodWorker.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MeshSimplifier.h"
#include "engine/render/ModelBuilder.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace engine;

namespace {
std::shared_ptr<const Model> Ball() {
    return MeshSimplifier::WithLods(*Model::FromMesh(Geometry::Sphere(1.0f, 24, 16)), 2, 0.3f);
}

// A model whose coarser version and cut-off are set by hand.
std::shared_ptr<const Model> Pebble(float lodBelow, float cullBelow) {
    auto m = std::const_pointer_cast<Model>(Model::FromMesh(Geometry::Sphere(1.0f, 12, 8)));
    m->lods.push_back({Model::FromMesh(Geometry::Box({1, 1, 1})), lodBelow});
    m->cullPixelsPerUnit = cullBelow;
    return m;
}
} // namespace

TEST(LevelOfDetail, SimplifiedVersionsHaveFewerTrianglesAndTakeOverFurtherAway) {
    const auto ball = Ball();
    ASSERT_EQ(ball->lods.size(), 2u);
    std::size_t previous = ball->TriangleCount();
    float threshold = 1e30f;
    for (const ModelLod& lod : ball->lods) {
        EXPECT_LT(lod.model->TriangleCount(), previous);
        EXPECT_GT(lod.model->TriangleCount(), 12u); // still a closed shape, not a sliver
        EXPECT_LT(lod.pixelsPerUnit, threshold);
        EXPECT_GT(lod.pixelsPerUnit, 0.0f);
        previous = lod.model->TriangleCount();
        threshold = lod.pixelsPerUnit;
    }
    // Every corner of a coarser version still lies on the sphere (the simplifier only drops corners).
    for (const MeshVertex& v : ball->lods.back().model->submeshes[0].mesh->Vertices())
        EXPECT_NEAR(glm::length(v.position), 1.0f, 1e-4f);

    EXPECT_EQ(ball->ForScale(1000.0f), ball.get());
    EXPECT_EQ(ball->ForScale(ball->lods[0].pixelsPerUnit), ball->lods[0].model.get());
    EXPECT_EQ(ball->ForScale(0.01f), ball->lods[1].model.get());
    const auto pebble = Pebble(10.0f, 2.0f);
    EXPECT_EQ(pebble->ForScale(1.0f), nullptr);
}

TEST(LevelOfDetail, MergedVersionsHoldEachPropAsItWouldBeDrawnThere) {
    const auto pebble = Pebble(10.0f, 2.0f);
    const auto plain = Model::FromMesh(Geometry::Box({1, 1, 1}));
    LodBuilder b;
    b.Add(pebble, ModelBuilder::Trs({0, 0, 0}));
    b.Add(pebble,
          ModelBuilder::Trs({5, 0, 0}, glm::vec3(0), glm::vec3(2.0f))); // twice the size: switches at half the scale
    b.Add(plain, ModelBuilder::Trs({-5, 0, 0}));
    const auto merged = b.Build();
    EXPECT_TRUE(b.Empty());
    const std::size_t sphere = pebble->TriangleCount(), box = plain->TriangleCount();
    struct Case {
        float scale;
        std::size_t triangles;
    };
    // Switch-overs are rounded down to powers of two (8 and 4, cut-offs 2 and 1): a prop is never drawn
    // coarser than it would be on its own.
    for (const Case& c : {Case{100.0f, 2 * sphere + box}, Case{8.0f, box + sphere + box}, Case{4.0f, 3 * box},
                          Case{1.5f, 3 * box}, Case{0.5f, 2 * box}}) {
        const Model* m = merged->ForScale(c.scale);
        ASSERT_NE(m, nullptr) << c.scale;
        EXPECT_EQ(m->TriangleCount(), c.triangles) << "at " << c.scale << " pixels per unit";
    }

    // Props that all vanish take the whole model with them.
    LodBuilder small;
    small.Add(pebble, ModelBuilder::Trs({0, 0, 0}));
    small.Add(pebble, ModelBuilder::Trs({3, 0, 0}));
    EXPECT_EQ(small.Build()->ForScale(1.0f), nullptr);
}

TEST(LevelOfDetail, QueuedVersionsDrawFullDetailUntilAWorkerMakesThemAfterItsFirstFrame) {
    LodQueue::Finish(); // whatever earlier tests left waiting
    const auto sphere = Model::FromMesh(Geometry::Sphere(1.0f, 24, 16));
    auto place = [](LodBuilder& b, const std::shared_ptr<const Model>& prop) {
        b.Add(prop, ModelBuilder::Trs({0, 0, 0}));
        b.Add(prop, ModelBuilder::Trs({4, 0, 0}, glm::vec3(0), glm::vec3(3.0f)));
    };
    const auto eagerProp = MeshSimplifier::WithLods(*sphere, 2, 0.3f);
    LodBuilder eager;
    place(eager, eagerProp);
    const auto expected = eager.Build();
    ASSERT_FALSE(expected->lods.empty());

    // The prop is queued before the merge made of it, as a scene builds them.
    const auto prop = LodQueue::WithLods(*sphere, 2, 0.3f, 1.0f);
    LodBuilder lazy;
    place(lazy, prop);
    const auto merged = LodQueue::Build(std::move(lazy));
    EXPECT_EQ(LodQueue::Pending(), 2u);
    EXPECT_EQ(merged->TriangleCount(), expected->TriangleCount());
    for (const Model* m : {prop.get(), merged.get()}) EXPECT_EQ(m->ForScale(0.001f), m) << "full detail meanwhile";

    World world;
    world.CreateObject("Worker").AddComponent<LodWorker>(0.0); // one model a frame
    world.Frame(1.0 / 60);
    EXPECT_EQ(LodQueue::Pending(), 2u) << "nothing is made in the worker's first frame";
    world.Frame(1.0 / 60);
    EXPECT_EQ(LodQueue::Pending(), 1u);
    world.Frame(1.0 / 60);
    EXPECT_EQ(LodQueue::Pending(), 0u);

    for (const auto& [made, wanted] : {std::pair{prop, eagerProp}, std::pair{merged, expected}}) {
        ASSERT_EQ(made->lods.size(), wanted->lods.size());
        EXPECT_EQ(made->cullPixelsPerUnit, wanted->cullPixelsPerUnit);
        for (std::size_t i = 0; i < made->lods.size(); ++i) {
            EXPECT_EQ(made->lods[i].pixelsPerUnit, wanted->lods[i].pixelsPerUnit) << i;
            EXPECT_EQ(made->lods[i].model->TriangleCount(), wanted->lods[i].model->TriangleCount()) << i;
        }
    }
}

TEST(LevelOfDetail, TilesKeepEveryTriangleAndTheSharedNormals) {
    std::vector<float> heights(21 * 21);
    for (int i = 0; i < 21 * 21; ++i)
        heights[std::size_t(i)] = std::sin(float(i % 21) * 0.5f) + std::cos(float(i / 21) * 0.3f);
    const Mesh ground = Geometry::Terrain(heights, 21, 21, 2.0f); // 40 x 40 around the origin
    const std::vector<Mesh> tiles = ground.SplitIntoTiles(16.0f);
    EXPECT_EQ(tiles.size(), 16u); // -20..20 reaches into four tiles each way
    std::size_t triangles = 0;
    std::set<std::tuple<float, float, float, float, float, float>> corners;
    for (const MeshVertex& v : ground.Vertices())
        corners.insert({v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z});
    for (const Mesh& t : tiles) {
        triangles += t.TriangleCount();
        const Bounds b = t.ComputeBounds();
        EXPECT_LE(b.Size().x, 16.0f + 2.0f * 2.0f); // a tile reaches at most a cell past its square
        for (const MeshVertex& v : t.Vertices()) // the same corner, normal and all, as in the whole
            EXPECT_TRUE(corners.count({v.position.x, v.position.y, v.position.z, v.normal.x, v.normal.y, v.normal.z}));
        for (auto i : t.Indices()) EXPECT_LT(i, t.Vertices().size());
    }
    EXPECT_EQ(triangles, ground.TriangleCount());
}

TEST(LevelOfDetail, TheRendererPicksTheVersionForTheDistanceOrTheLens) {
    World world;
    GameObject& cam = world.CreateObject("Camera");
    cam.transform().SetLocalPosition({0, 0, 0});
    auto& lens = cam.AddComponent<CameraComponent>();
    lens.lens.farPlane = 2000.0f;
    const auto pebble = Pebble(10.0f, 2.0f);
    GameObject& o = world.CreateObject("Pebble");
    o.AddComponent<MeshRenderer>(pebble);
    auto drawnTriangles = [&](float z) {
        o.transform().SetLocalPosition({0, 0, z});
        RenderFrame frame;
        SceneRenderer::Collect(world, 0.5f, frame);
        return frame.TriangleCount();
    };
    // The default screen is 1170 pixels high and the lens 50 degrees: a unit covers 1254 / distance pixels.
    EXPECT_EQ(drawnTriangles(20.0f), pebble->TriangleCount());
    EXPECT_EQ(drawnTriangles(200.0f), pebble->lods[0].model->TriangleCount());
    EXPECT_EQ(drawnTriangles(1000.0f), 0u);
    // An orthographic lens shows everything at one scale, however far.
    lens.lens.projection = Camera::Projection::Orthographic;
    lens.lens.orthographicSize = 20.0f; // 29 pixels a unit
    EXPECT_EQ(drawnTriangles(1000.0f), pebble->TriangleCount());
    lens.lens.orthographicSize = 100.0f; // 5.9
    EXPECT_EQ(drawnTriangles(20.0f), pebble->lods[0].model->TriangleCount());
}
