#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A translated text with one form per plural category, so that a count meets its
// noun in the right case in every language:
//   one:{0} available point|other:{0} available points
//   one:{0} dostępny punkt|few:{0} dostępne punkty|many:{0} dostępnych punktów|other:{0} dostępnego punktu
// Each form starts with its category and a colon; forms are separated by '|'. A text
// without that shape is a single form used for every count.
class PluralText {
public:
    // True when every '|'-separated part starts with a plural category and a colon.
    static bool HasForms(std::string_view text);
    // The categories the text has a form for, in the text's order (empty for a single form).
    static std::vector<std::string> Categories(std::string_view text);
    // The form of `category`; else the "other" form; else, for a single-form text, the text.
    static std::string_view Form(std::string_view text, std::string_view category);
    // The form `count` takes in `locale`, with {0} filled by the count as the locale
    // writes it ("15.000").
    static std::string Format(std::string_view text, int64_t count, std::string_view locale = {});
};

} // namespace engine
