#pragma once

namespace tolvane {

// The egg scene's interface as templates: the colour and element dialogs, the potion grid, the
// crack-the-shell dialog, the crack progress and its hint, the newborn's preview and the pause
// panel, all built from UiKit.
class EggDialogs {
public:
    // The feedback sound of the egg's buttons.
    static constexpr const char* CLICK = "click";

    static void Register();
};

} // namespace tolvane
