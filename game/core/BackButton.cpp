/*
 * Passes `scene` on to TlSceneManager, MAIN_MENU unless set otherwise.
 */
#include "game/core/BackButton.h"

#include "game/core/TlSceneManager.h"

namespace tolvane {

void BackButton::goToScene() { TlSceneManager::LoadScene(scene); }

} // namespace tolvane
