#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// A linear 0..1 RGBA colour for materials, lights, fog and particles; converts to the packed 0xRRGGBBAA of 2D vertices.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

    // From packed 0xRRGGBBAA.
    static constexpr Color FromRgba(std::uint32_t rgba) {
        return Color(float((rgba >> 24) & 0xFFu) / 255.0f, float((rgba >> 16) & 0xFFu) / 255.0f,
                     float((rgba >> 8) & 0xFFu) / 255.0f, float(rgba & 0xFFu) / 255.0f);
    }
    // From packed 0xRRGGBB, opaque.
    static constexpr Color FromRgb(std::uint32_t rgb) { return FromRgba((rgb << 8) | 0xFFu); }

    std::uint32_t ToRgba() const {
        auto q = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return (q(r) << 24) | (q(g) << 16) | (q(b) << 8) | q(a);
    }

    static Color Lerp(const Color& x, const Color& y, float t) {
        return Color(x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t);
    }
    Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
    Color operator*(const Color& o) const { return Color(r * o.r, g * o.g, b * o.b, a * o.a); }
    bool operator==(const Color&) const = default;
};

// Packs 8-bit channels as 0xRRGGBBAA.
constexpr std::uint32_t PackRgba(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    return (std::uint32_t(r) << 24) | (std::uint32_t(g) << 16) | (std::uint32_t(b) << 8) | a;
}

// Multiplies the alpha of a packed colour by 0..1 (fades).
inline std::uint32_t ScaleAlpha(std::uint32_t rgba, float factor) {
    const float a = float(rgba & 0xFFu) * std::clamp(factor, 0.0f, 1.0f);
    return (rgba & 0xFFFFFF00u) | static_cast<std::uint32_t>(a + 0.5f);
}

} // namespace engine
