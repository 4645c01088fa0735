#include "game/progression/TrainerLock.h"

#include "engine/core/GameObject.h"
#include "game/core/Utils.h"
#include "game/progression/PetTrainer.h"

namespace tolvane {

void TrainerLock::Evaluate() {
    if (requiredLevel_ > 0) labelText_ = Utils::FormatTranslation("lvl", requiredLevel_);
    gameObject().SetActive(PetTrainer::GetTrainerLevel() < requiredLevel_);
}

void TrainerLock::OnPress() {
    if (buttonFeedbackSource && !buttonFeedback.empty()) buttonFeedbackSource->PlayOneShot(buttonFeedback);
}

} // namespace tolvane
