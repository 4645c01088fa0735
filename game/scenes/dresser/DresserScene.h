#pragma once

namespace tolvane {

// The dresser ("Dresser"): the dragon on a round rug in a warm wardrobe room, the dresser's
// tabs and cards below it. The home button and the back key return home.
class DresserScene {
public:
    static void Register();
};

} // namespace tolvane
