/*
 * Picks the form of a translated text that fits a count. Split cuts the text into views by
 * category, Form chooses among them, and Format takes the category from PluralRules and fills in
 * the localized number. A form returned by Form points into the given text, so that text must
 * outlive it.
 */
#include "engine/i18n/PluralText.h"

#include "engine/i18n/NumberFormat.h"
#include "engine/i18n/PluralRules.h"
#include "engine/i18n/TextFormat.h"

#include <array>

namespace engine {

namespace {

constexpr std::array<std::string_view, 6> kCategories = {"zero", "one", "two", "few", "many", "other"};

struct Piece {
    std::string_view category;
    std::string_view form;
};

// Splits "one:...|other:..." into its forms; false when some part is not "category:form".
bool Split(std::string_view text, std::vector<Piece>* pieces) {
    if (text.empty()) return false;
    size_t start = 0;
    while (true) {
        const size_t bar = text.find('|', start);
        const std::string_view part =
            text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        // The first colon ends the category, so a form may hold further colons.
        const size_t colon = part.find(':');
        if (colon == std::string_view::npos) return false;
        const std::string_view category = part.substr(0, colon);
        bool known = false;
        for (std::string_view c : kCategories) known = known || c == category;
        if (!known) return false;
        if (pieces) pieces->push_back({category, part.substr(colon + 1)});
        if (bar == std::string_view::npos) return true;
        // A trailing '|' leaves an empty part without a colon, so the whole text then counts as a
        // single form.
        start = bar + 1;
    }
}

} // namespace

bool PluralText::HasForms(std::string_view text) { return Split(text, nullptr); }

std::vector<std::string> PluralText::Categories(std::string_view text) {
    std::vector<Piece> pieces;
    std::vector<std::string> out;
    if (Split(text, &pieces))
        for (const Piece& p : pieces) out.emplace_back(p.category);
    return out;
}

std::string_view PluralText::Form(std::string_view text, std::string_view category) {
    std::vector<Piece> pieces;
    if (!Split(text, &pieces)) return text;
    for (const Piece& p : pieces)
        if (p.category == category) return p.form;
    for (const Piece& p : pieces)
        if (p.category == "other") return p.form;
    // With neither the category nor "other" present the last form serves: "one:a|few:b" asked for
    // "many" gives "b". A successful Split leaves at least one piece.
    return pieces.back().form;
}

std::string PluralText::Format(std::string_view text, int64_t count, std::string_view locale) {
    const std::string_view form = Form(text, PluralRules::Category(count, locale));
    return FormatText(form, {NumberFormat::Integer(count, locale)});
}

} // namespace engine
