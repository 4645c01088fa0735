/*
 * Checks procedural meshes for winding, normals, extents and colours, then the builder that merges
 * them into a model. Closed shapes run from a table through one helper that judges facing from the
 * origin. The torus and the plane bring their own facing checks, because the origin says nothing
 * about their outward side. The last tests cover nested transforms, mirrored parts, and the id and
 * revision of a mesh.
 */
#include "engine/render/Geometry.h"
#include "engine/render/ModelBuilder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

using namespace engine;

namespace {
// Every triangle of a closed shape centred on the origin faces away from the centre, and every normal is unit length.
void ExpectOutward(const std::string& name, const Mesh& m) {
    // A failed ASSERT returns from this helper only, so the caller's loop still goes on to the
    // next shape.
    ASSERT_FALSE(m.Empty()) << name;
    int inward = 0;
    for (std::size_t i = 0; i < m.Indices().size(); i += 3) {
        const auto& a = m.Vertices()[m.Indices()[i]].position;
        const auto& b = m.Vertices()[m.Indices()[i + 1]].position;
        const auto& c = m.Vertices()[m.Indices()[i + 2]].position;
        const glm::vec3 n = glm::cross(b - a, c - a);
        // A triangle with no area has no facing, so it is skipped instead of being judged on
        // rounding noise.
        if (glm::length(n) < 1e-9f) continue;
        // The triangle's middle, seen from the origin, serves as the outward direction. This holds
        // for convex shapes around the origin, and corners must run counter-clockwise seen from
        // outside for the cross product to agree.
        if (glm::dot(n, (a + b + c) / 3.0f) < 0.0f) ++inward;
    }
    EXPECT_EQ(inward, 0) << name;
    for (const auto& v : m.Vertices()) {
        ASSERT_NEAR(glm::length(v.normal), 1.0f, 1e-3f) << name;
        // Smooth normals point away from the centre too.
        if (glm::length(v.position) > 1e-3f) {
            ASSERT_GT(glm::dot(v.normal, v.position), -1e-3f) << name;
        }
    }
    for (auto i : m.Indices()) ASSERT_LT(i, m.Vertices().size()) << name;
}
} // namespace

TEST(Geometry, ClosedShapesFaceOutwardWithTheirSize) {
    struct Case {
        std::string name;
        std::function<Mesh()> make;
        glm::vec3 size;
    };
    // Sizes are full extents: the capsule's 3 includes both caps, and a bevel must not shrink the
    // cylinder.
    const Case cases[] = {
        {"box",
         [] {
             return Geometry::Box({2, 1, 3});
         },
         {2, 1, 3}},
        {"rounded box",
         [] {
             return Geometry::RoundedBox({2, 1, 3}, 0.3f, 4);
         },
         {2, 1, 3}},
        {"rounded cube at full radius",
         [] {
             // A radius of 5 is far beyond half the side, 0.5, and the result must still measure 1
             // on each axis.
             return Geometry::RoundedBox({1, 1, 1}, 5.0f, 3);
         },
         {1, 1, 1}},
        {"sphere", [] { return Geometry::Sphere(1.5f); }, {3, 3, 3}},
        {"capsule", [] { return Geometry::Capsule(0.5f, 3.0f); }, {1, 3, 1}},
        {"cylinder", [] { return Geometry::Cylinder(1.0f, 2.0f); }, {2, 2, 2}},
        {"bevelled cylinder", [] { return Geometry::Cylinder(1.0f, 2.0f, 24, 0.2f); }, {2, 2, 2}},
        {"cone", [] { return Geometry::Cone(1.0f, 2.0f); }, {2, 2, 2}},
    };
    for (const Case& c : cases) {
        const Mesh m = c.make();
        ExpectOutward(c.name, m);
        // The slack grows with the shape: 0.23 for the sphere's 3, but 0.09 for a side of 1.
        const glm::vec3 size = m.ComputeBounds().Size();
        // Faceted curves sit slightly inside the true radius.
        for (int a = 0; a < 3; ++a)
            EXPECT_NEAR(size[a], c.size[a], c.size[a] * 0.07f + 0.02f) << c.name << " axis " << a;
    }
}

TEST(Geometry, TorusFacesAwayFromItsRing) {
    const Mesh m = Geometry::Torus(1.0f, 0.25f);
    for (const auto& v : m.Vertices()) {
        // With a ring radius of 1, flattening a vertex to y = 0 and normalising it gives the
        // nearest point on the ring, so the rest is the tube's radius.
        const glm::vec3 ring = glm::normalize(glm::vec3(v.position.x, 0, v.position.z));
        EXPECT_NEAR(glm::length(v.position - ring), 0.25f, 1e-4f);
        // The offset is 0.25 long, so 0.2 lets a unit normal lean at most about 37 degrees from
        // it.
        EXPECT_GT(glm::dot(v.normal, v.position - ring), 0.2f);
    }
    for (std::size_t i = 0; i < m.Indices().size(); i += 3) {
        const auto& a = m.Vertices()[m.Indices()[i]];
        const auto& b = m.Vertices()[m.Indices()[i + 1]];
        const auto& c = m.Vertices()[m.Indices()[i + 2]];
        const glm::vec3 n = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::length(n) > 1e-9f) {
            // Triangles on the inner side of the tube face the origin, so the corner normals stand
            // in for the outward direction.
            EXPECT_GT(glm::dot(n, a.normal + b.normal + c.normal), 0.0f);
        }
    }
    // The outer diameter is 2 * (1 + 0.25).
    EXPECT_NEAR(m.ComputeBounds().Size().x, 2.5f, 0.01f);
}

