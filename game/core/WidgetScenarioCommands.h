#pragma once

namespace tolvane {

// Scenario checks of what the interface shows: `expect-widget NAME` (a visible widget of that
// name is on screen) and `expect-no-widget NAME`.
class WidgetScenarioCommands {
public:
    static void Register();
};

} // namespace tolvane
