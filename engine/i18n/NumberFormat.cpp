/*
 * Shapes the public number calls onto the backend's two functions, limiting the decimals on the
 * way.
 */
#include "engine/i18n/NumberFormat.h"

#include "engine/i18n/NumberFormatBackend.h"

#include <algorithm>

namespace engine {

using number_backend::Format;

std::string NumberFormat::Integer(int64_t value, std::string_view locale) {
    return number_backend::Integer(value, locale);
}

std::string NumberFormat::Decimal(double value, int fractionDigits, std::string_view locale) {
    // The clamp turns 9 into 6 and -1 into 0; a negative count has a meaning of its own to the
    // backend, a whole number.
    return Format(value, std::clamp(fractionDigits, 0, 6), {}, locale, false);
}

std::string NumberFormat::UpTo(double value, int maxFractionDigits, std::string_view locale) {
    return Format(value, std::clamp(maxFractionDigits, 0, 6), {}, locale, true);
}

std::string NumberFormat::Percent(double percent, int fractionDigits, std::string_view locale) {
    return Format(percent, std::clamp(fractionDigits, 0, 6), "percent", locale, false);
}

std::string NumberFormat::Measure(double value, int fractionDigits, std::string_view unit, std::string_view locale) {
    // A unit never wraps away from its number: ordinary spaces become no-break ones.
    const std::string text = Format(value, std::clamp(fractionDigits, 0, 6), unit, locale, false);
    std::string out;
    // Going byte by byte works in UTF-8, since the byte of a space does not occur inside a longer
    // character.
    for (char c : text) out += c == ' ' ? std::string("\u00a0") : std::string(1, c);
    return out;
}

} // namespace engine
