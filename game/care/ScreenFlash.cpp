/*
 * Lays a tinted panel over the screen and lowers its opacity every frame. Start also schedules the
 * object's removal after the same number of seconds the fade takes.
 */
#include "game/care/ScreenFlash.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"

#include <algorithm>

namespace tolvane {

void ScreenFlash::Start() {
    auto& panel = gameObject().AddComponent<engine::UiElement>().Build<engine::Panel>("ScreenFlash");
    panel.transform = engine::RectTransform::Stretch();
    panel.raycastTarget = false;
    panel_ = &panel;
    panel_->color = colour.WithAlpha(Opacity());
    world().Destroy(&gameObject(), seconds);
}

float ScreenFlash::Opacity() const {
    const float k = seconds > 0.0f ? std::clamp(1.0f - age_ / seconds, 0.0f, 1.0f) : 0.0f;
    // Squaring makes the flash drop quickly and then trail off: halfway, a peak of 0.9 is down to
    // 0.225.
    return peak * k * k;
}

void ScreenFlash::Update() {
    age_ += engine::Time::deltaTime();
    if (panel_) panel_->color = colour.WithAlpha(Opacity());
}

} // namespace tolvane
