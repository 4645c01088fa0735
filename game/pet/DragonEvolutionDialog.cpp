/*
 * Loads the regular game scene again when the dialog asks for a reset.
 */
#include "game/pet/DragonEvolutionDialog.h"

#include "game/core/TlSceneManager.h"

namespace tolvane {

void DragonEvolutionDialog::ResetScene() { TlSceneManager::LoadScene(TlSceneManager::GAME_REGULAR, {}); }

} // namespace tolvane
