/*
 * Registers the script commands that drive and check the home scene. Each registration gives a
 * name, a usage text, a check of the arguments and an action; both return an empty string for
 * success and a message otherwise. The actions read their numbers without testing them again, so
 * each relies on its check having passed the same line. Commands that change the scene mostly play
 * a frame or more before returning, so that the next line meets the updated scene, while the
 * "expect" commands only look.
 */
#include "game/scenes/home/HomeScenarioCommands.h"

#include "engine/core/World.h"
#include "engine/input/BackKey.h"
#include "engine/render/CameraComponent.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/runtime/ScenarioLine.h"
#include "engine/ui/UiRoot.h"
#include "game/core/Sounds.h"
#include "game/core/Tags.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonTouchMover.h"
#include "game/pet/Game.h"
#include "game/pet/GameCamera.h"
#include "game/pet/TerrainHeight.h"
#include "game/scenes/home/HomeLook.h"
#include "game/scenes/home/HomeTemplates.h"

#include <glm/geometric.hpp>

#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

namespace tolvane {

namespace {
using C = engine::ScenarioContext;
using L = engine::ScenarioLine;

// Accepts a string only if all of it is one number: "2.5" gives 2.5, while "2.5m" and the empty
// string give nothing. The end pointer tells these apart from a real 0, which strtof also returns
// when it can't convert.
std::optional<float> Num(const std::string& s) {
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str() || *end != '\0') return std::nullopt;
    return v;
}

// Makes a check for exactly n arguments in which those from index numbersFrom on must be numbers.
// With (4, 1) the first is free text and the other three are numeric. The values are captured by
// copy because the check is kept after this call returns.
engine::ScenarioCommands::Check Words(std::size_t n, std::size_t numbersFrom, std::string what) {
    return [n, numbersFrom, what](const L& l) -> std::string {
        if (l.args.size() != n) return what;
        for (std::size_t i = numbersFrom; i < n; ++i)
            if (!Num(l.args[i])) return what;
        return {};
    };
}

engine::ScenarioCommands::Check OneOf(std::initializer_list<const char*> words, std::string what) {
    // The list is copied into strings because the initializer list's storage ends with the call,
    // while the returned check lives on.
    std::vector<std::string> w(words.begin(), words.end());
    return [w, what](const L& l) -> std::string {
        if (l.args.size() != 1) return what;
        for (const auto& x : w)
            if (l.args[0] == x) return {};
        return what;
    };
}

// Null both when nothing carries the tag and when the tagged object has no Game, so callers need a
// single test.
Game* FindGame(engine::World& world) {
    engine::GameObject* o = world.FindWithTag(Tags::GAME);
    return o ? o->GetComponent<Game>() : nullptr;
}

void Send(engine::UiRoot& ui, engine::PointerEvent::Type type, glm::vec2 p) {
    engine::PointerEvent e;
    e.type = type;
    e.position = p;
    ui.Push(e);
}
} // namespace

