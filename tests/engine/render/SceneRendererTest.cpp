/*
 * Checks what SceneRenderer::Collect puts into a RenderFrame: draw items, camera, particles and
 * settings. Both tests build a World, run one Frame so that components get going, then collect and
 * read the result. The render settings are shared state outside the world, so the first test
 * changes them from a component's Start and follows them across a scene change. The second fills a
 * world by hand and collects again after each change, into the same frame object.
 */
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/Geometry.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Sets fog from a component's Start, as the home scene does.
class FogOnStart : public Component {
public:
    void Start() override {
        RenderSettings::Current().fog.enabled = true;
        RenderSettings::Current().fog.start = 25.0f;
    }
};

// The object belongs to the world, so the returned reference is good only while the world keeps
// it.
GameObject& Thing(World& w, const char* name, const glm::vec3& at) {
    GameObject& o = w.CreateObject(name);
    o.transform().SetLocalPosition(at);
    o.AddComponent<MeshRenderer>(Model::FromMesh(Geometry::Box({1, 1, 1})),
                                 std::vector<Material>{Material::Opaque(Color(1, 0, 0))});
    return o;
}
} // namespace

TEST(SceneRenderer, SceneSettingsLastUntilTheSceneIsUnloaded) {
    SceneRenderer::ResetSettingsWhenScenesUnload(); // other tests may have cleared the scene registry
    Scenes::Register("RenderTestFoggy", [](World& w) { w.CreateObject("Controller").AddComponent<FogOnStart>(); });
    Scenes::Register("RenderTestPlain", [](World& w) { w.CreateObject("Nothing"); });
    World world;
    world.LoadSceneNow("RenderTestFoggy");
    world.Frame(1.0 / 60.0);
    RenderFrame frame;
    SceneRenderer::Collect(world, 0.5f, frame);
    EXPECT_TRUE(frame.settings.fog.enabled); // set by Start, still there when drawn
    EXPECT_FLOAT_EQ(frame.settings.fog.start, 25.0f);
    // Collecting twice in a row shows that drawing a frame does not use up or reset the settings.
    SceneRenderer::Collect(world, 0.5f, frame);
    EXPECT_TRUE(frame.settings.fog.enabled);
    // Nothing in the plain scene touches fog, so a cleared flag can only come from the reset when
    // the foggy scene goes.
    world.LoadSceneNow("RenderTestPlain");
    world.Frame(1.0 / 60.0);
    SceneRenderer::Collect(world, 0.5f, frame);
    EXPECT_FALSE(frame.settings.fog.enabled); // the next scene starts from the default
}

TEST(SceneRenderer, CollectsVisibleRenderersTheMainCameraAndTheLight) {
    World world;
    GameObject& cam = world.CreateObject("Camera");
    cam.transform().SetLocalPosition({0, 0, -10});
    cam.AddComponent<CameraComponent>();
    GameObject& other = world.CreateObject("Other camera");
    other.transform().SetLocalPosition({0, 50, 0});
    other.AddComponent<CameraComponent>().depth = -1; // lower depth: not the one that draws

    Thing(world, "In view", {0, 0, 0});
    // Twenty units behind the camera at z = -10, so this box is culled.
    Thing(world, "Behind", {0, 0, -30});
    GameObject& hidden = Thing(world, "Hidden", {1, 0, 0});
    hidden.GetComponent<MeshRenderer>()->SetVisible(false);
    GameObject& off = Thing(world, "Inactive", {-1, 0, 0});
    off.SetActive(false);
    GameObject& fx = world.CreateObject("Effect");
    fx.AddComponent<ParticleSystem>(ParticlePresets::Burst());
    GameObject& sun = world.CreateObject("Sun");
    sun.transform().SetLocalEulerAngles({90, 0, 0}); // shining straight down
    sun.AddComponent<Light>();
    world.Frame(1.0 / 60.0);

    RenderFrame frame;
    SceneRenderer::Collect(world, 0.5f, frame);
    ASSERT_EQ(frame.items.size(), 1u);
    // Column 3 of the matrix is the translation; x = 0 rules out the hidden box at 1 and the
    // inactive one at -1.
    EXPECT_NEAR(frame.items[0].model[3].x, 0.0f, 1e-6f);
    // Hidden and inactive boxes are skipped without counting as culled, so this is 1 and not 3.
    EXPECT_EQ(SceneRenderer::LastCulled(), 1u);
    EXPECT_NEAR(frame.camera.Position().z, -10.0f, 1e-5f);
    EXPECT_FALSE(frame.additiveParticles.empty());
    EXPECT_TRUE(frame.settings.sun.enabled);
    // Turning 90 degrees about x takes forward (0, 0, 1) to (0, -1, 0).
    EXPECT_NEAR(frame.settings.sun.direction.y, -1.0f, 1e-4f);

    // The day light switched off leaves the scene lit by ambient light only.
    sun.GetComponent<Light>()->SetEnabled(false);
    SceneRenderer::Collect(world, 0.5f, frame);
    EXPECT_FALSE(frame.settings.sun.enabled);
    hidden.GetComponent<MeshRenderer>()->SetVisible(true);
    SceneRenderer::Collect(world, 0.5f, frame);
    EXPECT_EQ(frame.items.size(), 2u);
    // Bounds follow the object.
    const Bounds b = hidden.GetComponent<MeshRenderer>()->worldBounds();
    EXPECT_NEAR(b.Centre().x, 1.0f, 1e-5f);
}
