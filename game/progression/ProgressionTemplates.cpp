/*
 * Connects the wallet, achievement and trainer displays to the engine. Register sets up the
 * templates, then once only the scene-loaded handler, the debug option and the scenario commands.
 * Each loaded scene then passes through AddSceneServices, whose service objects make their pop-ups
 * from those same templates. The scenario commands come in pairs: a check that judges the line's
 * arguments and a run that relies on them.
 */
#include "game/progression/ProgressionTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/ui/UiElement.h"
#include "game/core/Tags.h"
#include "game/economy/Backpack.h"
#include "game/economy/Granter.h"
#include "game/economy/ResourceNotification.h"
#include "game/economy/ResourceService.h"
#include "game/progression/AchievementNotification.h"
#include "game/progression/AchievementsPanel.h"
#include "game/progression/AchievementsService.h"
#include "game/progression/PetTrainerNotification.h"
#include "game/progression/ProgressNotifications.h"
#include "game/progression/TrainerLevelUpPanel.h"
#include "game/progression/TrainerProgress.h"

#include <charconv>

namespace tolvane {

namespace {

// T is fixed at compile time, so the builder needs to capture nothing; each object made from the
// template gets its own UiElement and T.
template <class T> void RegisterPanel(const char* name) {
    engine::Templates::Register(name, [](engine::GameObject& root) {
        root.AddComponent<engine::UiElement>();
        root.AddComponent<T>();
    });
}

// show achievements | backpack | trainer-level-up: opens a panel as its button would.
std::string CheckShow(const engine::ScenarioLine& l) {
    // An empty answer accepts the line; otherwise the text says what was expected. The size is
    // tested first, so args[0] is not read from an empty list.
    if (l.args.size() == 1 &&
        (l.args[0] == "achievements" || l.args[0] == "backpack" || l.args[0] == "trainer-level-up"))
        return {};
    return "achievements, backpack or trainer-level-up";
}

// The last branch takes any other word as trainer-level-up, so it depends on CheckShow having
// limited the choice to three. A null result from opening becomes the error text.
std::string RunShow(engine::ScenarioContext& ctx, const engine::ScenarioLine& l) {
    engine::World& world = ctx.world();
    const std::string& what = l.args[0];
    bool opened = false;
    if (what == "achievements")
        opened = AchievementsPanel::Open(world) != nullptr;
    else if (what == "backpack")
        opened = Backpack::Open(world) != nullptr;
    else
        opened = world.Instantiate(TrainerLevelUpPanel::TEMPLATE) != nullptr;
    return opened ? std::string() : "the " + what + " panel could not be made";
}

// grant RESOURCE N | grant trainer-exp N | grant dragon-exp N: a reward through the granter.
std::string CheckGrant(const engine::ScenarioLine& l) {
    if (l.args.size() == 2 && (l.args[0] == "trainer-exp" || l.args[0] == "dragon-exp" || ParseResource(l.args[0]))) {
        int32_t n = 0;
        const std::string& t = l.args[1];
        // The whole text must be a number that fits 32 bits: "12x" stops early and fails the end
        // test, and 3000000000 sets ec. A minus sign is accepted, a leading plus is not.
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
        if (ec == std::errc() && end == t.data() + t.size()) return {};
    }
    return "a resource (COINS, APPLE, ...), trainer-exp or dragon-exp, and a whole number";
}

std::string RunGrant(engine::ScenarioContext&, const engine::ScenarioLine& l) {
    // stoi throws on text that is no number or is out of range, and ParseResource is dereferenced
    // below without a test; both rely on CheckGrant having passed the same arguments.
    const int32_t n = std::stoi(l.args[1]);
    if (l.args[0] == "trainer-exp")
        Granter::grantTrainerExp(n);
    else if (l.args[0] == "dragon-exp")
        Granter::grantDragonExp(n);
    else
        Granter::grantResource(*ParseResource(l.args[0]), n);
    return {};
}

} // namespace

void ProgressionTemplates::Register() {
    // Stands before the guard so that a repeated call restores the templates, while the handler
    // and commands below are not added twice.
    RegisterTemplates();
    static bool done = false;
    if (done) return;
    done = true;
    engine::Scenes::AddLoadedHandler([](const std::string&) {
        // The handler ignores the scene name and works on the current world, doing nothing when
        // there is none.
        if (engine::World* world = engine::World::Current()) AddSceneServices(*world);
    });
    if (!engine::CommandLine::IsRegistered("--debug"))
        engine::CommandLine::Register("--debug", false, "debug and cheat controls (the achievements reset, ...)");
    // Looked up first, so a command already registered under this name is kept; the same goes for
    // grant and the option above.
    if (!engine::ScenarioCommands::Find("show"))
        engine::ScenarioCommands::Register("show", "show achievements|backpack|trainer-level-up", CheckShow, RunShow);
    if (!engine::ScenarioCommands::Find("grant"))
        engine::ScenarioCommands::Register("grant", "grant RESOURCE|trainer-exp|dragon-exp N", CheckGrant, RunGrant);
}

void ProgressionTemplates::RegisterTemplates() {
    RegisterPanel<ResourceNotification>(RESOURCE_NOTIFICATION);
    RegisterPanel<AchievementNotification>(ACHIEVEMENT_NOTIFICATION);
    RegisterPanel<PetTrainerNotification>(PET_TRAINER_NOTIFICATION);
    RegisterPanel<AchievementsPanel>(AchievementsPanel::TEMPLATE);
    RegisterPanel<Backpack>(Backpack::TEMPLATE);
    RegisterPanel<TrainerLevelUpPanel>(TrainerLevelUpPanel::TEMPLATE);
    // Written out because RegisterPanel sets no tag, and the ring's object needs one.
    engine::Templates::Register(TRAINER_PROGRESS, [](engine::GameObject& root) {
        root.SetTag(std::string(Tags::TRAINER_PROGRESS));
        root.AddComponent<engine::UiElement>();
        root.AddComponent<TrainerProgress>();
    });
}

void ProgressionTemplates::AddSceneServices(engine::World& world) {
    // Each service is looked up by tag and added only if absent, so a scene's own object keeps its
    // settings and a second call adds nothing. The new object must be tagged, not just named, for
    // that lookup to find it next time.
    if (!world.FindWithTag(Tags::RESOURCE_SERVICE, true)) {
        engine::GameObject& o = world.CreateObject(std::string(Tags::RESOURCE_SERVICE));
        o.SetTag(std::string(Tags::RESOURCE_SERVICE));
        o.AddComponent<ResourceService>().resourceNotification = RESOURCE_NOTIFICATION;
    }
    if (!world.FindWithTag(Tags::NOTIFICATION_SERVICE, true)) {
        engine::GameObject& o = world.CreateObject(std::string(Tags::NOTIFICATION_SERVICE));
        o.SetTag(std::string(Tags::NOTIFICATION_SERVICE));
        o.AddComponent<ProgressNotifications>();
    }
    if (!world.FindWithTag(Tags::ACHIEVEMENTS_SERVICE, true)) {
        engine::GameObject& o = world.CreateObject(std::string(Tags::ACHIEVEMENTS_SERVICE));
        o.SetTag(std::string(Tags::ACHIEVEMENTS_SERVICE));
        o.AddComponent<AchievementsService>().achievementNotification = ACHIEVEMENT_NOTIFICATION;
    }
}

} // namespace tolvane
