#include "game/core/SceneServices.h"

#include "game/economy/LevelNotifier.h"
#include "game/economy/ResourceNotifier.h"
#include "game/progression/AchievementNotifier.h"
#include "game/progression/TrainerRing.h"

namespace tolvane {

namespace {
ResourceNotifier* g_resources = nullptr;
LevelNotifier* g_notifications = nullptr;
AchievementNotifier* g_achievements = nullptr;
TrainerRing* g_trainer = nullptr;
} // namespace

ResourceNotifier* SceneServices::Resources() { return g_resources; }
LevelNotifier* SceneServices::Notifications() { return g_notifications; }
AchievementNotifier* SceneServices::Achievements() { return g_achievements; }
TrainerRing* SceneServices::Trainer() { return g_trainer; }

void SceneServices::SetResources(ResourceNotifier* service) { g_resources = service; }
void SceneServices::SetNotifications(LevelNotifier* service) { g_notifications = service; }
void SceneServices::SetAchievements(AchievementNotifier* service) { g_achievements = service; }
void SceneServices::SetTrainer(TrainerRing* ring) { g_trainer = ring; }

void SceneServices::Unregister(const ResourceNotifier* service) {
    if (g_resources == service) g_resources = nullptr;
}
void SceneServices::Unregister(const LevelNotifier* service) {
    if (g_notifications == service) g_notifications = nullptr;
}
void SceneServices::Unregister(const AchievementNotifier* service) {
    if (g_achievements == service) g_achievements = nullptr;
}
void SceneServices::Unregister(const TrainerRing* ring) {
    if (g_trainer == ring) g_trainer = nullptr;
}

void SceneServices::Clear() {
    g_resources = nullptr;
    g_notifications = nullptr;
    g_achievements = nullptr;
    g_trainer = nullptr;
}

} // namespace tolvane
