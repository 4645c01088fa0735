#pragma once
#include "engine/ui/UiPainter.h"
#include "engine/core/Component.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/ui/UiCanvas.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <optional>

namespace engine {

class Batch2D;
class World;

// The user interface of a running world: the canvas every panel hangs on and the gesture recognizer
// fed by the platform (or a scenario). It lives on an object kept across scenes and delivers the
// frame's pointer events, gestures and widget animations in the input phase, before Update.
class UiRoot : public Component {
public:
    static constexpr const char* kObjectName = "UiRoot";

    // The world's UI, made on first use.
    static UiRoot& Of(World& world);
    static UiRoot* Find(const World& world);

    UiCanvas& Canvas() { return canvas_; }
    GestureRecognizer& Gestures() { return gestures_; }

    // Pointer input in canvas units, stamped with the frame's real time; delivered at the next input phase,
    // in order with typed text and keys.
    void Push(PointerEvent e);
    // The same, keeping the time the platform gave the event (when the finger really went down or up): a
    // frame's time can be a slow frame's start, long before the event, and a short tap would read as a hold.
    void PushStamped(const PointerEvent& e);
    void PushText(std::string utf8);
    void PushKey(int key);
    // Where an object of the 3D scene appears on the canvas (set by the scene's camera); used to tap objects.
    std::function<std::optional<glm::vec2>(const GameObject&)> projectToCanvas;

    // Draws the interface into the frame's overlay for a drawable of the given size in pixels.
    void BuildOverlay(Batch2D& batch, int widthPx, int heightPx);
    // The frame's input work: events, gestures, then widget animations (also called by tests).
    void RunInputPhase(float realDelta);

    void Awake() override;
    void OnDestroy() override;
    // The overlay the renderer draws this frame (rebuilt after every frame while the interface shows anything).
    const Batch2D& Overlay() const { return *overlay_; }

private:
    void Render();
    // Input that arrived between frames, handed to the canvas at the next one.
    struct Queued {
        enum class Kind { POINTER, TEXT, KEY } kind;
        PointerEvent pointer;
        std::string text;
        int key = 0;
    };
    UiCanvas canvas_;
    UiPainter::Buffers painterBuffers_;
    GestureRecognizer gestures_;
    std::vector<Queued> queue_;
    int hook_ = 0, renderHook_ = 0;
    std::unique_ptr<Batch2D> overlay_;
};

} // namespace engine
