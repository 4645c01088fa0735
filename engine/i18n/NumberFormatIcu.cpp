// Numbers through ICU's number formatter: grouping, half-even rounding, percent and short unit names.
#include "engine/i18n/NumberFormatBackend.h"

#include "engine/i18n/Localization.h"

#include <unicode/measunit.h>
#include <unicode/numberformatter.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

using icu::number::LocalizedNumberFormatter;
using icu::number::NumberFormatter;
using icu::number::Precision;

std::string LocaleOrCurrent(std::string_view locale) {
    return locale.empty() ? Localization::CurrentLocale() : std::string(locale);
}

// Building a formatter loads locale data; each shape is built once per locale.
const LocalizedNumberFormatter& Formatter(const std::string& locale, int fractionDigits, std::string_view unit,
                                          bool upTo = false) {
    // Grows by one formatter per distinct shape and lives as long as the process. It has no lock,
    // so calls must not overlap across threads.
    static std::map<std::string, LocalizedNumberFormatter, std::less<>> cache;
    // Two fixed decimals in kilograms for "de" give "de|2|kilogram"; the plus sign keeps "up to 2"
    // apart from "exactly 2".
    const std::string key = locale + '|' + std::to_string(fractionDigits) + (upTo ? "+" : "") + '|' + std::string(unit);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto f = NumberFormatter::withLocale(icu::Locale(locale.c_str()))
                 .sign(UNUM_SIGN_NEGATIVE)
                 .roundingMode(UNUM_ROUND_HALFEVEN)
                 .precision(fractionDigits < 0 ? Precision::integer()
                            : upTo             ? Precision::maxFraction(fractionDigits)
                                               : Precision::fixedFraction(fractionDigits));
    if (unit == "percent") {
        // ICU's percent unit adds the sign without scaling, so 12.5 reads as 12.5 percent, not
        // 1250.
        f = f.unit(icu::MeasureUnit::getPercent());
    } else if (!unit.empty()) {
        UErrorCode status = U_ZERO_ERROR;
        const icu::MeasureUnit measure = icu::MeasureUnit::forIdentifier(std::string(unit).c_str(), status);
        // An unknown unit name skips this, and the formatter without a unit is cached under that
        // name.
        if (U_SUCCESS(status)) f = f.unit(measure).unitWidth(UNUM_UNIT_WIDTH_SHORT);
    }
    // A std::map does not move its elements on insertion, so references handed out earlier stay
    // valid.
    return cache.emplace(key, std::move(f)).first->second;
}

} // namespace

namespace number_backend {

std::string Format(double value, int fractionDigits, std::string_view unit, std::string_view locale, bool upTo) {
    if (!std::isfinite(value)) value = 0.0;
    UErrorCode status = U_ZERO_ERROR;
    // The locale is settled per call, so after a language change an empty locale can pick another
    // formatter.
    const auto formatted = Formatter(LocaleOrCurrent(locale), fractionDigits, unit, upTo).formatDouble(value, status);
    std::string out;
    if (U_SUCCESS(status)) formatted.toString(status).toUTF8String(out);
    // Checked again because toString can fail as well; the fallback is a rounded whole number
    // without grouping or unit.
    return U_SUCCESS(status) ? out : std::to_string(std::lround(value));
}

std::string Integer(int64_t value, std::string_view locale) {
    UErrorCode status = U_ZERO_ERROR;
    // The -1 selects integer precision, and formatInt keeps large values exact where a double
    // would round beyond 2^53.
    const auto formatted = Formatter(LocaleOrCurrent(locale), -1, {}).formatInt(value, status);
    std::string out;
    if (U_SUCCESS(status)) formatted.toString(status).toUTF8String(out);
    return U_SUCCESS(status) ? out : std::to_string(value);
}

} // namespace number_backend

} // namespace engine
