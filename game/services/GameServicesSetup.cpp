/*
 * Owns the run's local game services and connects them to the rest of the game. Register adds the
 * command-line option and two scenario commands. Start then reads the option, creates the client,
 * hands a plain pointer to PlayGamesScript and arranges for the pump object whenever a scene
 * loads; Stop takes all of this down. g_services is the shared state: the screen handler, the
 * services command and Current read it. Each scenario command pairs a check of the arguments with
 * a run function that relies on that check.
 */
#include "game/services/GameServicesSetup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/UiElement.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/ScenarioCommands.h"
#include "game/progression/Achievements.h"
#include "game/progression/AchievementsUnlocker.h"
#include "game/progression/StatsMemory.h"
#include "game/services/GameServicesPump.h"
#include "game/services/GameServicesScreenView.h"
#include "game/services/LeaderboardIds.h"
#include "game/services/PlayGamesScript.h"

#include <charconv>
#include <fstream>
#include <optional>

namespace tolvane {

namespace {

std::unique_ptr<LocalGameServices> g_services;
// Zero means that no handler is registered; Start and Stop both test for it.
int g_loadedHandler = 0;

// The services' own screen, drawn over the current scene until closed.
void OpenScreen(GameServicesScreen screen, const std::string& detail) {
    engine::World* world = engine::World::Current();
    if (!world || !g_services) return;
    // A request made while a screen is open replaces that screen, so they do not pile up.
    if (engine::GameObject* open = world->Find("GameServicesScreen")) world->Destroy(open);
    engine::GameObject& holder = world->CreateObject("GameServicesScreen");
    auto& element = holder.AddComponent<engine::UiElement>();
    // The close callback refers to element, which belongs to holder, the same object that carries
    // the screen.
    element.Build<GameServicesScreenView>(*g_services, screen, detail, [&element] { element.Close(); });
}

std::optional<Stat> ParseStat(const std::string& name) {
    for (Stat s : AllStats())
        if (StatName(s) == name) return s;
    return std::nullopt;
}

// Accepts text that is a decimal int32 from end to end: -3 passes, while 12x, +5, 3000000000 and
// empty text give nullopt.
std::optional<int32_t> ParseInt(const std::string& text) {
    int32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

bool KnownAchievement(const std::string& id) {
    for (const Achievement& a : Achievements::GetAchievements())
        if (a.androidId == id) return true;
    return false;
}

// services on | off | sign-in | sign-out | sync | expect-steps ID N | expect-unlocked ID yes|no
std::string CheckServicesLine(const engine::ScenarioLine& l) {
    const auto& a = l.args;
    // An empty string accepts the line; a rejected one gets the list of valid forms at the end.
    if (a.size() == 1 && (a[0] == "on" || a[0] == "off" || a[0] == "sign-in" || a[0] == "sign-out" || a[0] == "sync" ||
                          a[0] == "show-achievements" || a[0] == "show-leaderboards"))
        return {};
    if (a.size() == 3 && a[0] == "expect-steps" && KnownAchievement(a[1]) && ParseInt(a[2])) return {};
    if (a.size() == 3 && a[0] == "expect-unlocked" && KnownAchievement(a[1]) && (a[2] == "yes" || a[2] == "no"))
        return {};
    // The argument count has no upper limit here, since everything after the name is the slot's
    // text.
    if (a.size() >= 2 && a[0] == "slot" && LocalGameServices::IsValidSlotName(a[1])) return {};
    if (a.size() == 3 && a[0] == "expect-score" && !LeaderboardIds::TitleKey(a[1]).empty()) {
        // Scores are 64-bit, so ParseInt would refuse valid ones such as 3000000000.
        int64_t v = 0;
        auto [end, ec] = std::from_chars(a[2].data(), a[2].data() + a[2].size(), v);
        if (ec == std::errc() && end == a[2].data() + a[2].size()) return {};
    }
    return "on, off, sign-in, sign-out, sync, show-achievements, show-leaderboards, expect-steps ACHIEVEMENT N, "
           "expect-unlocked ACHIEVEMENT yes|no, slot NAME [TEXT] or expect-score LEADERBOARD N";
}

std::string RunServicesLine(engine::ScenarioContext& ctx, const engine::ScenarioLine& l) {
    LocalGameServices* services = g_services.get();
    if (!services) return "the run has no game services";
    const auto& a = l.args;
    if (a[0] == "on" || a[0] == "off") {
        services->SetAvailable(a[0] == "on");
    } else if (a[0] == "sign-in") {
        PlayGamesScript::Init();
        // This only starts an attempt: the client delivers its completion in a later Pump, not
        // before this line returns.
        PlayGamesScript::SignIn();
    } else if (a[0] == "sign-out") {
        PlayGamesScript::LogOut();
    } else if (a[0] == "sync") {
        // What the main menu's achievements button does before showing the services' screen.
        AchievementsUnlocker::SynchronizeGooglePlayAchievements();
    } else if (a[0] == "show-achievements") {
        PlayGamesScript::ShowAchievementsUI();
    } else if (a[0] == "show-leaderboards") {
        PlayGamesScript::ShowLeaderboardsUI();
    } else if (a[0] == "expect-steps") {
        const int32_t steps = services->Achievement(a[1]).steps;
        // Relies on CheckServicesLine having parsed the number, so the optional is dereferenced
        // without a test.
        if (steps != *ParseInt(a[2])) return "the services hold " + std::to_string(steps) + " steps of " + a[1];
    } else if (a[0] == "slot") {
        // Puts TEXT (the rest of the line; nothing: an empty slot) into a saved-game slot, as a
        // device that kept it would hold it.
        std::error_code ec;
        // A failure is not read from ec: without the folder the file cannot open, and the stream
        // test below reports that.
        std::filesystem::create_directories(services->SavesFolder(), ec);
        std::ofstream out(services->SavesFolder() / a[1], std::ios::binary | std::ios::trunc);
        out << l.RestAfter(2);
        if (!out) return "cannot write the slot " + a[1];
    } else if (a[0] == "expect-score") {
        const auto score = services->Score(a[1]);
        const std::string want = a[2];
        if (score.submissions == 0) return "no score was sent to " + a[1];
        // Compares the latest submission, not the best score that the leaderboard screen shows.
        if (std::to_string(score.last) != want) return a[1] + " last got " + std::to_string(score.last);
    } else if (a[0] == "expect-unlocked") {
        const bool unlocked = services->Achievement(a[1]).unlocked;
        if (unlocked != (a[2] == "yes")) return a[1] + (unlocked ? " is unlocked" : " is not unlocked");
    }
    return {};
}

// stat add STAT N | stat set STAT N | stat expect STAT N | stat expect-backlog STAT N
std::string CheckStatLine(const engine::ScenarioLine& l) {
    const auto& a = l.args;
    const bool verb = a.size() == 3 && (a[0] == "add" || a[0] == "set" || a[0] == "expect" || a[0] == "expect-backlog");
    if (verb && ParseStat(a[1]) && ParseInt(a[2])) return {};
    return "add|set|expect|expect-backlog STAT N (STAT a counter's name such as POOPS_CLEANER)";
}

std::string RunStatLine(engine::ScenarioContext&, const engine::ScenarioLine& l) {
    const auto& a = l.args;
    // CheckStatLine has to come first, as both optionals are dereferenced untested.
    const Stat stat = *ParseStat(a[1]);
    const int32_t n = *ParseInt(a[2]);
    // The expectation branches test the verb and the mismatch together, so a met expectation falls
    // through to the empty result.
    if (a[0] == "add")
        StatsMemory::IncrementStat(stat, n);
    else if (a[0] == "set")
        StatsMemory::SetStat(stat, n);
    else if (a[0] == "expect" && StatsMemory::GetStat(stat) != n)
        return a[1] + " is " + std::to_string(StatsMemory::GetStat(stat));
    else if (a[0] == "expect-backlog" && StatsMemory::GetDesynchStat(stat) != n)
        return a[1] + " has a backlog of " + std::to_string(StatsMemory::GetDesynchStat(stat));
    return {};
}

} // namespace

std::vector<LocalGameServices::AchievementDefinition> GameServicesSetup::AchievementDefinitions() {
    std::vector<LocalGameServices::AchievementDefinition> out;
    for (const Achievement& a : Achievements::GetAchievements()) {
        // A target of 1 becomes 0 steps, which the services' screen shows as 0/1 or 1/1; a larger
        // target goes through AdjustValue and is shown as a step count.
        const int32_t steps = a.valueToAchieve > 1 ? AchievementsUnlocker::AdjustValue(a.stat, a.valueToAchieve) : 0;
        out.push_back({a.androidId, steps});
    }
    return out;
}

std::vector<std::string> GameServicesSetup::LeaderboardDefinitions() {
    // The braces hold an iterator range, not a list of two strings, and each id is copied into a
    // string of its own.
    return {LeaderboardIds::ALL.begin(), LeaderboardIds::ALL.end()};
}

std::unique_ptr<LocalGameServices> GameServicesSetup::Create(const std::filesystem::path& storePath, bool available) {
    return std::make_unique<LocalGameServices>(LocalGameServices::FolderBesideStore(storePath), available,
                                               AchievementDefinitions(), LeaderboardDefinitions());
}

void GameServicesSetup::Register() {
    // Each registration is guarded by a lookup, so calling Register again adds nothing twice.
    if (!engine::CommandLine::IsRegistered("--services"))
        engine::CommandLine::Register(
            "--services", true, "game services: on (default), or off to play as on a device without them", "on|off");
    if (!engine::ScenarioCommands::Find("services"))
        engine::ScenarioCommands::Register(
            "services",
            "services on|off|sign-in|sign-out|sync|show-achievements|show-leaderboards|expect-steps ID N|"
            "expect-unlocked ID yes|no",
            CheckServicesLine, RunServicesLine);
    if (!engine::ScenarioCommands::Find("stat"))
        engine::ScenarioCommands::Register("stat", "stat add|set|expect|expect-backlog STAT N", CheckStatLine,
                                           RunStatLine);
}

bool GameServicesSetup::Start(const std::filesystem::path& storePath, std::string* error) {
    const std::string mode = engine::CommandLine::Value("--services", "on");
    // Checked before anything is changed, so a refused value leaves the current services as they
    // were.
    if (mode != "on" && mode != "off") {
        if (error) *error = "--services takes on or off, not " + mode;
        return false;
    }
    AchievementsUnlocker::ForgetPendingSynchronisation();
    g_services = Create(storePath, mode == "on");
    g_services->SetScreenHandler(OpenScreen);
    // The client must be set before a scene loads, because the pump created then signs in through
    // PlayGamesScript as it starts.
    PlayGamesScript::SetClient(g_services.get());
    // One handler serves all scene loads, and a repeated Start does not add another.
    if (!g_loadedHandler)
        g_loadedHandler =
            engine::Scenes::AddLoadedHandler([](const std::string&) { GameServicesPump::EnsureInWorld(); });
    return true;
}

void GameServicesSetup::Stop() {
    if (g_loadedHandler) {
        engine::Scenes::RemoveHandler(g_loadedHandler);
        g_loadedHandler = 0;
    }
    PlayGamesScript::SetClient(nullptr);
    // Sends still waiting for an answer will not get one from a client that is gone.
    AchievementsUnlocker::ForgetPendingSynchronisation();
    // Comes last because PlayGamesScript was given a plain pointer to this object, which has to be
    // cleared first.
    g_services.reset();
}

LocalGameServices* GameServicesSetup::Current() { return g_services.get(); }

} // namespace tolvane
