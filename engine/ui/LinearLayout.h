#pragma once
#include "engine/ui/Widget.h"

namespace engine {

// Places its active children one after another in a row or a column, ignoring their anchors:
// lists of shop items, rows of buttons, the content of scroll views.
class LinearLayout : public Widget {
public:
    enum class Axis { HORIZONTAL, VERTICAL };
    enum class Align { START, CENTER, END };

    LinearLayout(std::string name, Axis axis) : Widget(std::move(name)), axis_(axis) {}

    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    float spacing = 0;
    Align mainAlign = Align::START; // where the run of children sits along the axis
    Align crossAlign = Align::CENTER; // where each child sits across it
    bool stretchCross = false; // children fill the cross direction
    bool fitContent = false; // this widget's length along the axis follows its children

    Axis GetAxis() const { return axis_; }
    void SetPadding(float all) { paddingLeft = paddingTop = paddingRight = paddingBottom = all; }
    glm::vec2 PreferredSize() const override;
    void LayoutChildren() override;

private:
    glm::vec2 ContentSize() const;
    Axis axis_;
};

} // namespace engine
