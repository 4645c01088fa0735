#include "game/progression/TrainerProgress.h"

#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/HomeActions.h"
#include "game/core/Tags.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/TrainerRingView.h"

namespace tolvane {

void TrainerProgress::Awake() {
    if (auto* element = GetComponent<engine::UiElement>()) {
        view_ = &element->Build<TrainerRingView>();
        // On the home HUD: at the left, under the menu button and clear of the need bars.
        view_->transform = engine::RectTransform::At({0, 0}, {20.0f, 480.0f}, {180.0f, 180.0f});
        view_->raycastTarget = true;
        // A tap opens the trainer's page of the information panel.
        auto self = Weak(this);
        view_->onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->HandleTap();
        };
    }
}

void TrainerProgress::HandleTap() {
    engine::GameObject* hud = world().FindWithTag(Tags::GAME_UI_ACTIONS);
    HomeActions* actions = hud ? hud->GetComponent<HomeActions>() : nullptr;
    if (!actions) return;
    FeedbackSound::Button(world());
    actions->OpenTrainerPage();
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
