/*
 * Opens a named slot, reads its bytes and passes them to TolvaneDataProcessor, each step starting
 * only after the one before succeeded. The processor's answer is dropped, so the caller is told
 * nothing.
 */
#include "game/menu/SavedGamesHandler.h"

#include "game/menu/TolvaneDataProcessor.h"
#include "game/services/PlayGamesScript.h"
#include "game/services/SavedGameConflict.h"

namespace tolvane {

void SavedGamesHandler::LoadGame(const std::string& saveGameFileName) {
    GameServices* client = PlayGamesScript::Client();
    if (!client || !PlayGamesScript::IsUserAuthenticated()) return;
    // The client is captured because the read begins inside the open callback.
    client->OpenSavedGame(saveGameFileName, SavedGameConflict::KeepBase,
                          [client](SavedGameStatus status, const SavedGameMetadata& slot) {
                              if (status != SavedGameStatus::Success) return;
                              client->ReadSavedGame(slot, [](SavedGameStatus read, const GameServices::Bytes& bytes) {
                                  if (read == SavedGameStatus::Success) TolvaneDataProcessor::ProcessSlot(bytes);
                              });
                          });
}

} // namespace tolvane
