/*
 * Registers for language changes while enabled; a new key, label or language ends in Refresh,
 * which formats the text and hands it to the label, if there is one.
 */
#include "engine/i18n/LocalizedText.h"

#include "engine/i18n/Localization.h"
#include "engine/i18n/TextFormat.h"
#include "engine/ui/Label.h"

namespace engine {

void LocalizedText::OnEnable() {
    auto self = Weak(this);
    // The reference is tested before use, because SetCurrentLanguage runs a copy of the listeners
    // and can still reach this one after OnDisable.
    listener_ = Localization::AddListener([self] {
        if (self) self->Refresh();
    });
    Refresh();
}

void LocalizedText::OnDisable() {
    Localization::RemoveListener(listener_);
    listener_ = 0;
}

void LocalizedText::SetKey(std::string key, std::vector<std::string> args) {
    key_ = std::move(key);
    args_ = std::move(args);
    Refresh();
}

void LocalizedText::SetLabel(Label* label) {
    label_ = label;
    Refresh();
}

void LocalizedText::Refresh() {
    const std::string pattern = Localization::Get(key_);
    // An initializer list has its length fixed in the source, hence a case per count; beyond
    // three, the first three arguments are passed.
    switch (args_.size()) {
    case 0: text_ = FormatText(pattern, {}); break;
    case 1: text_ = FormatText(pattern, {args_[0]}); break;
    case 2: text_ = FormatText(pattern, {args_[0], args_[1]}); break;
    default: text_ = FormatText(pattern, {args_[0], args_[1], args_[2]}); break;
    }
    if (label_) label_->SetText(text_);
}

} // namespace engine
