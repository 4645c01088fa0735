/*
 * Shows a movable part of larger content by shifting the content's rectangle by offset_.
 * LayoutChildren measures the content, derives maxOffset_ and applies the shift, so pointer, wheel
 * and SetOffset changes show after the next layout. Drag input moves offset_ at once and adds up
 * in frameDrag_, which Update turns into a release speed; once the finger is gone, Update glides
 * or springs back. Offsets grow towards the end of the content, and a disabled axis is held at
 * zero through Mask.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

namespace engine {

ScrollView::ScrollView(std::string name) : Widget(std::move(name)) {
    raycastTarget = true;
    clipChildren = true;
    transform.sizeDelta = {800, 1000};
}

void ScrollView::SetOffset(glm::vec2 o) {
    // Until a layout has found content larger than the view, maxOffset_ is zero and any offset set
    // here becomes zero.
    offset_ = glm::clamp(o, glm::vec2(0.0f), maxOffset_) * Mask();
    velocity_ = glm::vec2(0.0f);
}

void ScrollView::ScrollToStart() {
    offset_ = glm::vec2(0.0f);
    velocity_ = glm::vec2(0.0f);
}

glm::vec2 ScrollView::NormalizedPosition() const {
    glm::vec2 out{0.0f};
    // An axis with nothing to scroll reads 0, and the clamp hides the overshoot of a rubber-band
    // pull.
    for (int a = 0; a < 2; ++a) out[a] = maxOffset_[a] > 0 ? std::clamp(offset_[a] / maxOffset_[a], 0.0f, 1.0f) : 0.0f;
    return out;
}

void ScrollView::BeginDrag(const PointerData& e) {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
    frameDrag_ = glm::vec2(0.0f);
    Widget::BeginDrag(e);
}

void ScrollView::Drag(const PointerData& e) {
    // Negated because pulling the content down or right goes back towards the start.
    glm::vec2 d = -e.delta * Mask();
    // Past either end the content follows the finger at half speed: a rubber band.
    for (int a = 0; a < 2; ++a) {
        float next = offset_[a] + d[a];
        // The whole step is halved, not just the part outside: at 490 of 500, a step of 20 becomes
        // 10 and ends at 500.
        if (next < 0 || next > maxOffset_[a]) d[a] *= 0.5f;
    }
    offset_ += d;
    frameDrag_ += d;
    Widget::Drag(e);
}

void ScrollView::EndDrag(const PointerData& e) {
    dragging_ = false;
    // With inertia on, the speed last measured by Update carries on as the glide.
    if (!inertia) velocity_ = glm::vec2(0.0f);
    Widget::EndDrag(e);
}

void ScrollView::Scroll(const PointerData& e) {
    glm::vec2 step = vertical ? glm::vec2(0, -e.scrollDelta * wheelStep) : glm::vec2(-e.scrollDelta * wheelStep, 0);
    offset_ = glm::clamp(offset_ + step, glm::vec2(0.0f), maxOffset_);
    velocity_ = glm::vec2(0.0f);
    indicatorAlpha_ = 1;
}

void ScrollView::Update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        glm::vec2 measured = frameDrag_ / dt;
        // Blends towards this frame's speed, by 0.16 at dt 0.016, so one jerky frame doesn't
        // decide the glide and a finger held still before release lets it die down.
        velocity_ += (measured - velocity_) * std::min(1.0f, dt * 10.0f);
        frameDrag_ = glm::vec2(0.0f);
        indicatorAlpha_ = 1;
        return;
    }
    bool moving = false;
    for (int a = 0; a < 2; ++a) {
        float lo = 0, hi = maxOffset_[a];
        if (offset_[a] < lo || offset_[a] > hi) {
            // Spring back inside, critically damped over about `elasticity` seconds.
            float target = offset_[a] < lo ? lo : hi;
            // With elasticity 0.1 and dt 0.016, k is 1 - exp(-0.4), about a third of the remaining
            // distance.
            float k = 1.0f - std::exp(-dt / std::max(0.01f, elasticity) * 2.5f);
            offset_[a] += (target - offset_[a]) * k;
            if (std::abs(offset_[a] - target) < 0.5f) offset_[a] = target;
            velocity_[a] = 0;
            moving = true;
        } else if (inertia && velocity_[a] != 0) {
            offset_[a] += velocity_[a] * dt;
            // The power of dt makes the slowdown independent of frame rate: 1000 units per second
            // become 135 after one second at the default rate.
            velocity_[a] *= std::pow(decelerationRate, dt);
            // Decay alone would never reach zero, and the indicator would not fade.
            if (std::abs(velocity_[a]) < 1.0f) velocity_[a] = 0;
            moving = true;
        }
    }
    indicatorAlpha_ = moving ? 1.0f : std::max(0.0f, indicatorAlpha_ - dt * 2.0f);
}

void ScrollView::LayoutChildren() {
    const UiRect& view = WorldRect();
    for (auto& c : Children()) {
        if (c.get() != content_) c->Layout(view);
    }
    if (!content_) return;
    content_->Layout(view);
    UiRect r = content_->WorldRect();
    contentSize_ = r.Size();
    // Content 1600 tall in a view of 1000 gives 600; smaller content gives 0. If content shrinks,
    // offset_ may now lie past the end, and Update springs it back.
    maxOffset_ = glm::max(glm::vec2(0.0f), contentSize_ - view.Size()) * Mask();
    offset_ *= Mask();
    r.x -= offset_.x;
    r.y -= offset_.y;
    // The children must be laid out after the shift, so that they follow the moved rectangle.
    content_->SetWorldRect(r);
    content_->LayoutChildren();
}

void ScrollView::DrawOverChildren(UiPainter& p) const {
    if (!showIndicator || indicatorAlpha_ <= 0) return;
    const UiRect& v = WorldRect();
    Color c = indicatorColor.WithAlpha(indicatorColor.a * indicatorAlpha_);
    if (vertical && maxOffset_.y > 0) {
        // The bar's share of the view matches the view's share of the content: 1000 of 4000 gives
        // 250, and never less than 60.
        float len = std::max(60.0f, v.h * v.h / contentSize_.y);
        float t = std::clamp(offset_.y / maxOffset_.y, 0.0f, 1.0f);
        p.RoundedRect({v.Right() - 14, v.y + 6 + t * (v.h - 12 - len), 8, len}, 4, c);
    }
    if (horizontal && maxOffset_.x > 0) {
        float len = std::max(60.0f, v.w * v.w / contentSize_.x);
        float t = std::clamp(offset_.x / maxOffset_.x, 0.0f, 1.0f);
        p.RoundedRect({v.x + 6 + t * (v.w - 12 - len), v.Bottom() - 14, len, 8}, 4, c);
    }
}

} // namespace engine
