/*
 * Answers a press of the entrance's activation button by starting the fade to `scene`.
 */
#include "game/pet/ChangeSceneAreaEntrance.h"

#include "game/core/TlSceneManager.h"

namespace tolvane {

void ChangeSceneAreaEntrance::OnActivationButtonClick() { TlSceneManager::PlayFadeOut(scene); }

} // namespace tolvane
