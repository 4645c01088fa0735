#pragma once
#include "engine/core/WeakRef.h"
#include "game/core/AdditionalAction.h"

#include <string_view>

namespace engine {
class GameObject;
class World;
} // namespace engine

namespace tolvane {

// The one on-screen button that slots, sites and structures share ("ItemActivationButton"):
// showing it removes any other first, so two slots in range never show two buttons.
class ActivationButton {
public:
    static engine::WeakRef<engine::GameObject> Show(engine::World& world, std::string_view templateName,
                                                    AdditionalAction onPress);
    static void Hide(engine::World& world, engine::WeakRef<engine::GameObject>& button);
    // Destroys any object of that name (the at-most-once rule of the building panels).
    static void DestroyNamed(engine::World& world, std::string_view name);
};

} // namespace tolvane
