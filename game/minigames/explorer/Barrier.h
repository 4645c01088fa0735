#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <string_view>

namespace tolvane {

// A magic wall only a dragon of a high enough battle level breaks through: it is gone for such a
// dragon, and for a weaker one it glows and says what level it takes while the dragon stands at it.
class Barrier : public engine::Component {
public:
    static constexpr std::string_view BARRIER_PANEL = "BarrierMessagePanel";

    int32_t requiredLevel = 2;
    // What goes for a strong enough dragon: the whole barrier, solid and all (this object when unset).
    engine::WeakRef<engine::GameObject> barrier;

    // Only the dragon's battle level decides.
    static bool Passable(int32_t requiredLevel, int32_t dragonLevel) { return dragonLevel >= requiredLevel; }
    void OpenInformationPanel();
    void CloseInformationPanel();

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ShowWall(bool shown);
};

} // namespace tolvane
