// Numbers in the browser through its Intl.NumberFormat: the same CLDR data and options as ICU's number
// formatter natively (grouping, half-even rounding, no sign on a zero, percent and short unit names).
#include "engine/i18n/NumberFormatBackend.h"

#include "engine/i18n/Localization.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

// `fraction` -1: a whole number; `upTo`: at most that many decimals. An unknown unit gives the bare number.
// clang-format off
EM_JS(int, tl_intl_number, (const char* locale, double value, int fraction, int upTo, const char* unit, char* out,
                            int capacity), {
    const id = UTF8ToString(locale).replace(/_/g, "-");
    const u = UTF8ToString(unit);
    const key = id + "|" + fraction + "|" + upTo + "|" + u;
    const cache = Module.tlNumbers || (Module.tlNumbers = {});
    if (!(key in cache)) {
        const digits = Math.max(0, fraction);
        const base = {signDisplay: "negative", roundingMode: "halfEven", useGrouping: true,
                      minimumFractionDigits: upTo ? 0 : digits, maximumFractionDigits: digits};
        const make = (extra) => {
            try { return new Intl.NumberFormat(id || undefined, Object.assign({}, base, extra)); }
            catch (e) { return null; }
        };
        cache[key] = (u ? make({style: "unit", unit: u, unitDisplay: "short"}) : null) || make({}) ||
                     new Intl.NumberFormat();
    }
    return stringToUTF8(cache[key].format(value), out, capacity);
});
// clang-format on

namespace engine::number_backend {

std::string Format(double value, int fractionDigits, std::string_view unit, std::string_view locale, bool upTo) {
    if (!std::isfinite(value)) value = 0.0;
    const std::string id = locale.empty() ? Localization::CurrentLocale() : std::string(locale);
    char out[128] = {};
    tl_intl_number(id.c_str(), value, fractionDigits, upTo ? 1 : 0, std::string(unit).c_str(), out, int(sizeof out));
    return out;
}

std::string Integer(int64_t value, std::string_view locale) { return Format(double(value), -1, {}, locale, false); }

} // namespace engine::number_backend
