#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// Which plural form a count takes in a language, by ICU's (CLDR's) rules: "one" for 1
// in English and German, "few" for 2-4, 22-24 ... and "many" for 5-21, 25 ... in
// Polish. The categories are "zero", "one", "two", "few", "many" and "other".
class PluralRules {
public:
    // `locale` as for NumberFormat (empty: the current language's locale).
    static std::string Category(int64_t count, std::string_view locale = {});
};

} // namespace engine
