#pragma once
#include "engine/render/Color.h"

#include <vector>

namespace engine {

// Colour (and alpha) over a 0..1 span: particle colour over lifetime, sky ramps.
class ColorGradient {
public:
    // One colour pinned at a time between 0 and 1.
    struct Key {
        float time;
        Color color;
    };

    ColorGradient() = default;
    // Keys in any order; times are clamped to 0..1.
    explicit ColorGradient(std::vector<Key> keys);
    static ColorGradient Constant(const Color& c) { return ColorGradient({{0.0f, c}, {1.0f, c}}); }
    // Solid `c` fading out towards the end (the usual look of a puff or spark).
    static ColorGradient FadeOut(const Color& c, float holdUntil = 0.6f);

    Color Evaluate(float t) const;
    // Sets the colour of both ends and every key between, keeping each key's alpha
    // (an effect tinted to the potion that made it).
    void SetColor(const Color& c);
    const std::vector<Key>& Keys() const { return keys_; }

private:
    std::vector<Key> keys_;
};

} // namespace engine
