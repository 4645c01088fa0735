// Plural categories in the browser through its Intl.PluralRules (CLDR's rules, as ICU's natively).
#include "engine/i18n/PluralRules.h"

#include "engine/i18n/Localization.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(int, tl_intl_plural, (const char* locale, double count, char* out, int capacity), {
    const id = UTF8ToString(locale).replace(/_/g, "-");
    const cache = Module.tlPlurals || (Module.tlPlurals = {});
    if (!(id in cache)) {
        try { cache[id] = new Intl.PluralRules(id || undefined); } catch (e) { cache[id] = null; }
    }
    return stringToUTF8(cache[id] ? cache[id].select(count) : "other", out, capacity);
});
// clang-format on

namespace engine {

std::string PluralRules::Category(int64_t count, std::string_view locale) {
    const std::string id = locale.empty() ? Localization::CurrentLocale() : std::string(locale);
    char out[16] = {};
    tl_intl_plural(id.c_str(), double(count), out, int(sizeof out));
    return out[0] ? out : "other";
}

} // namespace engine
