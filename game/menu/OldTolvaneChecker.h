#pragma once
#include <functional>

namespace engine {
class World;
}

namespace tolvane {

// Offers the first-edition import once the main menu's sign-in completes: to a signed-in
// player who has no dragon and has not imported before, and whose services hold a
// first-edition slot (a player who never had one is not asked about it).
class OldTolvaneChecker {
public:
    // Where to ask: the menu's world while it is still open, else nullptr.
    using WorldSource = std::function<engine::World*()>;

    static bool CanShowPanel();
    // The sign-in's follow-up: asks whether to bring the old dragon over.
    static void Show(WorldSource where);
    // Asks; a yes opens the restore panel.
    static void ShowPanel(engine::World& world);
};

} // namespace tolvane
