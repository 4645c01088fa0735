#pragma once
#include "engine/core/Component.h"
#include "game/progression/TrainerRing.h"

namespace tolvane {

class TrainerRingView;

// The HUD's trainer ring on its object (tagged "TrainerProgress"): shows the
// level and fills towards the experience whenever experience is added; a tap opens the
// trainer's page through the home HUD.
class TrainerProgress : public engine::Component, public TrainerRing {
public:
    void ResetRing(int32_t level) override;
    void UpdateRing(int32_t level, int32_t threshold, int32_t exp) override;
    TrainerRingView* view() const { return view_; }

    void Awake() override;
    void OnEnable() override;
    void HandleTap();

private:
    TrainerRingView* view_ = nullptr;
};

} // namespace tolvane
