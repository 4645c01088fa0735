#include "game/progression/TrainerProgress.h"

#include "engine/ui/UiElement.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/TrainerRingView.h"

namespace tolvane {

void TrainerProgress::Awake() {
    if (auto* element = GetComponent<engine::UiElement>()) {
        view_ = &element->Build<TrainerRingView>();
        // On the home HUD: at the left, under the menu button and clear of the need bars.
        view_->transform = engine::RectTransform::At({0, 0}, {20.0f, 480.0f}, {180.0f, 180.0f});
        view_->raycastTarget = true;
    }
}

void TrainerProgress::OnEnable() {
    UpdateRing(PetTrainer::GetTrainerLevel(), PetTrainer::GetNextLevelExpThreshold(), PetTrainer::GetTrainerExp());
}

void TrainerProgress::ResetRing(int32_t level) {
    if (view_) view_->ResetRing(level);
}

void TrainerProgress::UpdateRing(int32_t level, int32_t threshold, int32_t exp) {
    if (view_) view_->UpdateRing(level, threshold, exp);
}

} // namespace tolvane
