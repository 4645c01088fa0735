#include "game/progression/TrainerProgress.h"

#include "engine/ui/UiElement.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/TrainerRingView.h"

namespace tolvane {

void TrainerProgress::Awake() {
    if (auto* element = GetComponent<engine::UiElement>()) {
        view_ = &element->Build<TrainerRingView>();
        view_->transform = engine::RectTransform::At({0, 0}, {24.0f, 24.0f}, {180.0f, 180.0f});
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
