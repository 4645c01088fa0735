/*
 * Sends taps through a whole World and checks which object is reported. A tap enters at the
 * UiRoot, becomes a gesture during a frame and is followed along a ray from the camera to the
 * nearest collider, unless a button covers the spot.
 */
#include "engine/core/World.h"
#include "engine/input/ScenePicker.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/CameraComponent.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct ObjectTaps : GestureListener {
    std::vector<GameObject*> hits;
    void OnObjectTap(const ObjectTapGesture& g) override { hits.push_back(g.object); }
};

// Press and release carry the same time, so the tap is never too slow, and each gets a frame of
// its own. The press relies on the event's default type.
void Tap(World& world, glm::vec2 p) {
    PointerEvent e;
    e.position = p;
    UiRoot::Of(world).Push(e);
    world.Frame(1.0 / 60);
    e.type = PointerEvent::Type::UP;
    UiRoot::Of(world).Push(e);
    world.Frame(1.0 / 60);
}
} // namespace

TEST(ScenePicker, TapsHitCollidersThroughTheMainCameraUnlessTheInterfaceIsInTheWay) {
    World world;
    GameObject& cam = world.CreateObject("Camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<CameraComponent>();
    GameObject& egg = world.CreateObject("Egg");
    egg.AddComponent<BoxCollider>(glm::vec3(2.0f));
    GameObject& rock = world.CreateObject("Rock");
    // The rock's near face is at z = 5 - 2 = 3 and the egg's at -1, so a ray from z = -10 meets
    // the egg first.
    rock.transform().SetPosition({0, 0, 5});
    rock.AddComponent<BoxCollider>(glm::vec3(4.0f));
    world.Frame(1.0 / 60);

    UiRoot& ui = UiRoot::Of(world);
    ObjectTaps taps;
    ui.Gestures().AddListener(&taps);
    const glm::vec2 centre = ui.Canvas().Size() * 0.5f;
    auto projected = ui.projectToCanvas(egg);
    ASSERT_TRUE(projected.has_value());
    EXPECT_NEAR(projected->x, centre.x, 1.0f);
    EXPECT_NEAR(projected->y, centre.y, 1.0f);

    Tap(world, centre);
    ASSERT_EQ(taps.hits.size(), 1u);
    EXPECT_EQ(taps.hits[0], &egg) << "the nearer object along the ray";
    Tap(world, {10, 10});
    EXPECT_EQ(taps.hits.size(), 1u) << "nothing there";

    // A button over the egg takes the tap; the scene hears nothing.
    auto& b = world.CreateObject("Hud").AddComponent<UiElement>().Build<Button>("cover", "Cover");
    b.transform = RectTransform::At({0, 0}, centre - glm::vec2(200, 100), {400, 200});
    world.Frame(1.0 / 60);
    Tap(world, centre);
    EXPECT_EQ(taps.hits.size(), 1u);
    // taps is destroyed before world, so it is taken off the list while both still exist.
    ui.Gestures().RemoveListener(&taps);
}
