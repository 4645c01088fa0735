/*
 * Checks the game services for a first-edition slot and, if one with content is found, asks the
 * player about importing it. Show starts the request, its answer leads to ShowPanel, and a yes
 * opens the restore panel.
 */
#include "game/menu/OldTolvaneChecker.h"

#include "engine/core/World.h"
#include "game/core/GameMemory.h"
#include "game/core/Utils.h"
#include "game/menu/RestoreTLPanel.h"
#include "game/pet/ConfirmActionPanel.h"
#include "game/pet/DragonMemory.h"
#include "game/services/PlayGamesScript.h"
#include "game/services/SavedGameConflict.h"

namespace tolvane {

bool OldTolvaneChecker::CanShowPanel() {
    return PlayGamesScript::IsUserAuthenticated() && !DragonMemory::HasDragon() && !GameMemory::IsDragonRestored();
}

void OldTolvaneChecker::Show(WorldSource where) {
    GameServices* client = PlayGamesScript::Client();
    if (!client || !CanShowPanel()) return;
    client->OpenSavedGame(RestoreTLPanel::TL_LOADGAME, SavedGameConflict::KeepBase,
                          [where = std::move(where)](SavedGameStatus status, const SavedGameMetadata& slot) {
                              // The world is asked for only now, because the menu may have closed
                              // while the request was running.
                              engine::World* world = where ? where() : nullptr;
                              if (!world || status != SavedGameStatus::Success || slot.sizeBytes <= 0) return;
                              // Checked a second time, since the player may have signed out or
                              // gained a dragon in the meantime.
                              if (CanShowPanel()) ShowPanel(*world);
                          });
}

void OldTolvaneChecker::ShowPanel(engine::World& world) {
    engine::World* w = &world;
    ConfirmActionPanel::Ask(world, Utils::Translate(TextKey("restore/offer")), [w] { RestoreTLPanel::Open(*w); });
}

} // namespace tolvane
