#pragma once
#include "engine/ui/Panel.h"

namespace engine {

class Label;

// A pressable card: dims while held or disabled, shrinks a little under the finger and springs back,
// and reports a click only while interactable.
class Button : public Panel {
public:
    explicit Button(std::string name = {}, std::string label = {});

    bool interactable = true;
    Color normalTint{1, 1, 1, 1};
    Color pressedTint{0.82f, 0.82f, 0.82f, 1};
    Color disabledTint{0.62f, 0.62f, 0.62f, 0.8f};
    float pressedScale = 0.93f;

    // The caption, created on first use as a child named "Label".
    Label& GetLabel();
    Label* FindLabel() const;
    void SetLabel(std::string text);
    bool Pressed() const { return pressed_; }

    std::string VisibleLabel() const override;
    bool AcceptsPress() const override { return true; }
    void PointerDown(const PointerData& e) override;
    void PointerUp(const PointerData& e) override;
    void Click(const PointerData& e) override;
    void Update(float dt) override;
    bool TintsChildren() const override { return true; }
    Color ChildTint() const override { return tint; }

private:
    bool pressed_ = false;
};

} // namespace engine
