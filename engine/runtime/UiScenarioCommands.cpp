/*
 * Registers the scenario commands that act on the interface and scene as a player would. Each
 * registration pairs a check, which sees only the line's arguments, with an action that runs
 * against the world; both answer with an empty string for success and a complaint otherwise. The
 * actions parse and index arguments without testing them again, so they need a line that has
 * passed its check. Touch commands push pointer events to the UiRoot and play frames between them,
 * while typing and keys go straight to the focused canvas.
 */
#include "engine/runtime/UiScenarioCommands.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/i18n/LocalizedText.h"
#include "engine/runtime/HeadlessRunner.h"
#include "engine/runtime/ScenarioCommands.h"
#include "engine/ui/UiRoot.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

namespace engine {

namespace {
using C = ScenarioContext;
using L = ScenarioLine;
using Type = PointerEvent::Type;

// The whole string must be a number: "12px" leaves strtod short of the end, and "inf", "nan" or an
// overflowing "1e999" fails the finite test.
std::optional<double> Number(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// A check for `n` numbers, the ones listed in `positive` above zero.
ScenarioCommands::Check Numbers(size_t n, std::vector<size_t> positive, std::string what) {
    // The indexes in positive count from zero, so flick's {2} means its third number. Everything
    // is captured by value because the check outlives this call.
    return [n, positive, what](const L& l) -> std::string {
        if (l.args.size() != n) return what;
        for (size_t i = 0; i < n; ++i) {
            auto v = Number(l.args[i]);
            if (!v) return what;
            for (size_t p : positive)
                if (p == i && *v <= 0) return what;
        }
        return {};
    };
}

std::string NeedsText(const L& l) { return l.text.empty() ? "a name or text" : ""; }

// Reads arguments i and i + 1; both optionals are dereferenced untested, so a Numbers check must
// have accepted the line.
glm::vec2 Arg2(const L& l, size_t i) { return {float(*Number(l.args[i])), float(*Number(l.args[i + 1]))}; }

void Send(UiRoot& ui, Type type, int id, glm::vec2 p) {
    PointerEvent e;
    e.type = type;
    e.id = id;
    e.position = p;
    ui.Push(e);
}

long long FramesFor(C& c, double seconds) {
    // Rounds up to whole frames, with a tiny allowance so that a quotient of 30.0000000001 stays
    // 30 and does not become 31. With a step of 1/60, 0.01 seconds gives 1 and is raised to the
    // minimum of 2.
    return std::max(2LL, (long long)std::ceil(seconds / c.runner().frameStep() - 1e-9));
}

void Tap(C& c, glm::vec2 p) {
    UiRoot& ui = UiRoot::Of(c.world());
    Send(ui, Type::DOWN, 0, p);
    // The finger stays down for two frames, and one more runs after the release before the next
    // command can act.
    c.PlayFrames(2);
    Send(ui, Type::UP, 0, p);
    c.PlayFrames(1);
}

// One finger from a to b over `seconds`, moving every frame, released where it ends.
void Stroke(C& c, glm::vec2 a, glm::vec2 b, double seconds) {
    UiRoot& ui = UiRoot::Of(c.world());
    // These frames carry the moves; the press has one of its own before them. At a step of 1/60,
    // half a second plays 1 + 30 frames.
    long long frames = FramesFor(c, seconds);
    Send(ui, Type::DOWN, 0, a);
    c.PlayFrames(1);
    // The finger lifts in the frame of its last move, so the stroke lasts exactly SECONDS.
    for (long long i = 1; i <= frames; ++i) {
        // Each position is worked out from the start point, so rounding does not build up over the
        // stroke. With 4 frames the finger is at 1/4, 1/2, 3/4 and then the full way.
        Send(ui, Type::MOVE, 0, a + (b - a) * (float(i) / float(frames)));
        if (i == frames) Send(ui, Type::UP, 0, b);
        c.PlayFrames(1);
    }
}

// A name wins over a label, and null means neither matched. Layout comes first because tap-button
// aims at the rectangle of the widget found here.
Widget* FindWidget(C& c, const std::string& nameOrLabel) {
    UiCanvas& canvas = UiRoot::Of(c.world()).Canvas();
    canvas.Layout();
    if (Widget* w = canvas.FindByName(nameOrLabel)) return w;
    return canvas.FindByLabel(nameOrLabel);
}

// The key command's check and action share this table, so a name the check accepts is one that
// at() will find.
const std::map<std::string, int>& Keys() {
    static const std::map<std::string, int> keys = {
        {"backspace", Widget::KEY_BACKSPACE}, {"delete", Widget::KEY_DELETE}, {"left", Widget::KEY_LEFT},
        {"right", Widget::KEY_RIGHT},         {"home", Widget::KEY_HOME},     {"end", Widget::KEY_END},
        {"enter", Widget::KEY_ENTER},         {"escape", Widget::KEY_ESCAPE},
    };
    return keys;
}
} // namespace

void UiScenarioCommands::Register() {
    ScenarioCommands::Register("tap", "tap X Y", Numbers(2, {}, "canvas coordinates X Y"),
                               [](C& c, const L& l) -> std::string {
                                   Tap(c, Arg2(l, 0));
                                   return {};
                               });
    ScenarioCommands::Register("tap-object", "tap-object NAME", NeedsText, [](C& c, const L& l) -> std::string {
        GameObject* o = c.world().Find(l.text);
        if (!o) return "no active object named \"" + l.text + "\"";
        UiRoot& ui = UiRoot::Of(c.world());
        // The projection may be unset, or may have no point for this object; either case falls
        // through to the direct gesture below.
        if (ui.projectToCanvas) {
            if (auto p = ui.projectToCanvas(*o)) {
                Tap(c, *p);
                return {};
            }
        }
        // No camera can place it: the object is told it was tapped, as a ray through it would.
        ObjectTapGesture g;
        g.object = o;
        g.point = o->transform().position();
        ui.Gestures().DeliverObjectTap(g);
        c.PlayFrames(1);
        return {};
    });
    ScenarioCommands::Register("tap-button", "tap-button NAME", NeedsText, [](C& c, const L& l) -> std::string {
        Widget* w = FindWidget(c, l.text);
        // An inactive widget gets the same answer as a missing one, and no tap is played.
        if (!w || !w->ActiveInHierarchy()) return "no visible widget named or labelled \"" + l.text + "\"";
        Tap(c, w->WorldRect().Center());
        return {};
    });
    ScenarioCommands::Register("flick", "flick DX DY SECONDS", Numbers(3, {2}, "DX DY SECONDS (seconds above 0)"),
                               [](C& c, const L& l) -> std::string {
                                   // DX DY is an offset from the middle of the canvas: at 1080 x
                                   // 1920, "flick 0 -400 0.2" runs from (540, 960) to (540, 560).
                                   glm::vec2 start = UiRoot::Of(c.world()).Canvas().Size() * 0.5f;
                                   Stroke(c, start, start + Arg2(l, 0), *Number(l.args[2]));
                                   return {};
                               });
    ScenarioCommands::Register("drag", "drag X1 Y1 X2 Y2 SECONDS",
                               Numbers(5, {4}, "X1 Y1 X2 Y2 SECONDS (seconds above 0)"),
                               [](C& c, const L& l) -> std::string {
                                   Stroke(c, Arg2(l, 0), Arg2(l, 2), *Number(l.args[4]));
                                   return {};
                               });
    ScenarioCommands::Register("pinch", "pinch SCALE", Numbers(1, {0}, "a scale above 0"),
                               [](C& c, const L& l) -> std::string {
                                   UiRoot& ui = UiRoot::Of(c.world());
                                   const float scale = float(*Number(l.args[0]));
                                   const glm::vec2 centre = ui.Canvas().Size() * 0.5f;
                                   // Distances are from the centre to one finger. A scale of 2
                                   // moves each from 150 to 300 in ten steps of 15, so the gap
                                   // between them grows from 300 to 600.
                                   const float from = 150, to = from * scale;
                                   Send(ui, Type::DOWN, 1, centre - glm::vec2(from, 0));
                                   Send(ui, Type::DOWN, 2, centre + glm::vec2(from, 0));
                                   // Both fingers go down before this frame, under separate ids,
                                   // so they are pressed together.
                                   c.PlayFrames(1);
                                   const int steps = 10;
                                   for (int i = 1; i <= steps; ++i) {
                                       float d = from + (to - from) * float(i) / float(steps);
                                       Send(ui, Type::MOVE, 1, centre - glm::vec2(d, 0));
                                       Send(ui, Type::MOVE, 2, centre + glm::vec2(d, 0));
                                       c.PlayFrames(1);
                                   }
                                   Send(ui, Type::UP, 1, centre - glm::vec2(to, 0));
                                   Send(ui, Type::UP, 2, centre + glm::vec2(to, 0));
                                   c.PlayFrames(1);
                                   return {};
                               });
    ScenarioCommands::Register("type", "type TEXT", NeedsText, [](C& c, const L& l) -> std::string {
        UiCanvas& canvas = UiRoot::Of(c.world()).Canvas();
        // Focus depends on the running world, so it is tested here and not in the check.
        if (!canvas.Focused()) return "no text field has the focus (tap one first)";
        canvas.TextInput(l.text);
        c.PlayFrames(1);
        return {};
    });
    ScenarioCommands::Register(
        "key", "key backspace|delete|left|right|home|end|enter|escape",
        [](const L& l) -> std::string {
            return l.args.size() == 1 && Keys().count(l.args[0])
                       ? ""
                       : "one of backspace, delete, left, right, home, end, enter, escape";
        },
        [](C& c, const L& l) -> std::string {
            UiCanvas& canvas = UiRoot::Of(c.world()).Canvas();
            if (!canvas.Focused()) return "no text field has the focus (tap one first)";
            canvas.KeyPress(Keys().at(l.args[0]));
            c.PlayFrames(1);
            return {};
        });
    ScenarioCommands::Register(
        "expect-text", "expect-text NAME TEXT | expect-text NAME == TEXT",
        [](const L& l) -> std::string { return l.args.empty() ? "a widget name and the text it shows" : ""; },
        [](C& c, const L& l) -> std::string {
            const std::string& name = l.args[0];
            // A second argument of exactly "==" is a separator and not part of the wanted text. A
            // text that itself begins with that word needs the separator in front of it.
            const std::string want = l.args.size() >= 2 && l.args[1] == "==" ? l.RestAfter(2) : l.RestAfter(1);
            std::string seen;
            UiCanvas& canvas = UiRoot::Of(c.world()).Canvas();
            // Only names are matched here, not labels. A hidden widget does not end the search: an
            // active object of the same name may still supply the text.
            if (Widget* w = canvas.FindByName(name); w && w->ActiveInHierarchy()) {
                seen = w->DisplayedText();
            } else if (GameObject* o = c.world().Find(name)) {
                // A translated text of the scene, with or without a widget to show it on.
                auto* text = o->GetComponent<LocalizedText>();
                if (!text) return "\"" + name + "\" shows no text";
                seen = text->Text();
            } else {
                return "no visible widget or active object named \"" + name + "\"";
            }
            // The match is exact, including case and spaces, and no frame is played to wait for a
            // change.
            if (seen != want) return "it shows \"" + seen + "\"";
            return {};
        });
}

} // namespace engine
