/*
 * Turns linear tween progress into eased progress and turns text names into curves. Evaluate first
 * settles everything outside the open range 0..1, so the curve formulas only see values strictly
 * between the ends. FromName reduces a spelling to a bare lower-case key and compares it with a
 * fixed table. Neither keeps state between calls, and a new curve needs both a case in the switch
 * and a table entry.
 */
#include "engine/tween/Easing.h"

#include <cctype>
#include <cmath>
#include <string>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas with the same steepness, joined where each touches 1. Since n equals d * d, the
// first arc reaches 1 at t = 1/d; the next is centred on 1.5/d and lifted by 0.75, so at its edges
// it gives 0.25 + 0.75 = 1. Changing one constant alone breaks the joins.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

} // namespace

float Easing::Evaluate(Ease ease, float t) {
    if (!(t > 0.0f)) return 0.0f; // also catches NaN
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: {
        const float u = 1.0f - t;
        return 1.0f - u * u * u;
    }
    case Ease::InOutCubic: {
        if (t < 0.5f) return 4.0f * t * t * t;
        const float u = 1.0f - t;
        return 1.0f - 4.0f * u * u * u;
    }
    case Ease::InSine: return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine: return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine: return 0.5f * (1.0f - std::cos(kPi * t));
    case Ease::InBounce: return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? 0.5f * (1.0f - OutBounce(1.0f - 2.0f * t)) : 0.5f * (1.0f + OutBounce(2.0f * t - 1.0f));
    // Overshoots on purpose: at t = 0.5, u is -0.5 and the result is about 1.088, so callers must
    // accept values above 1.
    case Ease::OutBack: {
        constexpr float s = 1.70158f;
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    }
    // Reached only by a value outside the enumerators, which then behaves as linear.
    return t;
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    std::string key;
    for (char c : name) {
        if (c != '_' && c != '-' && c != ' ')
            key.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    // Separators are already gone here, so "ease-out_quad" has become "easeoutquad" and leaves
    // "outquad". A bare "ease" leaves an empty key, which matches no entry.
    if (key.rfind("ease", 0) == 0) key.erase(0, 4);
    struct Entry {
        const char* name;
        Ease ease;
    };
    static constexpr Entry kEntries[] = {
        {"linear", Ease::Linear},           {"inquad", Ease::InQuad},     {"outquad", Ease::OutQuad},
        {"inoutquad", Ease::InOutQuad},     {"incubic", Ease::InCubic},   {"outcubic", Ease::OutCubic},
        {"inoutcubic", Ease::InOutCubic},   {"insine", Ease::InSine},     {"outsine", Ease::OutSine},
        {"inoutsine", Ease::InOutSine},     {"inbounce", Ease::InBounce}, {"outbounce", Ease::OutBounce},
        {"inoutbounce", Ease::InOutBounce}, {"outback", Ease::OutBack},
    };
    for (const Entry& e : kEntries) {
        if (key == e.name) return e.ease;
    }
    return std::nullopt;
}

} // namespace engine
