/*
 * Shows or hides the lock by comparing the trainer's level with the required one, keeping the
 * object and its optional overlay in step.
 */
#include "game/progression/TrainerLock.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "game/core/Utils.h"
#include "game/progression/PetTrainer.h"

namespace tolvane {

void TrainerLock::Evaluate() {
    if (requiredLevel_ > 0) labelText_ = Utils::FormatTranslation("lvl", requiredLevel_);
    // With level 5 required, level 4 is locked and level 5 is open.
    const bool locked = PetTrainer::GetTrainerLevel() < requiredLevel_;
    gameObject().SetActive(locked);
    if (overlay) overlay->active = locked;
    if (label) label->SetText(requiredLevel_ > 0 ? labelText_ : std::string());
}

void TrainerLock::OnPress() {
    if (buttonFeedbackSource && !buttonFeedback.empty()) buttonFeedbackSource->PlayOneShot(buttonFeedback);
}

} // namespace tolvane
