#pragma once
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace engine {

class Label;

// A text on screen that carries its key rather than its words: it shows the key's
// text in the current language, filled with its arguments, and relabels itself
// whenever the language changes.
class LocalizedText : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string key, std::vector<std::string> args = {})
        : key_(std::move(key)), args_(std::move(args)) {}

    void OnEnable() override;
    void OnDisable() override;

    void SetKey(std::string key, std::vector<std::string> args = {});
    const std::string& Key() const { return key_; }
    // What the text shows now.
    const std::string& Text() const { return text_; }

    // The widget that displays the text (optional; headless runs have none).
    void SetLabel(Label* label);

    // Re-reads the text (called on language changes).
    void Refresh();

private:
    std::string key_;
    std::vector<std::string> args_;
    std::string text_;
    Label* label_ = nullptr;
    int listener_ = 0;
};

} // namespace engine
