/*
 * Registers scenario commands, each with a usage text, a check of the line and an action. Checks
 * and actions both answer with a string: empty means success, otherwise a check names what it
 * expected and an action tells what went wrong. The actions read their arguments without testing
 * them, so they rely on the check having accepted the line.
 */
#include "game/core/NavigationCommands.h"

#include "engine/core/World.h"
#include "engine/i18n/Localization.h"
#include "engine/runtime/ScenarioCommands.h"
#include "game/core/ButtonAction.h"
#include "game/core/LanguageSettings.h"
#include "game/core/Languages.h"
#include "game/core/TlSceneManager.h"

namespace tolvane {

namespace {

using C = engine::ScenarioContext;
using L = engine::ScenarioLine;

std::string OneWord(const L& l) { return l.args.size() == 1 ? "" : "one name"; }

// The position in SCENE_NAMES is cast to the enum value, so the two must keep the same order.
// `out` is left untouched when no name matches.
bool SceneByName(std::string_view name, TlScenes* out) {
    for (size_t i = 0; i < TlSceneManager::SCENE_NAMES.size(); ++i)
        if (TlSceneManager::SCENE_NAMES[i] == name) {
            *out = static_cast<TlScenes>(i);
            return true;
        }
    return false;
}

} // namespace

void NavigationCommands::Register() {
    engine::ScenarioCommands::Register("press", "press NAME", OneWord, [](C& c, const L& l) -> std::string {
        // This lookup finds active objects only, so a hidden button cannot be pressed.
        engine::GameObject* o = c.world().Find(l.args[0]);
        if (!o) return "no active object named \"" + l.args[0] + "\"";
        ButtonAction* button = o->GetComponent<ButtonAction>();
        if (!button) return "\"" + l.args[0] + "\" is not a button";
        button->Click();
        return {};
    });
    engine::ScenarioCommands::Register(
        "fade-to", "fade-to SCENE",
        [](const L& l) -> std::string {
            // Only there to receive the result; the check needs just the yes or no.
            TlScenes scene = TlScenes::MAIN_MENU;
            return l.args.size() == 1 && SceneByName(l.args[0], &scene) ? "" : "one of the game's scene names";
        },
        [](C&, const L& l) -> std::string {
            TlScenes scene = TlScenes::MAIN_MENU;
            // The result is ignored because the check has already matched the name. An unmatched
            // one would fade to MAIN_MENU.
            SceneByName(l.args[0], &scene);
            return TlSceneManager::PlayFadeOut(scene) ? "" : "the scene has no scene changer";
        });
    engine::ScenarioCommands::Register(
        "language", "language NAME",
        [](const L& l) -> std::string {
            // The names in this message are written by hand and must follow the LANGUAGES table.
            return l.args.size() == 1 && Languages::IndexOf(l.args[0]) >= 0 ? "" : "German, English, Spanish or Polish";
        },
        [](C&, const L& l) -> std::string {
            // A temporary selector without drop-down or sound runs the same handler as a real
            // pick: "Polish" becomes row 3, which chooses and remembers "Polish".
            Languages selector;
            selector.OnValueChanged(Languages::IndexOf(l.args[0]));
            return {};
        });
    engine::ScenarioCommands::Register(
        "expect-hidden-object", "expect-hidden-object NAME",
        [](const L& l) -> std::string { return l.text.empty() ? "a name" : ""; },
        [](C& c, const L& l) -> std::string {
            // Two lookups tell the cases apart: the first sees only active objects, the second
            // includes inactive ones. A missing object therefore fails too, instead of passing as
            // hidden.
            if (c.world().Find(l.text)) return "it is shown";
            return c.world().Find(l.text, true) ? "" : "there is no object of that name";
        });
    engine::ScenarioCommands::Register("expect-language", "expect-language NAME", OneWord,
                                       [](C&, const L& l) -> std::string {
                                           // The check accepts any single word, so a misspelt
                                           // language shows up only here, as a mismatch.
                                           const std::string now = engine::Localization::CurrentLanguage();
                                           return now == l.args[0] ? "" : "the language is " + now;
                                       });
    // expect-text (widgets and translated texts) is one of the interface's scenario commands.
}

} // namespace tolvane
