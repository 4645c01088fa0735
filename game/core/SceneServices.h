#pragma once

namespace tolvane {

class ResourceNotifier;
class LevelNotifier;
class AchievementNotifier;
class TrainerRing;

// The services a scene may hold, found by their objects' tags ("ResourceService",
// "NotificationService", "AchievementsService", "TrainerProgress") on the object or
// one of its children. Each may be absent; the rule that wanted it then skips its
// on-screen part.
class SceneServices {
public:
    static ResourceNotifier* Resources();
    static LevelNotifier* Notifications();
    static AchievementNotifier* Achievements();
    static TrainerRing* Trainer();
};

} // namespace tolvane
