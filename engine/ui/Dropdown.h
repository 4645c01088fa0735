#pragma once
#include "engine/render/TextureHandle.h"
#include "engine/ui/Button.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class UiCanvas;

// A button showing the chosen option (with its icon) that opens a list of options over everything else;
// tapping outside the list closes it unchanged.
class Dropdown : public Button {
public:
    // One choice in the list, with an optional picture.
    struct Option {
        std::string text;
        TextureHandle icon = kWhiteTexture; // kWhiteTexture: no icon
        float iconAspect = 1;
    };

    explicit Dropdown(std::string name = {});
    ~Dropdown() override;

    std::vector<Option> options;
    int visibleItems = 5; // the list scrolls beyond this many
    float itemHeight = 110;
    std::function<void(int)> onValueChanged;

    int Value() const { return value_; }
    void SetValue(int index); // reports a change
    void SetValueWithoutNotify(int index);
    void RefreshShownValue();
    bool IsOpen() const { return blocker_ != nullptr; }
    void Open();
    void Close();
    // The list while open (its items are buttons named "<name>-item-<index>").
    Widget* List() const { return list_; }

    std::string VisibleLabel() const override;
    void Click(const PointerData& e) override;
    void LayoutChildren() override;
    void DrawOverChildren(UiPainter& painter) const override;

private:
    int value_ = 0;
    Widget* blocker_ = nullptr;
    Widget* list_ = nullptr;
    Panel* icon_ = nullptr;
    UiCanvas* openedOn_ = nullptr;
};

} // namespace engine
