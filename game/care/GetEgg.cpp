/*
 * Stores the egg stage before loading the egg scene, and does nothing unless the command line has
 * --debug.
 */
#include "game/care/GetEgg.h"

#include "engine/runtime/CommandLine.h"
#include "game/core/TlSceneManager.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

bool GetEgg::Available() { return engine::CommandLine::Has("--debug"); }

void GetEgg::OnClick() {
    if (!Available()) return;
    DragonMemory::setDragonStadium(DragonStadium::EGG);
    TlSceneManager::LoadScene(TlScenes::GAME_EGG);
}

} // namespace tolvane
