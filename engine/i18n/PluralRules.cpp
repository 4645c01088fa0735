/*
 * Asks ICU for a count's plural category, building the rules once per locale id and keeping them
 * for the life of the process.
 */
#include "engine/i18n/PluralRules.h"

#include "engine/i18n/Localization.h"

#include <unicode/plurrule.h>

#include <map>
#include <memory>

namespace engine {

std::string PluralRules::Category(int64_t count, std::string_view locale) {
    static std::map<std::string, std::unique_ptr<icu::PluralRules>, std::less<>> cache;
    const std::string id = locale.empty() ? Localization::CurrentLocale() : std::string(locale);
    auto it = cache.find(id);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(icu::Locale(id.c_str()), status));
        // A failed load is cached as null, so later calls for that locale answer "other" without
        // trying again.
        if (U_FAILURE(status)) rules.reset();
        it = cache.emplace(id, std::move(rules)).first;
    }
    if (!it->second) return "other";
    std::string out;
    it->second->select(double(count)).toUTF8String(out);
    return out;
}

} // namespace engine
