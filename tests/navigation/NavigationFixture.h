/*
 * Gives navigation tests a world whose scenes, store and clock are under their control. SetUp
 * installs the store and clock before it creates the world, and tests then load a scene and move
 * time with Step or StepFor. Much of the state is global, so it is cleared both before and after a
 * test.
 */
#pragma once
#include "engine/core/Clocks.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/core/DelayedTouch.h"
#include "game/core/SceneChanger.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"

#include <gtest/gtest.h>

// Every scene name has a stand-in scene holding a fading scene changer; the
// clocks, the store and the previous-scene memory are fresh for each test.
class NavigationFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetPrefs(&store);
        engine::SetMonotonicClock(&mono);
        engine::Time::Reset();
        engine::Scenes::Clear();
        engine::Templates::Clear();
        tolvane::TlSceneManager::PREVIOUS_SCENE_NAME.clear();
        tolvane::TlSceneManager::ResetHistory();
        tolvane::TlSceneManager::SetComingSoonNotice({});
        tolvane::DelayedTouch::Reset();
        for (std::string_view name : tolvane::TlSceneManager::SCENE_NAMES) {
            // Left unregistered on purpose: tests rely on this name having no scene to load.
            if (name == tolvane::TlSceneManager::FIRE_SHOOTER) continue;
            engine::Scenes::Register(std::string(name), [](engine::World& w) {
                engine::GameObject& changer = w.CreateObject("SceneChanger");
                changer.SetTag(std::string(tolvane::Tags::SCENE_CHANGER));
                changer.AddComponent<tolvane::SceneChanger>();
            });
        }
        world = std::make_unique<engine::World>();
    }
    void TearDown() override {
        // The world goes first, while the store and clock its objects may use are still installed.
        world.reset();
        engine::Scenes::Clear();
        engine::Templates::Clear();
        engine::Localization::Reset();
        tolvane::TlSceneManager::PREVIOUS_SCENE_NAME.clear();
        tolvane::TlSceneManager::ResetHistory();
        tolvane::TlSceneManager::SetComingSoonNotice({});
        engine::SetMonotonicClock(nullptr);
        engine::SetPrefs(nullptr);
    }

    // One frame of `seconds` real time; the monotonic clock moves with it.
    void Step(double seconds = 1.0 / 60.0) {
        // The clock moves before the frame, so code running in that frame already sees the new
        // time.
        mono.Advance(seconds);
        world->Frame(seconds);
    }
    // Runs whole frames and may overshoot: 0.25 s in steps of 0.1 takes three frames, or 0.3 s.
    void StepFor(double seconds, double dt = 1.0 / 60.0) {
        for (double t = 0; t < seconds; t += dt) Step(dt);
    }
    // Looked up on every call, because each loaded scene brings its own changer and an earlier
    // pointer would dangle.
    tolvane::SceneChanger* Changer() const { return world->FindObjectOfType<tolvane::SceneChanger>(); }

    engine::MemoryStore store;
    engine::ManualMonotonicClock mono;
    std::unique_ptr<engine::World> world;
};
