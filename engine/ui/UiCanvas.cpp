/*
 * Owns the widget tree and drives it: layout, updates, drawing, and routing of pointers, keys and
 * text to widgets. A pointer press is hit-tested once, and the widgets found for press and drag
 * stay in pointers_ until release or until Forget clears them. Destruction is deferred: a widget
 * pending destruction is skipped by updates, drawing and searches, and Sweep removes it after the
 * handlers have run.
 */
#include "engine/ui/UiCanvas.h"

#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace engine {

namespace {
template <class Pred> Widget* FirstInChain(Widget* w, Pred pred) {
    for (; w; w = w->Parent())
        if (pred(*w)) return w;
    return nullptr;
}

// Searches parents before children and skips the whole subtree of an inactive widget.
Widget* FindActive(Widget* w, const std::function<bool(const Widget&)>& pred) {
    if (!w->active || w->PendingDestroy()) return nullptr;
    if (pred(*w)) return w;
    for (auto& c : w->Children())
        if (Widget* f = FindActive(c.get(), pred)) return f;
    return nullptr;
}
} // namespace

UiCanvas::UiCanvas() : root_(std::make_unique<Widget>("Canvas")) {
    root_->canvas_ = this;
    root_->transform = RectTransform::Stretch();
    root_->SetWorldRect({0, 0, size_.x, size_.y});
}

UiCanvas::~UiCanvas() {
    shuttingDown_ = true;
    // root_ is destroyed after this body, so its link to the canvas is cut first.
    root_->canvas_ = nullptr;
}

void UiCanvas::SetScreenSize(float widthPx, float heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return;
    // The smaller ratio makes the whole reference area fit, and the other axis gains units. A
    // reference of 1000 by 2000 in a 1000 by 1000 window gives scale 0.5 and a canvas of 2000 by
    // 2000.
    scale_ = std::min(widthPx / kReferenceWidth, heightPx / kReferenceHeight);
    size_ = {widthPx / scale_, heightPx / scale_};
    Layout();
}

void UiCanvas::Layout() {
    root_->SetWorldRect({0, 0, size_.x, size_.y});
    root_->LayoutChildren();
}

void UiCanvas::UpdateRecursive(Widget& w, float dt) {
    if (!w.active || w.PendingDestroy()) return;
    w.Update(dt);
    if (w.onUpdate) w.onUpdate(dt);
    // Index loop: an Update may add children.
    for (size_t i = 0; i < w.Children().size(); ++i) UpdateRecursive(*w.Children()[i], dt);
}

void UiCanvas::Update(float dt) {
    // Laid out first so updates see current rectangles, and again at the end so drawing sees what
    // they changed. Sweep waits until the walk is over, as removing children during it would upset
    // the loops.
    Layout();
    UpdateRecursive(*root_, dt);
    Sweep();
    Layout();
}

void UiCanvas::DrawRecursive(const Widget& w, UiPainter& painter) {
    if (!w.active || w.PendingDestroy()) return;
    bool scaled = w.visualScale != 1.0f;
    if (scaled) {
        const UiRect& r = w.WorldRect();
        painter.PushScale({r.x + r.w * w.transform.pivot.x, r.y + r.h * w.transform.pivot.y}, w.visualScale);
    }
    w.Draw(painter);
    bool tinted = w.TintsChildren();
    if (tinted) painter.PushTint(w.ChildTint());
    if (w.clipChildren) painter.PushClip(w.WorldRect());
    for (auto& c : w.Children()) DrawRecursive(*c, painter);
    if (w.clipChildren) painter.PopClip();
    // Drawn after the clip is popped but still under the child tint and scale.
    w.DrawOverChildren(painter);
    if (tinted) painter.PopTint();
    if (scaled) painter.PopScale();
}

void UiCanvas::Draw(UiPainter& painter) const { DrawRecursive(*root_, painter); }

Widget* UiCanvas::HitRecursive(Widget* w, glm::vec2 p) {
    if (!w->active || w->PendingDestroy()) return nullptr;
    if (!w->clipChildren || w->WorldRect().Contains(p)) {
        const auto& kids = w->Children();
        // Backwards, because later children are drawn on top. Children outside a clipping parent
        // can't be hit.
        for (size_t i = kids.size(); i-- > 0;)
            if (Widget* hit = HitRecursive(kids[i].get(), p)) return hit;
    }
    if (w->raycastTarget && w->HitTest(p)) return w;
    return nullptr;
}

Widget* UiCanvas::HitTest(glm::vec2 p) const { return HitRecursive(root_.get(), p); }

PointerData UiCanvas::MakeData(int id, const PointerState& s, glm::vec2 p) const {
    PointerData d;
    d.pointerId = id;
    d.position = p;
    d.pressPosition = s.pressPos;
    d.delta = p - s.lastPos;
    d.dragging = s.dragging;
    return d;
}

