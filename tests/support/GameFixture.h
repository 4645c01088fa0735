/*
 * Gives each test its own store, world and fake services, and points the game's global hooks at
 * them for the length of the test. The scene side is optional: a test that needs it calls
 * scene.Install(world), after which calls reaching the tagged objects are forwarded to the one
 * FakeSceneServices recorder and can be read from its members.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/store/KeyValueStore.h"
#include "engine/store/MemoryStore.h"
#include "game/core/SceneServices.h"
#include "game/core/Tags.h"
#include "game/care/ExperienceRouting.h"
#include "game/economy/LevelNotifier.h"
#include "game/economy/ResourceNotifier.h"
#include "game/progression/AchievementNotifier.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/TrainerRing.h"
#include "game/services/PlayGamesScript.h"
#include "support/FakeGameServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvane::test {

// Records what the scene's services were asked to show.
struct FakeSceneServices : ResourceNotifier, LevelNotifier, AchievementNotifier, TrainerRing {
    std::vector<std::pair<Resource, int32_t>> resourcePopups;
    std::vector<int32_t> trainerPopups;
    int trainerLevelUps = 0;
    int dragonLevelUps = 0;
    // One entry per call, so a test can tell two achievements shown together from two shown
    // separately.
    std::vector<std::vector<AchievementId>> achievementBatches;
    std::vector<std::string> ring;

    void PushNotification(Resource r, int32_t q) override { resourcePopups.emplace_back(r, q); }
    void PushPetTrainerNotification(int32_t exp) override { trainerPopups.push_back(exp); }
    void ShowTrainerLevelUpPanel() override { ++trainerLevelUps; }
    void ShowBattleDragonLevelUpPanel() override { ++dragonLevelUps; }
    void ShowAchievementNotifications(const std::vector<AchievementId>& ids) override {
        achievementBatches.push_back(ids);
    }
    void ResetRing(int32_t level) override { ring.push_back("reset " + std::to_string(level)); }
    void UpdateRing(int32_t level, int32_t threshold, int32_t exp) override {
        // Resets and updates share one list to keep their relative order. Level 2, threshold 50
        // and experience 10 are recorded as "update 2 50 10".
        ring.push_back("update " + std::to_string(level) + " " + std::to_string(threshold) + " " + std::to_string(exp));
    }

    // Places the four services in `world`, each on an object with its tag (on a child, as scenes often do).
    void Install(engine::World& world);
};

// A scene component that hands every call to the shared recorder.
struct ForwardingService : engine::Component, ResourceNotifier, LevelNotifier, AchievementNotifier, TrainerRing {
    explicit ForwardingService(FakeSceneServices& r) : to(r) {}
    // A reference to the recorder, not a copy, so all four installed components write to the same
    // lists.
    FakeSceneServices& to;
    void PushNotification(Resource r, int32_t q) override { to.PushNotification(r, q); }
    void PushPetTrainerNotification(int32_t exp) override { to.PushPetTrainerNotification(exp); }
    void ShowTrainerLevelUpPanel() override { to.ShowTrainerLevelUpPanel(); }
    void ShowBattleDragonLevelUpPanel() override { to.ShowBattleDragonLevelUpPanel(); }
    void ShowAchievementNotifications(const std::vector<AchievementId>& ids) override {
        to.ShowAchievementNotifications(ids);
    }
    void ResetRing(int32_t level) override { to.ResetRing(level); }
    void UpdateRing(int32_t level, int32_t threshold, int32_t exp) override { to.UpdateRing(level, threshold, exp); }
};

// Defined after ForwardingService, whose complete type AddComponent needs, and inline because
// several test sources may include this header.
inline void FakeSceneServices::Install(engine::World& world) {
    for (std::string_view tag :
         {Tags::RESOURCE_SERVICE, Tags::NOTIFICATION_SERVICE, Tags::ACHIEVEMENTS_SERVICE, Tags::TRAINER_PROGRESS}) {
        engine::GameObject& holder = world.CreateObject(std::string(tag) + " holder");
        holder.SetTag(std::string(tag));
        engine::GameObject& child = world.CreateObject("service", &holder.transform());
        // Each holder gets the same component type, which implements all four interfaces; the tag
        // alone tells the services apart. It sits on the child, so code that looks only at the
        // tagged object itself will not find it.
        child.AddComponent<ForwardingService>(*this);
    }
}

// A fresh in-memory store, no scene services and a fake game-services client that is available.
class GameFixture : public ::testing::Test {
protected:
    // The hooks are global, so each test sets them anew and drops any synchronisation an earlier
    // test left pending. Signing in and installing the scene services are left to the test.
    void SetUp() override {
        engine::SetPrefs(&store);
        ExperienceRouting::Install();
        PlayGamesScript::SetClient(&services);
        AchievementsUnlocker::ForgetPendingSynchronisation();
    }
    // Runs before the members are destroyed, so the global pointers are cleared while the store
    // and client they refer to still exist.
    void TearDown() override {
        AchievementsUnlocker::ForgetPendingSynchronisation();
        PlayGamesScript::SetClient(nullptr);
        engine::SetPrefs(nullptr);
    }

    engine::MemoryStore store;
    engine::World world;
    FakeGameServices services;
    FakeSceneServices scene;
};

} // namespace tolvane::test
