#pragma once

namespace tolvane {

// The panels of the home HUD and the shared message and question panels, as templates: each
// root carries its interface element and its panel component.
class HudTemplates {
public:
    static constexpr const char* RAIN = "home/rain";
    static void Register();
};

} // namespace tolvane
