#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/core/Tags.h"

#include <string_view>

namespace tolvane {

class ResourceNotifier;
class LevelNotifier;
class AchievementNotifier;
class TrainerRing;

// The services a scene may hold, found by their objects' tags ("ResourceService",
// "NotificationService", "AchievementsService", "TrainerProgress") on the object or
// one of its children. Each may be absent; the rule that wanted it then skips its
// on-screen part. The interfaces belong to the folders above this one, so the look-ups
// are templates: each is compiled where its caller already knows the interface.
class SceneServices {
public:
    template <class T = ResourceNotifier> static T* Resources() { return Find<T>(Tags::RESOURCE_SERVICE); }
    template <class T = LevelNotifier> static T* Notifications() { return Find<T>(Tags::NOTIFICATION_SERVICE); }
    template <class T = AchievementNotifier> static T* Achievements() { return Find<T>(Tags::ACHIEVEMENTS_SERVICE); }
    template <class T = TrainerRing> static T* Trainer() { return Find<T>(Tags::TRAINER_PROGRESS); }

    // The first `T` on the object tagged `tag` in the current world, or on one of its children.
    template <class T> static T* Find(std::string_view tag) {
        engine::World* world = engine::World::Current();
        if (!world) return nullptr;
        engine::GameObject* object = world->FindWithTag(tag);
        return object ? object->GetComponentInChildren<T>() : nullptr;
    }
};

} // namespace tolvane
