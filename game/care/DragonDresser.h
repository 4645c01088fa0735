#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/care/Wearable.h"
#include "game/core/DragonStadium.h"

#include <array>
#include <optional>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace tolvane {

// Dresses the dragon it sits on (tag "Dragon") with what it wears on its head, neck and tail,
// each decoration placed on its body part as the catalogue says for the dragon's stage. Dressed
// once when it starts; the dresser refreshes one part at a time while the player tries things on.
class DragonDresser : public engine::Component {
public:
    static constexpr const char* HEAD_PART = "headPart";
    static constexpr const char* NECK_PART = "neckPart";
    static constexpr const char* TAIL_PART = "tailPart";

    // The body parts (found by name under the dragon when left unset).
    engine::Transform* headPart = nullptr;
    engine::Transform* neckPart = nullptr;
    engine::Transform* tailPart = nullptr;
    // The stage to dress for; the stored dragon's when unset (a scene showing several dragons sets it).
    std::optional<DragonStadium> stage;

    void Start() override;

    // Puts on the worn item of head, neck and tail, for a baby, a teen or an adult only.
    void DressDragon();
    static Wearable LoadSelectedWearable(WearableType type);
    static Wearable LoadTriedOnWearable(WearableType type);
    // Takes the part's decoration off and puts `wearable` on (nothing for NONE).
    void RefreshItem(WearableType type, const Wearable& wearable);
    void RefreshTriedOnItem(WearableType type) { RefreshItem(type, LoadTriedOnWearable(type)); }
    void RefreshSelectedItem(WearableType type) { RefreshItem(type, LoadSelectedWearable(type)); }
    void TakeCurrentItemOff(WearableType type);
    engine::GameObject* GetLoadedDecoration(WearableType type) const;
    void AddDecoration(WearableType type, DragonStadium stage, const Wearable& wearable);

    DragonStadium Stage() const;

private:
    engine::Transform* PartOf(WearableType type);
    void FindParts();
    std::array<engine::WeakRef<engine::GameObject>, 3> decorations_;
};

} // namespace tolvane
