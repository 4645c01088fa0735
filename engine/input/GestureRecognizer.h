#pragma once
#include "engine/input/GestureListener.h"
#include "engine/input/PointerEvent.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class UiCanvas;

// Turns raw pointer events into the gestures the game reacts to and hands them to the user interface
// first. Events are queued as they arrive and delivered together when Dispatch runs (the frame's input
// phase, before Update). Distances are canvas units.
class GestureRecognizer {
public:
    static constexpr float kTapTravel = 30; // a press moving less is still a tap
    static constexpr double kTapTime = 0.5; // and must be released within this
    static constexpr float kFlickTravel = 60; // a flick travels at least this
    static constexpr double kFlickTime = 0.45; // within this
    static constexpr float kFlickSpeed = 600; // or is released faster than this (units per second)
    static constexpr float kWheelPinchStep = 1.1f;
    static constexpr float kTwistDegreesPerUnit = 0.3f;

    // What a ray through a screen point hit in the 3D scene.
    struct Pick {
        GameObject* object = nullptr;
        glm::vec3 point{0.0f};
    };
    using RayCast = std::function<std::optional<Pick>(glm::vec2 canvasPoint)>;

    void SetCanvas(UiCanvas* canvas) { canvas_ = canvas; }
    void SetRayCast(RayCast rayCast) { rayCast_ = std::move(rayCast); }
    // While off, gestures are not recognised (a name being typed); the interface still gets its events.
    void SetGesturesEnabled(bool on) { enabled_ = on; }
    bool GesturesEnabled() const { return enabled_; }

    void Push(const PointerEvent& e) { queue_.push_back(e); }
    // Delivers everything queued: interface events, then the gestures they make.
    void Dispatch();
    // Delivers one event at once (callers that keep their own queue, interleaved with keys).
    void Process(const PointerEvent& e) { Handle(e); }
    void ClearRecords() { records_.clear(); }

    // Tells listeners an object was tapped without a ray (scenarios tapping an object the camera cannot place).
    void DeliverObjectTap(const ObjectTapGesture& g);

    void AddListener(GestureListener* l);
    void RemoveListener(GestureListener* l);

    // Fingers on the screen now.
    std::vector<Touch> Touches() const;
    // Gestures recognised by the last Dispatch, in order (for checks and debugging).
    struct Record {
        std::string kind; // "tap", "object-tap", "flick", "drag", "pinch", "twist", "finger"
        glm::vec2 position{0.0f};
        GesturePhase phase = GesturePhase::BEGAN;
        float value = 0; // pinch scale, twist angle, flick duration
    };
    const std::vector<Record>& LastRecords() const { return records_; }

private:
    // One touch being followed, with what is needed to tell a tap, a drag and a flick apart.
    struct Finger {
        Touch touch;
        glm::vec2 last{0.0f};
        double lastTime = 0;
        glm::vec2 velocity{0.0f};
        bool dragging = false;
        bool moved = false; // travelled beyond the tap distance at some point
    };
    void Handle(const PointerEvent& e);
    void Down(const PointerEvent& e);
    void Move(const PointerEvent& e);
    void Up(const PointerEvent& e, bool cancelled);
    void Wheel(const PointerEvent& e);
    void StartTwoFinger();
    void UpdateTwoFinger(GesturePhase phase);
    bool OverUi(glm::vec2 p) const;
    template <class G, class F> void Emit(const G& g, F method);

    UiCanvas* canvas_ = nullptr;
    RayCast rayCast_;
    bool enabled_ = true;
    std::vector<PointerEvent> queue_;
    std::map<int, Finger> fingers_;
    std::vector<GestureListener*> listeners_;
    std::vector<Record> records_;
    // Two-finger state.
    bool twoFinger_ = false;
    float startDistance_ = 1, lastDistance_ = 1, startAngle_ = 0, lastAngle_ = 0;
    bool multiTouchSeen_ = false; // a second finger cancels taps and flicks until all fingers lift
    // Right-button twist.
    bool mouseTwist_ = false;
    glm::vec2 twistStart_{0.0f};
    float twistAngle_ = 0;
};

} // namespace engine
