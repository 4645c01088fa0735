/*
 * Keeps one non-owning pointer to the page, null until Set() stores one.
 */
#include "game/pet/BattleStatsPage.h"

namespace tolvane {

namespace {
BattleStatsPage* g_page = nullptr;
}

void BattleStatsPage::Set(BattleStatsPage* page) { g_page = page; }

BattleStatsPage* BattleStatsPage::Get() { return g_page; }

} // namespace tolvane
