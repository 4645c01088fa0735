/*
 * Keeps the widget tree: ownership runs down through children_, and parent_ points back up.
 * Questions about state or the canvas are answered by walking up to the root, while search and
 * layout walk down.
 */
#include "engine/ui/Widget.h"

#include "engine/ui/UiCanvas.h"

#include <algorithm>

namespace engine {

Widget::Widget(std::string name) : name_(std::move(name)) {}

Widget::~Widget() = default;

// Takes ownership; child must not be null. The returned reference survives growth of children_,
// because the vector holds pointers.
Widget& Widget::AddChild(std::unique_ptr<Widget> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

std::unique_ptr<Widget> Widget::RemoveChild(Widget* child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Widget> out = std::move(*it);
    children_.erase(it);
    // Must run before parent_ is cleared: Canvas() climbs through it to the root, the one widget
    // that holds the canvas.
    if (UiCanvas* c = Canvas()) c->Forget(out.get());
    out->parent_ = nullptr;
    return out;
}

void Widget::Destroy() {
    // Only marks the widget, so a handler running inside it can finish.
    destroyPending_ = true;
    if (UiCanvas* c = Canvas()) c->Forget(this);
}

bool Widget::ActiveInHierarchy() const {
    for (const Widget* w = this; w; w = w->parent_)
        if (!w->active || w->destroyPending_) return false;
    return true;
}

bool Widget::IsDescendantOf(const Widget* ancestor) const {
    // Starts at this widget, so a widget counts as its own descendant.
    for (const Widget* w = this; w; w = w->parent_)
        if (w == ancestor) return true;
    return false;
}

Widget* Widget::Find(std::string_view name) {
    if (name_ == name && !destroyPending_) return this;
    for (auto& c : children_)
        if (Widget* w = c->Find(name)) return w;
    return nullptr;
}

UiCanvas* Widget::Canvas() const {
    const Widget* w = this;
    while (w->parent_) w = w->parent_;
    return w->canvas_;
}

void Widget::Layout(const UiRect& parentRect) {
    rect_ = transform.Resolve(parentRect);
    LayoutChildren();
}

void Widget::LayoutChildren() {
    // Inactive children are placed too, so one switched on mid-frame is hit where it is drawn.
    for (auto& c : children_) c->Layout(rect_);
}

} // namespace engine