void UiCanvas::PointerDown(int pointerId, glm::vec2 p) {
    // A second press with the same id first ends the earlier one, so its widget still gets
    // PointerUp.
    if (pointers_.count(pointerId)) PointerUp(pointerId, p);
    Widget* hit = HitTest(p);
    // A press where nothing accepts focus clears it.
    SetFocus(FirstInChain(hit, [](const Widget& w) { return w.AcceptsFocus(); }));
    PointerState s;
    s.pressPos = s.lastPos = p;
    s.press = FirstInChain(hit, [](const Widget& w) { return w.AcceptsPress(); });
    // Found separately from the press: on a button in a scroll view, the button takes the press
    // and the view the drag.
    s.drag = FirstInChain(hit, [](const Widget& w) { return w.AcceptsDrag(); });
    // Stored before the handler runs, so that Forget can clear it if the handler destroys the
    // widget.
    pointers_[pointerId] = s;
    if (s.press) s.press->PointerDown(MakeData(pointerId, s, p));
    Sweep();
}

void UiCanvas::PointerMove(int pointerId, glm::vec2 p) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    PointerState& s = it->second;
    if (!s.dragging && s.drag && glm::distance(p, s.pressPos) >= kDragThreshold) {
        s.dragging = true;
        s.eligibleForClick = false;
        PointerData d = MakeData(pointerId, s, p);
        // The first delta spans the whole way since the press, not just the last move.
        d.delta = p - s.pressPos;
        // A drag taken by a parent (a scroll view) releases the pressed button without a click.
        if (s.press && s.press != s.drag) {
            Widget* press = s.press;
            s.press = nullptr;
            press->PointerUp(d);
        }
        // Tested again because the PointerUp above may have led Forget to clear it.
        if (s.drag) s.drag->BeginDrag(d);
    }
    if (s.dragging && s.drag && p != s.lastPos) s.drag->Drag(MakeData(pointerId, s, p));
    s.lastPos = p;
    Sweep();
}

void UiCanvas::PointerUp(int pointerId, glm::vec2 p) {
    auto it = pointers_.find(pointerId);
    if (it == pointers_.end()) return;
    // Works on a copy with the entry already erased. Forget can't reach the copy, hence the
    // PendingDestroy checks before Click and EndDrag.
    PointerState s = it->second;
    pointers_.erase(it);
    PointerData d = MakeData(pointerId, s, p);
    if (s.press) {
        s.press->PointerUp(d);
        Widget* hit = HitTest(p);
        Widget* upTarget = FirstInChain(hit, [](const Widget& w) { return w.AcceptsPress(); });
        // A click needs the release over the pressed widget and no drag begun in between.
        if (s.eligibleForClick && upTarget == s.press && !s.press->PendingDestroy()) s.press->Click(d);
    }
    if (s.dragging && s.drag && !s.drag->PendingDestroy()) s.drag->EndDrag(d);
    Sweep();
}

void UiCanvas::Scroll(glm::vec2 p, float notches) {
    Widget* target = FirstInChain(HitTest(p), [](const Widget& w) { return w.AcceptsScroll(); });
    if (!target) return;
    PointerData d;
    d.position = d.pressPosition = p;
    d.scrollDelta = notches;
    target->Scroll(d);
    Sweep();
}

bool UiCanvas::IsPointerCaptured(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && (it->second.press || it->second.drag);
}

void UiCanvas::SetFocus(Widget* w) {
    if (w == focus_) return;
    Widget* old = focus_;
    // Set before the callbacks, so they already see the new focus.
    focus_ = w;
    if (old) old->FocusLost();
    if (focus_) focus_->FocusGained();
    bool wantedBefore = old != nullptr, wantedNow = focus_ != nullptr;
    // Moving focus from one widget to another reports nothing; only gaining the first or losing
    // the last does.
    if (onTextInputWanted && wantedBefore != wantedNow) onTextInputWanted(wantedNow);
}

void UiCanvas::TextInput(std::string_view utf8) {
    if (focus_) focus_->TextEntered(utf8);
    Sweep();
}

void UiCanvas::KeyPress(int key) {
    if (focus_) focus_->KeyPressed(key);
    Sweep();
}

Widget* UiCanvas::FindByName(std::string_view name) const {
    return FindActive(root_.get(), [&](const Widget& w) { return w.Name() == name; });
}

Widget* UiCanvas::FindByLabel(std::string_view text) const {
    return FindActive(root_.get(), [&](const Widget& w) { return !text.empty() && w.VisibleLabel() == text; });
}

void UiCanvas::Forget(const Widget* w) {
    sweepNeeded_ = true;
    for (auto& [id, s] : pointers_) {
        if (s.press && s.press->IsDescendantOf(w)) s.press = nullptr;
        if (s.drag && s.drag->IsDescendantOf(w)) {
            s.drag = nullptr;
            // The pointer stays tracked, but gets no further Drag or EndDrag.
            s.dragging = false;
        }
    }
    if (focus_ && focus_->IsDescendantOf(w)) SetFocus(nullptr);
}

void UiCanvas::Sweep() {
    if (!sweepNeeded_) return;
    std::function<void(Widget&)> sweep = [&](Widget& w) {
        for (size_t i = 0; i < w.Children().size();) {
            Widget* c = w.Children()[i].get();
            if (c->PendingDestroy()) {
                // The index stays put, since the next child now sits at i.
                w.RemoveChild(c);
            } else {
                sweep(*c);
                ++i;
            }
        }
    };
    sweep(*root_);
    sweepNeeded_ = false;
}

} // namespace engine
