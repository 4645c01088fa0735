// Collation in the browser through its Intl.Collator (the same CLDR orders ICU has natively).
#include "engine/i18n/TextCollator.h"

#include <emscripten/emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(int, tl_intl_compare, (const char* locale, const char* a, int aBytes, const char* b, int bBytes), {
    const id = UTF8ToString(locale).replace(/_/g, "-");
    const cache = Module.tlCollators || (Module.tlCollators = {});
    if (!(id in cache)) {
        // A malformed language tag makes the constructor throw; the browser's default order is
        // then cached under that tag, so the failure happens once. An empty tag also means the
        // default.
        try { cache[id] = new Intl.Collator(id || undefined); } catch (e) { cache[id] = new Intl.Collator(); }
    }
    return cache[id].compare(UTF8ToString(a, aBytes), UTF8ToString(b, bBytes));
});
// clang-format on

namespace engine {

struct TextCollator::Impl {
    std::string locale;
};

TextCollator::TextCollator(std::string_view languageCode) : impl_(std::make_unique<Impl>()) {
    impl_->locale = std::string(languageCode);
}

TextCollator::~TextCollator() = default;

int TextCollator::Compare(std::string_view a, std::string_view b) const {
    // The views need not end in a zero byte, so their lengths in bytes go along with the pointers.
    const int r = tl_intl_compare(impl_->locale.c_str(), a.data(), int(a.size()), b.data(), int(b.size()));
    // Intl.Collator promises just the sign of its result, so it is brought down to -1, 0 or 1.
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void TextCollator::Sort(std::vector<std::string>& texts) const {
    // Texts that compare as equal keep the order they came in.
    std::stable_sort(texts.begin(), texts.end(),
                     [this](const std::string& a, const std::string& b) { return Less(a, b); });
}

} // namespace engine