TEST(Geometry, PlaneAndTerrain) {
    const Mesh plane = Geometry::Plane(4, 2, 4, 2);
    // A grid of 4 by 2 cells has 5 * 3 corners and 4 * 2 * 2 triangles.
    EXPECT_EQ(plane.Vertices().size(), 15u);
    EXPECT_EQ(plane.TriangleCount(), 16u);
    for (std::size_t i = 0; i < plane.Indices().size(); i += 3) {
        const auto& v = plane.Vertices();
        const glm::vec3 n = glm::cross(v[plane.Indices()[i + 1]].position - v[plane.Indices()[i]].position,
                                       v[plane.Indices()[i + 2]].position - v[plane.Indices()[i]].position);
        EXPECT_GT(n.y, 0.0f);
    }
    // A ramp rising along x: normals lean back against the slope, colours follow height.
    std::vector<float> h;
    // Heights are stored row by row with x running fastest, so vertex 5 is x = 1, z = 1.
    for (int z = 0; z < 3; ++z)
        for (int x = 0; x < 4; ++x) h.push_back(static_cast<float>(x));
    const Mesh t = Geometry::Terrain(
        h, 4, 3, 1.0f, [](float height, float) { return height > 1.5f ? Color(1, 0, 0) : Color(0, 1, 0); });
    ASSERT_EQ(t.Vertices().size(), 12u);
    EXPECT_EQ(t.TriangleCount(), 12u);
    // A slope of 1 gives the normal (-1, 1, 0) / sqrt(2), whose x is about -0.71.
    EXPECT_LT(t.Vertices()[5].normal.x, -0.5f);
    EXPECT_EQ(t.Vertices()[0].rgba, 0x00FF00FFu);
    EXPECT_EQ(t.Vertices()[3].rgba, 0xFF0000FFu);
    EXPECT_TRUE(Geometry::Terrain(h, 4, 4, 1.0f).Empty()); // too few heights
}

TEST(ModelBuilder, NestedPartsMergePerSlot) {
    const Mesh cube = Geometry::Box({1, 1, 1});
    ModelBuilder b;
    b.Add(cube, glm::vec3(0, 0, 0), {}, glm::vec3(1), 0);
    b.Push(ModelBuilder::Trs({0, 2, 0}, {0, 0, 0}, {2, 2, 2}));
    b.Add(cube, glm::vec3(1, 0, 0), {}, glm::vec3(1), 1, Color(1, 0, 0));
    // Without this the mirrored pair would also be moved up and doubled.
    b.Pop();
    b.AddMirrored(cube, ModelBuilder::Trs({3, 0, 0}), 2);
    // The mirrored call counts as two parts, hence 1 + 1 + 2.
    EXPECT_EQ(b.PartCount(), 4u);
    auto model = b.Build();
    ASSERT_EQ(model->submeshes.size(), 3u);
    EXPECT_EQ(model->submeshes[1].materialSlot, 1);
    // The child sits at parent (0,2,0) + 2 * (1,0,0), twice as big.
    const Bounds child = model->submeshes[1].mesh->ComputeBounds();
    EXPECT_NEAR(child.Centre().x, 2.0f, 1e-4f);
    EXPECT_NEAR(child.Centre().y, 2.0f, 1e-4f);
    EXPECT_NEAR(child.Size().x, 2.0f, 1e-4f);
    EXPECT_EQ(model->submeshes[1].mesh->Vertices()[0].rgba, 0xFF0000FFu);
    // Mirrored parts on both sides, and the mirror image still faces outward.
    const Mesh& pair = *model->submeshes[2].mesh;
    EXPECT_NEAR(pair.ComputeBounds().min.x, -3.5f, 1e-4f);
    // The second half of the indices is taken to be the reflected cube. A reflection reverses
    // winding, so its triangles only face away from (-3, 0, 0) if their corner order is swapped
    // back.
    for (std::size_t i = pair.Indices().size() / 2; i < pair.Indices().size(); i += 3) {
        const auto& v = pair.Vertices();
        const glm::vec3 a = v[pair.Indices()[i]].position, bb = v[pair.Indices()[i + 1]].position,
                        c = v[pair.Indices()[i + 2]].position;
        EXPECT_GT(glm::dot(glm::cross(bb - a, c - a), (a + bb + c) / 3.0f - glm::vec3(-3, 0, 0)), 0.0f);
    }
    // The doubled child is centred at y = 2 and reaches 1 further up.
    EXPECT_NEAR(model->bounds.max.y, 3.0f, 1e-4f);
    EXPECT_EQ(model->TriangleCount(), 48u);
    EXPECT_EQ(b.PartCount(), 0u); // reusable
}

TEST(Mesh, CopiesAreDistinctForTheGpuCache) {
    Mesh a = Geometry::Box({1, 1, 1});
    Mesh b = a;
    EXPECT_NE(a.Id(), b.Id());
    const auto rev = a.Revision();
    a.Tint(Color(0.5f, 0.5f, 0.5f));
    EXPECT_GT(a.Revision(), rev);
    // Half of 255 is 127.5, which must come out as 0x80 and not be cut to 0x7F.
    EXPECT_EQ(a.Vertices()[0].rgba, 0x808080FFu);
}
