/*
 * Blends colours between keys that the constructor clamps and sorts by time; Evaluate's forward
 * scan depends on that order.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace engine {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    for (auto& k : keys_) k.time = std::clamp(k.time, 0.0f, 1.0f);
    // Stability keeps keys with equal times in the order given, so such a pair makes a predictable
    // hard step.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

ColorGradient ColorGradient::FadeOut(const Color& c, float holdUntil) {
    return ColorGradient({{0.0f, c.WithAlpha(0.0f)}, {0.08f, c}, {holdUntil, c}, {1.0f, c.WithAlpha(0.0f)}});
}

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    for (std::size_t i = 1; i < keys_.size(); ++i) {
        if (t <= keys_[i].time) {
            const float span = keys_[i].time - keys_[i - 1].time;
            const float f = span > 0.0f ? (t - keys_[i - 1].time) / span : 1.0f;
            return Color::Lerp(keys_[i - 1].color, keys_[i].color, f);
        }
    }
    // A NaN t fails the comparisons above and lands here.
    return keys_.back().color;
}

void ColorGradient::SetColor(const Color& c) {
    if (keys_.empty()) {
        *this = Constant(c);
        return;
    }
    // Alpha is multiplied, not replaced, so a fade keeps its shape: 0.5 tinted with alpha 0.5
    // becomes 0.25.
    for (auto& k : keys_) k.color = Color(c.r, c.g, c.b, k.color.a * c.a);
}

} // namespace engine