void HomeScenarioCommands::Register() {
    using engine::ScenarioCommands;
    ScenarioCommands::Register("home-look", "home-look day|night|clock",
                               OneOf({"day", "night", "clock"}, "day, night or clock"),
                               [](C& c, const L& l) -> std::string {
                                   const std::string& w = l.args[0];
                                   // "clock" clears the forced look so that the next scene reads
                                   // the time; "day" stores false, which is not the same as
                                   // storing nothing.
                                   HomeLook::Force(w == "clock" ? std::nullopt : std::optional<bool>(w == "night"));
                                   // Force is only read in Awake, so a look that is already
                                   // standing must be told directly to turn to day or night.
                                   if (auto* look = c.world().FindObjectOfType<HomeLook>()) look->Apply(w == "night");
                                   return {};
                               });
    ScenarioCommands::Register("home-camera", "home-camera details|observer|feeder",
                               OneOf({"details", "observer", "feeder"}, "details, observer or feeder"),
                               [](C& c, const L& l) -> std::string {
                                   CameraManager* m = CameraManager::Find(c.world());
                                   if (!m) return "no camera manager in the scene";
                                   // The check has limited the word to three, so the last branch
                                   // can only be "feeder".
                                   if (l.args[0] == "details")
                                       m->PrepareForDetailsMode();
                                   else if (l.args[0] == "observer")
                                       m->PrepareForObserverMode();
                                   else
                                       m->PrepareForFeederMode();
                                   c.PlayFrames(1);
                                   return {};
                               });
    ScenarioCommands::Register("home-orbit", "home-orbit YAW PITCH DISTANCE", Words(3, 0, "yaw, pitch and distance"),
                               [](C& c, const L& l) -> std::string {
                                   auto* cam = c.world().FindObjectOfType<GameCamera>(true);
                                   if (!cam) return "no orbit camera in the scene";
                                   // Arguments are in the order yaw, pitch, distance; the
                                   // dereferences depend on the check above having accepted all
                                   // three.
                                   cam->setX(*Num(l.args[0]));
                                   cam->setY(*Num(l.args[1]));
                                   cam->distance = *Num(l.args[2]);
                                   c.PlayFrames(1);
                                   return {};
                               });
    ScenarioCommands::Register(
        "home-mode", "home-mode regular|exploration", OneOf({"regular", "exploration"}, "regular or exploration"),
        [](C& c, const L& l) -> std::string {
            engine::World& w = c.world();
            Game* game = FindGame(w);
            if (!game) return "no home controller in the scene";
            CameraManager* cameras = CameraManager::Find(w);
            // Old movers go whichever mode is asked for, so repeating "exploration" leaves one
            // mover and not several. This comes after the test for the controller, so a failed
            // command changes nothing.
            for (engine::GameObject* old : w.FindGameObjectsWithTag(Tags::TOUCH_MOVER)) w.Destroy(old);
            if (l.args[0] == "exploration") {
                game->setGameMode(GameMode::EXPLORATION);
                if (cameras) cameras->PrepareForObserverMode();
                engine::GameObject& mover = w.CreateObject("TouchMover");
                mover.SetTag(std::string(Tags::TOUCH_MOVER));
                mover.AddComponent<DragonTouchMover>().selectCircle = std::string(HomeTemplates::SELECT_CIRCLE);
            } else {
                // The circles marking a destination belong to exploration and would otherwise stay
                // on the ground in regular mode.
                for (engine::GameObject* m : w.FindGameObjectsWithTag(Tags::DESTINATION_CIRCLE)) w.Destroy(m);
                game->setGameMode(GameMode::REGULAR);
                if (cameras) cameras->PrepareForDetailsMode();
            }
            c.PlayFrames(1);
            return {};
        });
    ScenarioCommands::Register(
        "back-key", "back-key", [](const L& l) { return l.args.empty() ? "" : "no arguments"; },
        [](C& c, const L&) -> std::string {
            // Acts as the back key being let go, then plays a frame for the scene to respond.
            engine::BackKey::Release();
            c.PlayFrames(1);
            return {};
        });
    ScenarioCommands::Register("tap-ground", "tap-ground X Z", Words(2, 0, "world coordinates X Z"),
                               [](C& c, const L& l) -> std::string {
                                   engine::World& w = c.world();
                                   const float x = *Num(l.args[0]), z = *Num(l.args[1]);
                                   TerrainHeight* ground = TerrainHeight::Find(w);
                                   // The height matters because the point is projected to the
                                   // screen: on a hill, a spot at height 0 would land on a
                                   // different pixel. Without terrain the ground is taken as flat
                                   // at 0.
                                   const glm::vec3 spot(x, ground ? ground->HeightAt(x, z) : 0.0f, z);
                                   engine::CameraComponent* camera = engine::CameraComponent::Main(w);
                                   if (!camera) return "no camera draws the scene";
                                   engine::UiRoot& ui = engine::UiRoot::Of(w);
                                   const glm::vec2 size = ui.Canvas().Size();
                                   // Projected with the canvas size, so that the result is in the
                                   // same units as the pointer events and the bounds tested next.
                                   const auto p = camera->WorldToScreenPoint(spot, size);
                                   if (!p || p->x < 0 || p->y < 0 || p->x > size.x || p->y > size.y)
                                       return "that spot is not in view";
                                   // Pressed and released like a finger's tap.
                                   Send(ui, engine::PointerEvent::Type::DOWN, *p);
                                   // The frames between press and release let the interface see
                                   // the finger down before it lifts; the last frame lets the tap
                                   // take effect.
                                   c.PlayFrames(2);
                                   Send(ui, engine::PointerEvent::Type::UP, *p);
                                   c.PlayFrames(1);
                                   return {};
                               });
    ScenarioCommands::Register("expect-near", "expect-near NAME X Z TOLERANCE",
                               Words(4, 1, "an object name, X, Z and a tolerance"),
                               [](C& c, const L& l) -> std::string {
                                   engine::GameObject* o = c.world().Find(l.args[0]);
                                   if (!o) return "no active object named \"" + l.args[0] + "\"";
                                   const glm::vec3 p = o->transform().position();
                                   // Height is left out, so slopes don't count. An object at x 3,
                                   // z 4 is 5 away from 0 0, and a tolerance of 5 still passes.
                                   const float d = glm::length(glm::vec2(p.x - *Num(l.args[1]), p.z - *Num(l.args[2])));
                                   if (d <= *Num(l.args[3])) return {};
                                   return l.args[0] + " stands at (" + std::to_string(p.x) + ", " +
                                          std::to_string(p.z) + "), " + std::to_string(d) + " away";
                               });
    ScenarioCommands::Register("home-seed", "home-seed N", Words(1, 0, "a seed number"),
                               [](C&, const L& l) -> std::string {
                                   // The seed passes through a float, so a fraction is dropped
                                   // (7.9 seeds 7) and whole numbers are exact only up to
                                   // 16777216.
                                   Game::SeedRandom(uint32_t(*Num(l.args[0])));
                                   return {};
                               });
    ScenarioCommands::Register(
        "expect-poops-stored", "expect-poops-stored", [](const L& l) { return l.args.empty() ? "" : "no arguments"; },
        [](C& c, const L&) -> std::string {
            const auto stored = DragonMemory::GetPoopsPositions();
            const auto scene = c.world().FindGameObjectsWithTag(Tags::POOP);
            // Equal counts are settled first, which keeps scene[i] in range in the loop below.
            if (stored.size() != scene.size())
                return std::to_string(scene.size()) + " droppings in the scene, " + std::to_string(stored.size()) +
                       " stored";
            // Entries are compared index by index, so the stored list must be in the same order as
            // the tagged objects and not merely hold the same places. The small tolerance absorbs
            // float rounding, and the message counts from 1.
            for (std::size_t i = 0; i < stored.size(); ++i)
                if (glm::length(stored[i] - scene[i]->transform().position()) > 1e-3f)
                    return "dropping " + std::to_string(i + 1) + " is not where the stored list has it";
            return {};
        });
    ScenarioCommands::Register(
        "expect-tag-in-view", "expect-tag-in-view TAG", [](const L& l) { return l.args.size() == 1 ? "" : "a tag"; },
        [](C& c, const L& l) -> std::string {
            const auto tagged = c.world().FindGameObjectsWithTag(l.args[0]);
            // Finding none is a failure; otherwise the loop below would pass without having looked
            // at anything.
            if (tagged.empty()) return "no object is tagged \"" + l.args[0] + "\"";
            engine::GameObject* game = c.world().FindWithTag(Tags::GAME);
            Game* home = game ? game->GetComponent<Game>() : nullptr;
            if (!home) return "no home controller";
            // All tagged objects must be visible, and the first that isn't ends the check and is
            // named by its position.
            for (engine::GameObject* o : tagged)
                if (!home->ShowsOnScreen(o->transform().position())) {
                    const glm::vec3 p = o->transform().position();
                    return "the one at (" + std::to_string(p.x) + ", " + std::to_string(p.z) +
                           ") is out of view or under the interface";
                }
            return {};
        });
    ScenarioCommands::Register(
        "expect-dragon-said", "expect-dragon-said CLIP",
        [](const L& l) { return l.args.size() == 1 ? "" : "a clip name or its beginning"; },
        [](C& c, const L& l) -> std::string {
            engine::GameObject* dragon = c.world().FindWithTag(Tags::DRAGON);
            Sounds* voice = dragon ? dragon->GetComponentInChildren<Sounds>() : nullptr;
            if (!voice) return "the dragon has no voice";
            std::string said;
            for (const std::string& clip : voice->Played()) {
                // rfind from position 0 can only match at the start, so this tests for a prefix:
                // "yawn" accepts "yawn_2" but not "big_yawn". One match among the played clips is
                // enough, and the others are gathered for the message.
                if (clip.rfind(l.args[0], 0) == 0) return {};
                said += (said.empty() ? "" : ", ") + clip;
            }
            return "it said " + (said.empty() ? std::string("nothing") : said);
        });
    ScenarioCommands::Register("expect-tag-count", "expect-tag-count TAG N", Words(2, 1, "a tag and a count"),
                               [](C& c, const L& l) -> std::string {
                                   const auto n = c.world().FindGameObjectsWithTag(l.args[0]).size();
                                   // The comparison is exact, so a count of 2.5 can never match,
                                   // while 0 checks that nothing carries the tag.
                                   if (float(n) == *Num(l.args[1])) return {};
                                   return std::to_string(n) + " objects are tagged \"" + l.args[0] + "\"";
                               });
}

} // namespace tolvane
