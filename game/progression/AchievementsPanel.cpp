/*
 * Runs the panel's life: Open finds or creates the object, Start builds its view with close and
 * reset callbacks, AddAction queues work for closing, and ClosePanel runs that queue before
 * destroying the object.
 */
#include "game/progression/AchievementsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/ui/UiElement.h"
#include "game/core/GameClock.h"
#include "game/progression/AchievementsMemory.h"
#include "game/progression/AchievementsPanelView.h"
#include "game/progression/StatsMemory.h"

namespace tolvane {

AchievementsPanel* AchievementsPanel::Open(engine::World& world) {
    // Relies on the name set below after instantiation, so a second Open gets the first panel.
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<AchievementsPanel>();
    engine::GameObject* panel = world.Instantiate(TEMPLATE);
    if (!panel) return nullptr;
    panel->SetName(OBJECT_NAME);
    return panel->GetComponent<AchievementsPanel>();
}

void AchievementsPanel::Start() {
    startTime_ = GameClock::GetTime();
    StatsMemory::IncrementStat(Stat::ACHIEVMENENTS_OPENER, 1);
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    std::function<void()> reset;
    // Without --debug the callback stays empty, and the view then makes no reset button.
    if (engine::CommandLine::Has("--debug")) reset = [this] { ResetAchievements(); };
    view_ = &element->Build<AchievementsPanelView>([this] { ClosePanel(); }, std::move(reset));
}

void AchievementsPanel::AddAction(std::function<void()> action) {
    if (action) actions_.push_back(std::move(action));
}

void AchievementsPanel::ClosePanel() {
    // Keeps the actions from running twice if close is called again before the object is gone,
    // even from within an action.
    if (closed_) return;
    closed_ = true;
    for (auto& action : actions_) action();
    world().Destroy(gameObject());
}

void AchievementsPanel::ResetAchievements() {
    AchievementsMemory::Reset();
    StatsMemory::Reset();
    if (view_) view_->Refill();
}

} // namespace tolvane
