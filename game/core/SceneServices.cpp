/*
 * Looks up a scene's services by object tag, each named getter passing its own tag to one shared
 * template.
 */
#include "game/core/SceneServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"
#include "game/economy/LevelNotifier.h"
#include "game/economy/ResourceNotifier.h"
#include "game/progression/AchievementNotifier.h"
#include "game/progression/TrainerRing.h"

namespace tolvane {

namespace {
// Gives null when there is no current world, no object with the tag, or no T on that object or its
// children, so the result needs a test before use. Nothing is cached: each call searches again.
template <class T>
T* FindService(std::string_view tag) {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    engine::GameObject* object = world->FindWithTag(tag);
    return object ? object->GetComponentInChildren<T>() : nullptr;
}
} // namespace

ResourceNotifier* SceneServices::Resources() { return FindService<ResourceNotifier>(Tags::RESOURCE_SERVICE); }
LevelNotifier* SceneServices::Notifications() { return FindService<LevelNotifier>(Tags::NOTIFICATION_SERVICE); }
AchievementNotifier* SceneServices::Achievements() {
    return FindService<AchievementNotifier>(Tags::ACHIEVEMENTS_SERVICE);
}
TrainerRing* SceneServices::Trainer() { return FindService<TrainerRing>(Tags::TRAINER_PROGRESS); }

} // namespace tolvane
