#pragma once
#include "engine/ui/Widget.h"

#include <functional>
#include <map>
#include <memory>

namespace engine {

// The root of the user interface: a reference canvas of 1080 x 1920 units scaled to fit the window,
// the pointer dispatcher (hit testing by draw order, clicks, drags) and the keyboard focus.
class UiCanvas {
public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;
    static constexpr float kDragThreshold = 16.0f; // canvas units a pointer moves before a drag begins

    UiCanvas();
    ~UiCanvas();

    Widget& Root() { return *root_; }
    // Window size in pixels; the canvas keeps the reference size on its shorter fitting side
    // and grows on the other so anchored widgets reach the window's edges.
    void SetScreenSize(float widthPx, float heightPx);
    float Scale() const { return scale_; }
    glm::vec2 Size() const { return size_; }
    glm::vec2 ScreenToCanvas(glm::vec2 px) const { return px / scale_; }
    glm::vec2 CanvasToScreen(glm::vec2 p) const { return p * scale_; }

    // Lays the tree out, runs every active widget's Update and removes destroyed ones.
    void Update(float dt);
    void Layout();
    void Draw(UiPainter& painter) const;

    // The topmost widget under a point that takes pointers, or nothing.
    Widget* HitTest(glm::vec2 p) const;
    bool IsOverUi(glm::vec2 p) const { return HitTest(p) != nullptr; }

    // Pointer input in canvas units.
    void PointerDown(int pointerId, glm::vec2 p);
    void PointerMove(int pointerId, glm::vec2 p);
    void PointerUp(int pointerId, glm::vec2 p);
    void Scroll(glm::vec2 p, float notches);
    bool IsPointerCaptured(int pointerId) const;

    // Keyboard input for the focused widget.
    void TextInput(std::string_view utf8);
    void KeyPress(int key);
    Widget* Focused() const { return focus_; }
    void SetFocus(Widget* w);
    // Told when a text field gains or loses focus, so the platform can show the on-screen keyboard.
    std::function<void(bool)> onTextInputWanted;

    // Finds an active widget by name, or else an active widget whose visible label is `text`.
    Widget* FindByName(std::string_view name) const;
    Widget* FindByLabel(std::string_view text) const;

    bool ShuttingDown() const { return shuttingDown_; }
    // Drops every reference to a widget (and its descendants) about to go.
    void Forget(const Widget* w);

private:
    // What one finger or the mouse pressed and dragged, to tell a tap from a drag.
    struct PointerState {
        Widget* press = nullptr;
        Widget* drag = nullptr;
        glm::vec2 pressPos{0.0f}, lastPos{0.0f};
        bool dragging = false;
        bool eligibleForClick = true;
    };
    static Widget* HitRecursive(Widget* w, glm::vec2 p);
    static void DrawRecursive(const Widget& w, UiPainter& painter);
    static void UpdateRecursive(Widget& w, float dt);
    void Sweep();
    PointerData MakeData(int id, const PointerState& s, glm::vec2 p) const;

    std::unique_ptr<Widget> root_;
    float scale_ = 1.0f;
    glm::vec2 size_{kReferenceWidth, kReferenceHeight};
    std::map<int, PointerState> pointers_;
    Widget* focus_ = nullptr;
    bool sweepNeeded_ = false;
    bool shuttingDown_ = false;
};

} // namespace engine
