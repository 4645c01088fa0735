/*
 * Uses up PREVIOUS_SCENE_NAME on the way out; the target is copied first because clear() would
 * otherwise empty it.
 */
#include "game/core/ButtonBackToMainMenu.h"

#include "game/core/TlSceneManager.h"

namespace tolvane {

void ButtonBackToMainMenu::ToMainMenu() {
    const std::string target =
        TlSceneManager::PREVIOUS_SCENE_NAME.empty() ? std::string(MAIN_MENU) : TlSceneManager::PREVIOUS_SCENE_NAME;
    TlSceneManager::PREVIOUS_SCENE_NAME.clear();
    TlSceneManager::LoadScene(target, {});
}

} // namespace tolvane
