#pragma once
#include "engine/render/Color.h"
#include "engine/ui/Widget.h"

namespace engine {

// A window onto content larger than itself (shop lists, achievement lists): dragged with the finger,
// it keeps gliding after release and springs back when pulled past either end.
class ScrollView : public Widget {
public:
    explicit ScrollView(std::string name = {});

    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f; // fraction of the speed left after one second of gliding
    float elasticity = 0.1f; // seconds to spring back inside the bounds
    float wheelStep = 120; // canvas units per wheel notch
    bool showIndicator = true;
    Color indicatorColor{0, 0, 0, 0.3f};

    // The scrolled child; create it with MakeContent (a layout with fitContent, usually).
    template <class T, class... Args> T& MakeContent(Args&&... args) {
        T& c = Add<T>(std::forward<Args>(args)...);
        content_ = &c;
        c.transform = RectTransform::At({0, 0}, {0, 0}, c.transform.sizeDelta);
        return c;
    }
    Widget* Content() const { return content_; }

    glm::vec2 Offset() const { return offset_; }
    glm::vec2 MaxOffset() const { return maxOffset_; }
    glm::vec2 Velocity() const { return velocity_; }
    void SetOffset(glm::vec2 o);
    // Back to the first item (top or left), at once.
    void ScrollToStart();
    // 0..1 along each axis (0 = start).
    glm::vec2 NormalizedPosition() const;
    bool Dragging() const { return dragging_; }

    bool AcceptsDrag() const override { return true; }
    bool AcceptsScroll() const override { return true; }
    void BeginDrag(const PointerData& e) override;
    void Drag(const PointerData& e) override;
    void EndDrag(const PointerData& e) override;
    void Scroll(const PointerData& e) override;
    void Update(float dt) override;
    void LayoutChildren() override;
    void DrawOverChildren(UiPainter& painter) const override;

private:
    glm::vec2 Mask() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
    Widget* content_ = nullptr;
    glm::vec2 offset_{0.0f}, maxOffset_{0.0f}, velocity_{0.0f}, frameDrag_{0.0f};
    glm::vec2 contentSize_{0.0f};
    bool dragging_ = false;
    float indicatorAlpha_ = 0;
};

} // namespace engine
