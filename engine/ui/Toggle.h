#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Widget.h"

#include <functional>

namespace engine {

// An on/off switch (sound, settings): a pill whose knob slides across when tapped.
class Toggle : public Widget {
public:
    explicit Toggle(std::string name = {}, bool on = false);

    bool interactable = true;
    Color onColor = Color::FromRgb(0x5BD35B);
    Color offColor{0.75f, 0.75f, 0.78f, 1};
    std::function<void(bool)> onValueChanged;

    bool IsOn() const { return on_; }
    void SetIsOn(bool on); // reports a change
    void SetIsOnWithoutNotify(bool on);

    bool AcceptsPress() const override { return interactable; }
    void Click(const PointerData& e) override;
    void Update(float dt) override;
    void Draw(UiPainter& painter) const override;

private:
    bool on_;
    float knob_; // 0 = off position, 1 = on, animated
};

} // namespace engine
