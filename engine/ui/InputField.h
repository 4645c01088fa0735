#pragma once
#include "engine/ui/Panel.h"

#include <functional>
#include <string>

namespace engine {

class Label;

// A one-line text box (the dragon's name): takes UTF-8 text from the keyboard while focused, shows a
// blinking caret, and always shows what was typed literally, never as markup.
class InputField : public Panel {
public:
    explicit InputField(std::string name = {}, std::string placeholder = {});

    int maxLength = 0; // code points; 0 = unlimited
    bool interactable = true;
    Color focusOutline = Color::FromRgb(0x4CB6F5);
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    const std::string& Text() const { return text_; }
    void SetText(std::string text); // reports a change
    size_t Caret() const { return caret_; }
    bool Focused() const { return focused_; }
    Label& TextLabel() { return *textLabel_; }
    Label& Placeholder() { return *placeholder_; }

    std::string VisibleLabel() const override { return text_; }
    bool AcceptsPress() const override { return interactable; }
    bool AcceptsFocus() const override { return interactable; }
    void FocusGained() override;
    void FocusLost() override;
    void TextEntered(std::string_view utf8) override;
    void KeyPressed(int key) override;
    void Update(float dt) override;
    void LayoutChildren() override;
    void DrawOverChildren(UiPainter& painter) const override;

private:
    void Changed();
    std::string text_;
    size_t caret_ = 0;
    bool focused_ = false;
    float blink_ = 0;
    float scrollX_ = 0;
    Label* textLabel_;
    Label* placeholder_;
};

} // namespace engine
