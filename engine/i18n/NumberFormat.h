#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Numbers as a reader of a language writes them, by ICU's locale data: grouping and
// decimal signs ("4.525,00" in German, "15 000" in Polish), the spacing of the percent
// sign and unit abbreviations. `locale` is an ICU locale id ("de", "pl_PL"); an empty
// one means the current language's locale (Localization::CurrentLocale). A value that
// is not finite reads as 0, so a broken figure never reaches the screen as "NaN".
class NumberFormat {
public:
    // Whole number with the language's grouping: "15,000", "15.000", "15 000".
    static std::string Integer(int64_t value, std::string_view locale = {});
    // Exactly `fractionDigits` decimals (0 to 6), rounded half-even; no "-" on a value
    // that rounds to zero.
    static std::string Decimal(double value, int fractionDigits, std::string_view locale = {});
    // At most `maxFractionDigits` decimals (0 to 6), rounded half-even, without trailing
    // zeros: 0.167, 1.2, 3.
    static std::string UpTo(double value, int maxFractionDigits, std::string_view locale = {});
    // `percent` is already in percent (12.5 gives "12.50%", "12,50 %" ...).
    static std::string Percent(double percent, int fractionDigits, std::string_view locale = {});
    // A value with a unit by its CLDR name ("kilogram", "meter"), in the short
    // abbreviation, joined by a no-break space: "4,525.00 kg". An unknown unit leaves the
    // bare number.
    static std::string Measure(double value, int fractionDigits, std::string_view unit, std::string_view locale = {});
};

} // namespace engine
