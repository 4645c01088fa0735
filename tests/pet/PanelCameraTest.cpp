/*
 * Checks that an open panel takes camera steering away, and that closing it returns steering to
 * the camera that had it unless the manager has changed mode meanwhile. The fixture builds a world
 * with two controllers, each bound to a camera object and a stand-alone steering component, and
 * one manager that refers to both. OpenPanel and Close each run a frame, so the checks look at the
 * state after that frame.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/CameraComponent.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/core/Names.h"
#include "game/pet/CameraController.h"
#include "game/pet/CameraManager.h"
#include "game/pet/GameplayBasePanel.h"

#include <gtest/gtest.h>

namespace tolvane {
namespace {

struct Steering : engine::Component {};
struct SomePanel : GameplayBasePanel {};

// The home's orbit and map cameras, each with the script the player steers it by.
class PanelCameraTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store goes in before the world exists and comes out only after the world is gone, so
        // components have it for their whole life.
        engine::SetPrefs(&store);
        engine::Time::Reset();
        world = std::make_unique<engine::World>();
        details = &Camera("Details");
        izo = &Camera("Izometric");
        manager = &world->CreateObject(std::string(Names::CAMERAS_MANAGER)).AddComponent<CameraManager>();
        manager->detailsCamera = details->Weak(details);
        manager->izometricCamera = izo->Weak(izo);
        world->Frame(1.0 / 60.0);
    }
    void TearDown() override {
        world.reset();
        engine::SetPrefs(nullptr);
    }
    CameraController& Camera(const std::string& name) {
        engine::GameObject& cam = world->CreateObject(name);
        cam.AddComponent<engine::CameraComponent>();
        auto& script = cam.AddComponent<Steering>();
        auto& c = world->CreateObject(name + "Controller").AddComponent<CameraController>();
        c.cameraObj = cam.Weak();
        // The cast makes the argument a plain Component pointer, so the controller is bound to the
        // script without the Steering type.
        c.cameraScript = script.Weak(static_cast<engine::Component*>(&script));
        return c;
    }
    engine::GameObject& OpenPanel() {
        engine::GameObject& o = world->CreateObject("Panel");
        o.AddComponent<SomePanel>();
        world->Frame(1.0 / 60.0);
        return o;
    }
    void Close(engine::GameObject& o) {
        // The panel reference must not be used after this call.
        world->Destroy(o);
        world->Frame(1.0 / 60.0);
    }

    engine::MemoryStore store;
    std::unique_ptr<engine::World> world;
    // Raw pointers to components that the world owns: they dangle once TearDown resets it.
    CameraController* details = nullptr;
    CameraController* izo = nullptr;
    CameraManager* manager = nullptr;
};

TEST_F(PanelCameraTest, AClosingPanelGivesControlBackToTheCameraThatHadIt) {
    ASSERT_TRUE(details->IsScriptActive());
    engine::GameObject& panel = OpenPanel();
    EXPECT_FALSE(details->IsScriptActive());
    Close(panel);
    EXPECT_TRUE(details->IsScriptActive());
    EXPECT_FALSE(izo->IsActive());
}

TEST_F(PanelCameraTest, AModeSwitchedWhileThePanelWasOpenKeepsItsOwnCameraAlone) {
    engine::GameObject& panel = OpenPanel();
    // The switch comes while the panel still remembers the details camera, so closing must not
    // bring that camera back.
    manager->PrepareForObserverMode();
    Close(panel);
    EXPECT_TRUE(izo->IsActive());
    EXPECT_FALSE(details->IsActive()) << "no second camera comes on";
    // The remembered camera was used up: a later return of control turns nothing else on.
    manager->EnableCamerasScript();
    EXPECT_FALSE(details->IsActive());
}

} // namespace
} // namespace tolvane
