/*
 * Compares and sorts texts through an ICU collator chosen at construction, with a byte comparison
 * as the last resort, so Compare gives an order even when ICU cannot.
 */
#include "engine/i18n/TextCollator.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <algorithm>

namespace engine {

struct TextCollator::Impl {
    std::unique_ptr<icu::Collator> collator;
};

TextCollator::TextCollator(std::string_view languageCode) : impl_(std::make_unique<Impl>()) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(std::string(languageCode).c_str());
    impl_->collator.reset(icu::Collator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        // ICU calls return at once when handed a status that already holds an error, so it must be
        // cleared before the second attempt.
        status = U_ZERO_ERROR;
        impl_->collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) impl_->collator.reset();
    }
}

// Defined here because destroying the unique_ptr needs the complete Impl, which the header only
// declares.
TextCollator::~TextCollator() = default;

int TextCollator::Compare(std::string_view a, std::string_view b) const {
    if (impl_->collator) {
        UErrorCode status = U_ZERO_ERROR;
        const UCollationResult r = impl_->collator->compareUTF8(icu::StringPiece(a.data(), int32_t(a.size())),
                                                                icu::StringPiece(b.data(), int32_t(b.size())), status);
        if (U_SUCCESS(status)) return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
    }
    // Without ICU data the texts still get a fixed order.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

void TextCollator::Sort(std::vector<std::string>& texts) const {
    std::stable_sort(texts.begin(), texts.end(),
                     [this](const std::string& a, const std::string& b) { return Less(a, b); });
}

} // namespace engine
