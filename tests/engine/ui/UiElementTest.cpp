/*
 * Checks that widgets built by a UiElement live and die with the game object that carries it.
 * World frames drive everything: they hand queued pointer events to the canvas, and changes to an
 * object reach its widgets by the next frame. The tests therefore run a frame after each change
 * before they look at the canvas.
 */
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// A finger tap delivered the way the platform does: queued, then handed out in the next frame's input phase.
void Tap(World& world, glm::vec2 p) {
    UiRoot& ui = UiRoot::Of(world);
    PointerEvent down;
    down.position = p;
    ui.Push(down);
    // Press and release are handled in separate frames, so the press is already in effect when the
    // release arrives.
    world.Frame(1.0 / 60);
    PointerEvent up = down;
    up.type = PointerEvent::Type::UP;
    ui.Push(up);
    world.Frame(1.0 / 60);
}
} // namespace

TEST(UiElement, PanelsFollowTheirObjectsAndCloseThemselves) {
    World world;
    GameObject& o = world.CreateObject("ShopPanel");
    auto& element = o.AddComponent<UiElement>();
    auto& panel = element.Build<Panel>();
    panel.transform = RectTransform::At({0.5f, 0.5f}, {0, 0}, {800, 800});
    auto& close = panel.Add<Button>("close", "Close");
    UiElement* elementPtr = &element;
    close.onClick = [elementPtr] { elementPtr->Close(); };
    world.Frame(1.0 / 60);
    UiCanvas& canvas = UiRoot::Of(world).Canvas();
    const glm::vec2 centre = canvas.Size() * 0.5f;
    EXPECT_EQ(canvas.FindByName("ShopPanel"), &panel) << "the root widget takes the object's name";
    EXPECT_EQ(canvas.HitTest(centre), &close);

    o.SetActive(false);
    world.Frame(1.0 / 60);
    EXPECT_EQ(canvas.HitTest(centre), nullptr) << "a hidden panel takes no taps";
    o.SetActive(true);
    world.Frame(1.0 / 60);

    Tap(world, centre);
    // The click comes in the second frame of Tap, and one more frame lets the closing reach the
    // world and the canvas.
    world.Frame(1.0 / 60);
    EXPECT_EQ(world.Find("ShopPanel"), nullptr);
    EXPECT_EQ(canvas.FindByName("ShopPanel"), nullptr);
    EXPECT_EQ(canvas.FindByName("close"), nullptr);
}

TEST(UiElement, TheInterfaceOutlivesScenesButNotItsWorld) {
    auto world = std::make_unique<World>();
    world->CreateObject("Hud").AddComponent<UiElement>().Build<Button>("hud-button", "Go");
    world->Frame(1.0 / 60);
    ASSERT_NE(UiRoot::Find(*world), nullptr);
    EXPECT_NE(UiRoot::Of(*world).Canvas().FindByName("hud-button"), nullptr);
    // The object and its button are still alive here. Nothing is checked afterwards: the test
    // passes if the teardown runs through.
    world->Shutdown();
    world.reset(); // panels and the canvas go in any order without touching freed widgets
}
