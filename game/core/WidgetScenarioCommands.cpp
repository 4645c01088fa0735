/*
 * Adds two scenario commands that check whether a named widget can be found on the UI canvas. Both
 * share the same argument check and the same lookup, and differ in which outcome counts as
 * failure. A handler reports success as an empty string and failure as a message.
 */
#include "game/core/WidgetScenarioCommands.h"

#include "engine/runtime/ScenarioCommands.h"
#include "engine/ui/UiRoot.h"

namespace tolvane {

namespace {
std::string CheckName(const engine::ScenarioLine& l) { return l.text.empty() ? "a widget name" : ""; }

// A world without a UI root counts as showing nothing: expect-widget then fails and
// expect-no-widget passes.
bool Visible(engine::ScenarioContext& ctx, const std::string& name) {
    engine::UiRoot* ui = engine::UiRoot::Find(ctx.world());
    return ui && ui->Canvas().FindByName(name) != nullptr;
}
} // namespace

void WidgetScenarioCommands::Register() {
    // Looking the name up first lets Register run again without adding the command twice.
    if (!engine::ScenarioCommands::Find("expect-widget"))
        engine::ScenarioCommands::Register("expect-widget", "expect-widget NAME", CheckName,
                                           [](engine::ScenarioContext& ctx, const engine::ScenarioLine& l) {
                                               return Visible(ctx, l.text) ? std::string()
                                                                           : "no visible widget " + l.text;
                                           });
    if (!engine::ScenarioCommands::Find("expect-no-widget"))
        engine::ScenarioCommands::Register("expect-no-widget", "expect-no-widget NAME", CheckName,
                                           [](engine::ScenarioContext& ctx, const engine::ScenarioLine& l) {
                                               return Visible(ctx, l.text) ? "the widget " + l.text + " is visible"
                                                                           : std::string();
                                           });
}

} // namespace tolvane
