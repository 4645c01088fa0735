/*
 * Shows the chosen option on a button and builds a temporary list on the canvas root when opened.
 * The chain there is a full-screen blocker, a card, a scroll view, a column and one button per
 * option. A non-null blocker_ is what "open" means, and destroying the blocker takes the whole
 * list with it. Choosing an item goes through SetValue, which clamps, refreshes the caption and
 * reports a real change, and then through Close.
 */
#include "engine/ui/Dropdown.h"

#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiCanvas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/VerticalLayout.h"

#include <algorithm>

namespace engine {

Dropdown::Dropdown(std::string name) : Button(std::move(name)) {
    transform.sizeDelta = {600, 120};
    color = Color(1, 1, 1, 1);
    gradient = false;
    cornerRadius = 28;
    outlineColor = Color(0, 0, 0, 0.12f);
    outlineWidth = 4;
    pressedScale = 0.97f;
    icon_ = &Add<Panel>("Icon");
    // Lets taps on the icon reach the dropdown itself.
    icon_->raycastTarget = false;
    // No caption was passed to Button, so this call creates the label; the lines below then
    // replace Button's caption style.
    Label& l = GetLabel();
    l.shadowed = false;
    l.style.align = TextAlign::LEFT;
    l.style.color = Color::FromRgb(0x333344);
    l.style.size = 44;
}

// The blocker and its items hold this in their handlers, so a list left behind would call into a
// destroyed dropdown. The lookup goes by name, so the name must not change while the list is open.
Dropdown::~Dropdown() {
    // The open list lives on the canvas root; take it along (looked up again: it may be gone already).
    if (blocker_ && openedOn_ && !openedOn_->ShuttingDown())
        if (Widget* b = openedOn_->Root().Find(Name() + "-blocker")) b->Destroy();
}

void Dropdown::SetValueWithoutNotify(int index) {
    // With no options there is nothing to clamp to, so the old value is kept.
    if (options.empty()) return;
    value_ = std::clamp(index, 0, int(options.size()) - 1);
    RefreshShownValue();
}

void Dropdown::SetValue(int index) {
    int before = value_;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and the last one chosen, SetValue(9) stays at 2
    // and reports nothing.
    if (value_ != before && onValueChanged) onValueChanged(value_);
}

void Dropdown::RefreshShownValue() {
    if (options.empty()) {
        GetLabel().SetText("");
        icon_->active = false;
        return;
    }
    // The options are public and may have shrunk since the value was set, so the index is clamped
    // again for display; value_ itself stays unchanged. Call this after editing options.
    const Option& o = options[size_t(std::clamp(value_, 0, int(options.size()) - 1))];
    GetLabel().SetText(o.text);
    // LayoutChildren reads this flag to decide whether the caption makes room for an icon.
    icon_->active = o.icon != kWhiteTexture;
    icon_->Icon(o.icon, o.iconAspect);
}

std::string Dropdown::VisibleLabel() const { return Button::VisibleLabel(); }

void Dropdown::LayoutChildren() {
    const UiRect& r = WorldRect();
    float iconSize = r.h * 0.66f;
    bool hasIcon = icon_->active;
    icon_->SetWorldRect({r.x + 24, r.y + (r.h - iconSize) * 0.5f, iconSize, iconSize});
    // At a height of 120 the icon is 79.2 wide, so the caption starts at 28 + 79.2 + 16 = 123.2,
    // or at 28 without an icon. The inset of one full height on the other side leaves a square for
    // the chevron.
    float left = 28 + (hasIcon ? iconSize + 16 : 0);
    if (Label* l = FindLabel()) l->SetWorldRect(r.Inset(left, 8, r.h, 8));
}

void Dropdown::DrawOverChildren(UiPainter& p) const {
    // A chevron pointing down (up while open).
    const UiRect& r = WorldRect();
    float s = r.h * 0.13f;
    glm::vec2 c{r.Right() - r.h * 0.5f, r.y + r.h * 0.5f};
    // Flips only the vertical offsets, so the same three points serve both directions.
    float dir = IsOpen() ? -1.0f : 1.0f;
    uint32_t col = Color::FromRgb(0x6A6A80).ToRgba();
    std::vector<Vertex2D> v = {{c.x - s * 1.4f, c.y - s * 0.6f * dir, 0.5f, 0.5f, col},
                               {c.x + s * 1.4f, c.y - s * 0.6f * dir, 0.5f, 0.5f, col},
                               {c.x, c.y + s * 0.8f * dir, 0.5f, 0.5f, col}};
    p.Triangles(kWhiteTexture, v, {0, 1, 2});
}

void Dropdown::Click(const PointerData& e) {
    // Button's own check guards just its click report, so the toggle below needs this one.
    if (!interactable) return;
    Button::Click(e);
    if (IsOpen())
        Close();
    else
        Open();
}

void Dropdown::Open() {
    UiCanvas* canvas = Canvas();
    if (!canvas || IsOpen() || options.empty()) return;
    // A full-screen catcher under the list: a tap anywhere else closes it.
    auto& blocker = canvas->Root().Add<Widget>(Name() + "-blocker");
    blocker.transform = RectTransform::Stretch();
    blocker.raycastTarget = true;
    blocker.onClick = [this] { Close(); };
    // Hidden with its panel: the list goes too.
    blocker.onUpdate = [this](float) {
        if (!ActiveInHierarchy()) Close();
    };
    blocker_ = &blocker;
    openedOn_ = canvas;

    const UiRect& r = WorldRect();
    int shown = std::min(visibleItems, int(options.size()));
    // The extra 16 covers the scroll view's margin of 8 above and below: five items of 110 give
    // 566.
    float height = float(shown) * itemHeight + 16;
    float top = r.Bottom() + 8;
    // Opens upwards only if the list fits there. On a canvas 1080 high, a button at y 700 with
    // height 120 would need 828 + 566 = 1394, so the list goes to 700 - 8 - 566 = 126. If neither
    // side has room it stays below.
    if (top + height > canvas->Size().y && r.y - 8 - height >= 0)
        top = r.y - 8 - height; // open upwards near the bottom
    auto& card = blocker.Add<Panel>(Name() + "-list");
    card.Card(Color(1, 1, 1, 1), 28, Color(0, 0, 0, 0.3f));
    // Taken from the button's rectangle at this moment; the card does not follow if the button
    // moves later.
    card.transform = RectTransform::At({0, 0}, {r.x, top}, {r.w, height});
    list_ = &card;
    auto& scroll = card.Add<ScrollView>(Name() + "-scroll");
    scroll.transform = RectTransform::Stretch(8, 8, 8, 8);
    auto& column = scroll.MakeContent<VerticalLayout>(Name() + "-items");
    column.transform.sizeDelta = {r.w - 16, 0};
    column.fitContent = true;
    column.stretchCross = true;
    for (size_t i = 0; i < options.size(); ++i) {
        const Option& o = options[i];
        auto& item = column.Add<Button>(Name() + "-item-" + std::to_string(i));
        item.transform.sizeDelta = {r.w - 16, itemHeight};
        bool selected = int(i) == value_;
        item.gradient = false;
        item.color = selected ? Color::FromRgb(0xE3F2FD) : Color(1, 1, 1, 1);
        item.shadowColor = Color(0, 0, 0, 0);
        item.cornerRadius = 20;
        item.pressedScale = 0.98f;
        float iconSize = itemHeight * 0.62f;
        float left = 24;
        if (o.icon != kWhiteTexture) {
            auto& ic = item.Add<Panel>("Icon");
            ic.raycastTarget = false;
            ic.Icon(o.icon, o.iconAspect);
            ic.transform = RectTransform::At({0, 0.5f}, {24, 0}, {iconSize, iconSize});
            ic.transform.pivot = {0, 0.5f};
            // With an item height of 110 the icon is 68.2 wide, which moves the text from 24 to
            // 108.2.
            left += iconSize + 16;
        }
        Label& l = item.GetLabel();
        l.SetText(o.text);
        l.shadowed = false;
        l.style.align = TextAlign::LEFT;
        l.style.color = selected ? Color::FromRgb(0x1E6FD9) : Color::FromRgb(0x333344);
        l.style.size = 42;
        l.transform = RectTransform::Stretch(left, 4, 16, 4);
        // The index is captured by value because the loop variable is gone by the time of the tap.
        // onValueChanged runs before Close, so a handler still sees the dropdown as open.
        item.onClick = [this, i] {
            SetValue(int(i));
            Close();
        };
    }
    // Gives the new widgets their rectangles before Open returns.
    canvas->Layout();
}

void Dropdown::Close() {
    // Several paths lead here, such as an item, a tap outside or a hidden panel, so a repeated
    // call must do nothing.
    if (!blocker_) return;
    blocker_->Destroy();
    blocker_ = nullptr;
    list_ = nullptr;
}

} // namespace engine
