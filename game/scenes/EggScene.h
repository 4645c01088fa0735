#pragma once

namespace tolvane {

// The egg scene ("GameEgg"): a nest on a little meadow under a dusk sky, the egg, and the
// templates of its dialogs, potions, effects and the newborn.
class EggScene {
public:
    static void Register();
};

} // namespace tolvane
