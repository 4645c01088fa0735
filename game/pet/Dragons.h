#pragma once
#include "engine/core/GameObject.h"

namespace engine {
class World;
}

namespace tolvane {

// Operations on the dragon's scene object that keep the stored record in step: its home position,
// its droppings, and falling asleep or waking up.
class Dragons {
public:
    // Stores where the dragon stands (during a ball game: where it stood when the game began).
    static void SaveDragonPosition(engine::World& world);
    // Stores every dropping's position in scene order; none left removes the key.
    static void SaveDragonPoops(engine::World& world);
    static void goSleep(engine::GameObject& dragon);
    // The sleeping pose at once, with the dream mist; the stored flag is left alone.
    static void goSleepInstantly(engine::GameObject& dragon);
    static void wakeUp(engine::GameObject& dragon);
    // The signs of sleep over the dragon: the dream mist and the "Zzz".
    static void ShowSleep(engine::GameObject& dragon, bool asleep);
    // Idle variant 0, 1 or 2; other indexes do nothing.
    static void playIdle(engine::GameObject& dragon, int index);
};

} // namespace tolvane
