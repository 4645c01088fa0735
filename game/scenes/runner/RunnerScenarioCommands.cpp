/*
 * Adds a `runner` command to scenario scripts for setting up and checking a run. The first
 * callback checks the shape of a line and the second carries it out in the live world, trusting
 * that check when it indexes the arguments. Throughout, an empty string means success and any
 * other text is the reason for failure. Placing pieces and checking state need a runner in the
 * world, while test-course just raises a flag that TakeTestCourse later collects.
 */
#include "game/scenes/runner/RunnerScenarioCommands.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/runtime/ScenarioLine.h"
#include "game/minigames/runner/RunnerCollectible.h"
#include "game/minigames/runner/RunnerMotion.h"
#include "game/minigames/runner/RunnerObstacle.h"
#include "game/minigames/runner/RunnerPlayer.h"
#include "game/minigames/runner/RunnerTile.h"
#include "game/minigames/runner/RunnerTimeManager.h"

#include <map>
#include <string>

namespace tolvane {

namespace {

using C = engine::ScenarioContext;
using L = engine::ScenarioLine;

// Outlives any one world, so a script can raise it before the course that will read it exists.
bool testCourse = false;

// Maps the short words used in scripts to template names. Both the line check and Place read it,
// so a new piece is added here, and in Place too if it spans the track.
const std::map<std::string, std::string, std::less<>>& Pieces() {
    static const std::map<std::string, std::string, std::less<>> pieces = {{"pillar", "runner/obstacle-pillar"},
                                                                           {"wagon", "runner/obstacle-wagon"},
                                                                           {"bar", "runner/obstacle-bar"},
                                                                           {"hurdle", "runner/obstacle-hurdle"},
                                                                           {"coin", "runner/item-coin"}};
    return pieces;
}

// Any lane other than left or right reads as CENTER; scripts must use these exact capitals.
const char* LaneName(Lane lane) { return lane == Lane::LEFT ? "LEFT" : lane == Lane::RIGHT ? "RIGHT" : "CENTER"; }

// A piece a few units ahead of the runner, in its lane (blocks, coins) or across the track.
std::string Place(C& c, const std::string& what, float ahead) {
    RunnerPlayer* runner = c.world().FindObjectOfType<RunnerPlayer>();
    if (!runner) return "no runner";
    const auto it = Pieces().find(what);
    if (it == Pieces().end()) return "no piece " + what;
    const glm::vec3 at = runner->transform().position();
    // Bars and hurdles span the track and sit at its centre. Other pieces take the lane the runner
    // is in at this moment and do not follow a later change.
    const float x = (what == "bar" || what == "hurdle") ? 0.0f : RunnerMotion::LaneX(runner->motion.currentLane);
    engine::World& w = c.world();
    engine::GameObject& slot = w.CreateObject("ScenarioPiece");
    slot.transform().SetPosition({x, 0.0f, at.z + ahead});
    // Coins are raised to height 1 and finish here: the collectible is given the template's name
    // instead of an instance, and no tile is involved.
    if (what == "coin") {
        slot.transform().SetPosition({x, 1.0f, at.z + ahead});
        auto& item = slot.AddComponent<RunnerCollectible>();
        item.collectibles = {{Resource::RUNNER_COIN, it->second}};
        auto& volume = slot.AddComponent<engine::SphereCollider>(0.55f);
        volume.SetTrigger(true);
        item.itemCollider = &volume;
        return {};
    }
    // The template goes under the slot first, because the obstacle component below looks for its
    // collider on that child.
    engine::GameObject* piece = w.Instantiate(it->second, &slot.transform());
    if (!piece) return "no template " + it->second;
    // It belongs to the tile it stands on, so the grace and the shield switch it with the others.
    RunnerTimeManager* course = w.FindObjectOfType<RunnerTimeManager>();
    // Without a course there is no tile either, so both cases end in the same message.
    RunnerTile* tile = course ? course->TileAt(at.z + ahead) : nullptr;
    if (!tile) return "no tile there";
    slot.transform().SetParent(&tile->transform(), true);
    auto& obstacle = slot.AddComponent<RunnerObstacle>();
    obstacle.obstacleCollider = piece->GetComponentInChildren<engine::Collider>(true);
    tile->AddObstacle(obstacle);
    // A new obstacle has to match the course's present state; otherwise one placed while the
    // shield is up would be solid among others that are switched off.
    course->ObstaclesOn() ? obstacle.EnableCollider() : obstacle.DisableCollider();
    return {};
}

// Turns the requested state into text and compares it exactly, so lives of 3 match `3` but not
// `03`. On a mismatch the message carries the actual value, such as `expect-lives: 2`.
std::string Expect(C& c, const L& l) {
    RunnerPlayer* runner = c.world().FindObjectOfType<RunnerPlayer>();
    if (!runner) return "no runner";
    const std::string& what = l.args[0];
    const std::string& want = l.args[1];
    std::string got;
    if (what == "expect-lane")
        got = LaneName(runner->motion.currentLane);
    else if (what == "expect-lives")
        got = std::to_string(runner->lives.lives());
    else if (what == "expect-dead")
        got = runner->isDead ? "yes" : "no";
    else if (what == "expect-magnet" || what == "expect-shield") {
        RunnerTimeManager* course = c.world().FindObjectOfType<RunnerTimeManager>();
        if (!course) return "no course";
        got = (what == "expect-magnet" ? course->isMagnetEnabled : course->isInvincibleEnabled) ? "on" : "off";
    } else if (what == "expect-tiles-made") {
        RunnerTimeManager* course = c.world().FindObjectOfType<RunnerTimeManager>();
        if (!course) return "no course";
        got = std::to_string(course->TilesCreated());
    }
    return got == want ? std::string() : what + ": " + got;
}

} // namespace

// Reading the flag also clears it, so one test-course command affects one taker and the next call
// returns false.
bool RunnerScenarioCommands::TakeTestCourse() {
    const bool was = testCourse;
    testCourse = false;
    return was;
}

void RunnerScenarioCommands::Register() {
    engine::ScenarioCommands::Register(
        "runner",
        "runner test-course | runner place pillar|wagon|bar|hurdle|coin [AHEAD] | runner "
        "expect-lane|expect-lives|expect-dead|"
        "expect-magnet|expect-shield|expect-tiles-made VALUE",
        [](const L& l) -> std::string {
            if (l.args.size() == 1 && l.args[0] == "test-course") return {};
            if ((l.args.size() == 2 || l.args.size() == 3) && l.args[0] == "place")
                return Pieces().count(l.args[1]) ? "" : "no piece " + l.args[1];
            // Searching backwards from position 0 can match just at the start, which makes this a
            // prefix test.
            if (l.args.size() == 2 && l.args[0].rfind("expect-", 0) == 0) return {};
            return "test-course, place PIECE, or an expect- check and its value";
        },
        [](C& c, const L& l) -> std::string {
            if (l.args[0] == "test-course") {
                testCourse = true;
                return {};
            }
            // The distance defaults to 8 units. With the runner at z = 100, `runner place bar 12`
            // puts a bar at z = 112 in the middle of the track.
            if (l.args[0] == "place") return Place(c, l.args[1], l.args.size() == 3 ? std::stof(l.args[2]) : 8.0f);
            return Expect(c, l);
        });
}

} // namespace tolvane
