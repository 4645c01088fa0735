#pragma once
#include "engine/render/Color.h"
#include "engine/ui/PointerData.h"
#include "engine/ui/RectTransform.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class UiPainter;
class UiCanvas;

// A node of the user-interface tree: a rectangle placed by its RectTransform inside its parent,
// drawn before its children, receiving pointer events that bubble up to the first parent that takes them.
class Widget {
public:
    explicit Widget(std::string name = {});
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    RectTransform transform;
    bool active = true; // an inactive widget is neither drawn nor hit, nor are its children
    bool raycastTarget = false; // whether it can be hit by a pointer (and so shields what is under it)
    bool clipChildren = false; // children are cut to this rectangle (scroll views)
    float visualScale = 1.0f; // drawing-only scale about the pivot (pressed feedback)

    // Hooks the game attaches to any widget; setting one makes the widget a target of that event.
    std::function<void(const PointerData&)> onPointerDown, onPointerUp, onClickPointer;
    std::function<void()> onClick;
    std::function<void(const PointerData&)> onBeginDrag, onDrag, onEndDrag;
    // Called every frame while active, after the widget's own Update (real seconds).
    std::function<void(float)> onUpdate;

    // Tree.
    Widget* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Widget>>& Children() const { return children_; }
    Widget& AddChild(std::unique_ptr<Widget> child);
    template <class T, class... Args> T& Add(Args&&... args) {
        return static_cast<T&>(AddChild(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::unique_ptr<Widget> RemoveChild(Widget* child);
    // Removes this widget from its parent after the current event or frame (panels closing themselves).
    void Destroy();
    bool PendingDestroy() const { return destroyPending_; }
    bool ActiveInHierarchy() const;
    bool IsDescendantOf(const Widget* ancestor) const;
    // Depth-first search by name among the descendants (and this one).
    Widget* Find(std::string_view name);
    template <class T> T* FindAs(std::string_view name) { return dynamic_cast<T*>(Find(name)); }
    UiCanvas* Canvas() const;

    // Layout: the rectangle computed by the last layout pass, in canvas units.
    const UiRect& WorldRect() const { return rect_; }
    // The size a layout group gives this widget; by default its transform's size.
    virtual glm::vec2 PreferredSize() const { return transform.sizeDelta; }
    // Places this widget inside `parentRect`, then its children (layout groups override LayoutChildren).
    void Layout(const UiRect& parentRect);
    void SetWorldRect(const UiRect& r) { rect_ = r; }
    virtual void LayoutChildren();

    // Frame and drawing.
    virtual void Update(float dt) {}
    virtual void Draw(UiPainter& painter) const {}
    // Drawn over the children (scroll indicators, carets).
    virtual void DrawOverChildren(UiPainter& painter) const {}
    // A colour laid over everything drawn inside this widget (white: none).
    virtual bool TintsChildren() const { return false; }
    virtual Color ChildTint() const { return {}; }
    // The text a player reads on it (for checks by name); by default its visible label.
    virtual std::string DisplayedText() const { return VisibleLabel(); }
    // Text a player sees on it, for finding buttons by their label (a button reports its label's text).
    virtual std::string VisibleLabel() const { return {}; }
    // Whether a point (canvas units) is inside for hit testing.
    virtual bool HitTest(glm::vec2 p) const { return rect_.Contains(p); }

    // Events. The canvas picks the deepest hit widget and walks up to the first that accepts the event.
    virtual bool AcceptsPress() const { return onPointerDown || onPointerUp || onClick || onClickPointer; }
    virtual bool AcceptsDrag() const { return onBeginDrag || onDrag || onEndDrag; }
    virtual bool AcceptsScroll() const { return false; }
    virtual bool AcceptsFocus() const { return false; }
    virtual void PointerDown(const PointerData& e) {
        if (onPointerDown) onPointerDown(e);
    }
    virtual void PointerUp(const PointerData& e) {
        if (onPointerUp) onPointerUp(e);
    }
    virtual void Click(const PointerData& e) {
        if (onClickPointer) onClickPointer(e);
        if (onClick) onClick();
    }
    virtual void BeginDrag(const PointerData& e) {
        if (onBeginDrag) onBeginDrag(e);
    }
    virtual void Drag(const PointerData& e) {
        if (onDrag) onDrag(e);
    }
    virtual void EndDrag(const PointerData& e) {
        if (onEndDrag) onEndDrag(e);
    }
    virtual void Scroll(const PointerData& e) {}
    // Keyboard focus (text input fields).
    virtual void FocusGained() {}
    virtual void FocusLost() {}
    virtual void TextEntered(std::string_view utf8) {}
    virtual void KeyPressed(int key) {}

    // Keys the canvas passes to a focused widget.
    enum Key { KEY_BACKSPACE = 1, KEY_DELETE, KEY_LEFT, KEY_RIGHT, KEY_HOME, KEY_END, KEY_ENTER, KEY_ESCAPE };

private:
    friend class UiCanvas;
    std::string name_;
    Widget* parent_ = nullptr;
    UiCanvas* canvas_ = nullptr; // set on the root only
    std::vector<std::unique_ptr<Widget>> children_;
    UiRect rect_;
    bool destroyPending_ = false;
};

} // namespace engine
