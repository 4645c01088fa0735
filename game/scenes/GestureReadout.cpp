/*
 * Listens to the interface's gestures while enabled and writes each result as short text on a
 * label; without a label nothing is shown.
 */
#include "game/scenes/GestureReadout.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace tolvane {

void GestureReadout::OnEnable() { engine::UiRoot::Of(world()).Gestures().AddListener(this); }

void GestureReadout::OnDisable() {
    // Uses Find and tests the result, because the interface root may already be gone when the
    // component is disabled.
    if (engine::UiRoot* ui = engine::UiRoot::Find(world())) ui->Gestures().RemoveListener(this);
}

void GestureReadout::Show(std::string text) {
    if (label) label->SetText(std::move(text));
}

void GestureReadout::OnFlick(const engine::FlickGesture& g) {
    // The longer axis decides: (0.9, 0.3) is right, and positive y is down.
    const char* dir = std::abs(g.direction.x) > std::abs(g.direction.y) ? (g.direction.x > 0 ? "right" : "left")
                                                                        : (g.direction.y > 0 ? "down" : "up");
    char buf[64];
    std::snprintf(buf, sizeof buf, "Flick %s %.2f s", dir, double(g.duration));
    Show(buf);
}

void GestureReadout::OnPinch(const engine::PinchGesture& g) {
    if (g.phase != engine::GesturePhase::ENDED) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Pinch %.2f", double(g.scale));
    Show(buf);
}

void GestureReadout::OnTwist(const engine::TwistGesture& g) {
    // Reports a twist only when it has ended, and drops turns of less than one degree.
    if (g.phase != engine::GesturePhase::ENDED || std::abs(g.angle) < 1.0f) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "Twist %.0f°", double(g.angle));
    Show(buf);
}

void GestureReadout::OnObjectTap(const engine::ObjectTapGesture& g) {
    if (g.object) Show("Tapped " + g.object->name());
}

} // namespace tolvane
