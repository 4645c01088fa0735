/*
 * Follows each finger by id and turns its presses, moves and releases into gestures for the
 * listeners, after the canvas has had the event. One finger makes a drag, tap or flick from its
 * start, travel and speed. A second finger ends a running drag and starts pinch and twist, and a
 * flag then blocks one-finger gestures until the last finger lifts. Right-button twists and the
 * wheel bypass the finger table. Gestures are also logged in the records, which Dispatch empties
 * before it starts.
 */
#include "engine/input/GestureRecognizer.h"

#include "engine/ui/UiCanvas.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace engine {

namespace {
constexpr float kRadToDeg = 57.29577951308232f;
// Makes crossing the half-turn seam read as a small turn: from 179 to -179 the raw difference is
// -358, which becomes 2.
float Wrap180(float deg) {
    while (deg > 180) deg -= 360;
    while (deg < -180) deg += 360;
    return deg;
}
} // namespace

// The list holds plain pointers, so a listener must be removed before it is destroyed. Null is
// ignored, and adding one twice does not deliver twice.
void GestureRecognizer::AddListener(GestureListener* l) {
    if (l && std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) listeners_.push_back(l);
}

void GestureRecognizer::RemoveListener(GestureListener* l) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), l), listeners_.end());
}

template <class G, class F> void GestureRecognizer::Emit(const G& g, F method) {
    // A copy: a listener may remove itself (or others) while being told.
    std::vector<GestureListener*> copy = listeners_;
    // Checking the live list again skips a listener removed earlier in this round; one added now
    // first hears the next gesture.
    for (GestureListener* l : copy)
        if (std::find(listeners_.begin(), listeners_.end(), l) != listeners_.end()) (l->*method)(g);
}

void GestureRecognizer::DeliverObjectTap(const ObjectTapGesture& g) {
    records_.push_back({"object-tap", g.position, GesturePhase::ENDED, 0});
    Emit(g, &GestureListener::OnObjectTap);
}

std::vector<Touch> GestureRecognizer::Touches() const {
    std::vector<Touch> out;
    for (const auto& [id, f] : fingers_) {
        Touch t = f.touch;
        t.position = f.last;
        out.push_back(t);
    }
    return out;
}

bool GestureRecognizer::OverUi(glm::vec2 p) const { return canvas_ && canvas_->IsOverUi(p); }

void GestureRecognizer::Dispatch() {
    records_.clear();
    std::vector<PointerEvent> events;
    // Swapped out first, so an event pushed by a listener during delivery waits for the next
    // Dispatch instead of changing the list being walked.
    events.swap(queue_);
    for (const PointerEvent& e : events) Handle(e);
}

void GestureRecognizer::Handle(const PointerEvent& e) {
    switch (e.type) {
    case PointerEvent::Type::DOWN: Down(e); break;
    case PointerEvent::Type::MOVE: Move(e); break;
    case PointerEvent::Type::UP: Up(e, false); break;
    // A cancel shares the release path so that a running drag, pinch or twist can still end, but
    // it makes no tap or flick.
    case PointerEvent::Type::CANCEL: Up(e, true); break;
    case PointerEvent::Type::WHEEL: Wheel(e); break;
    }
}

void GestureRecognizer::Down(const PointerEvent& e) {
    if (e.button == PointerEvent::Button::RIGHT) {
        if (!enabled_) return;
        mouseTwist_ = true;
        twistStart_ = e.position;
        twistAngle_ = 0;
        TwistGesture t{GesturePhase::BEGAN, e.position, 0, 0};
        records_.push_back({"twist", e.position, t.phase, 0});
        Emit(t, &GestureListener::OnTwist);
        return;
    }
    if (e.button == PointerEvent::Button::MIDDLE) return;
    // A press for an id still held closes the old touch as cancelled before its entry is
    // overwritten.
    if (fingers_.count(e.id)) Up(e, true);
    const bool overUi = OverUi(e.position);
    if (canvas_) canvas_->PointerDown(e.id, e.position);
    Finger f;
    f.touch = {e.id, e.position, e.position, e.time, overUi};
    f.last = e.position;
    f.lastTime = e.time;
    fingers_[e.id] = f;
    // The finger is stored even while gestures are off, so that its later moves and release are
    // found and reach the canvas.
    if (!enabled_) return;
    FingerGesture fg{e.id, e.position, true, overUi};
    records_.push_back({"finger", e.position, GesturePhase::BEGAN, 1});
    Emit(fg, &GestureListener::OnFinger);
    if (fingers_.size() >= 2) {
        multiTouchSeen_ = true;
        // A one-finger drag in progress gives way to the two-finger gesture.
        for (auto& [id, other] : fingers_) {
            if (other.dragging) {
                other.dragging = false;
                DragGesture d{GesturePhase::ENDED, other.last, other.touch.start, {0, 0}, other.touch.beganOverUi};
                records_.push_back({"drag", other.last, GesturePhase::ENDED, 0});
                Emit(d, &GestureListener::OnDrag);
            }
        }
        if (!twoFinger_) StartTwoFinger();
    }
}

void GestureRecognizer::Move(const PointerEvent& e) {
    if (mouseTwist_ && e.button == PointerEvent::Button::RIGHT) {
        // Only sideways travel from the press counts: 100 units to the right are 30 degrees.
        float angle = (e.position.x - twistStart_.x) * kTwistDegreesPerUnit;
        float delta = angle - twistAngle_;
        twistAngle_ = angle;
        if (delta != 0) {
            TwistGesture t{GesturePhase::MOVED, twistStart_, angle, delta};
            records_.push_back({"twist", e.position, t.phase, angle});
            Emit(t, &GestureListener::OnTwist);
        }
        return;
    }
    auto it = fingers_.find(e.id);
    if (it == fingers_.end()) return;
    Finger& f = it->second;
    if (canvas_) canvas_->PointerMove(e.id, e.position);
    const glm::vec2 delta = e.position - f.last;
    const double dt = e.time - f.lastTime;
    if (dt > 0) {
        glm::vec2 v = delta / float(dt);
        // Smoothing keeps one uneven event from deciding the release speed: starting at 0, two
        // moves at 1000 units per second give 600, then 840.
        f.velocity = f.velocity * 0.4f + v * 0.6f;
    }
    f.last = e.position;
    f.lastTime = e.time;
    if (glm::distance(e.position, f.touch.start) >= kTapTravel) f.moved = true;
    if (!enabled_) return;
    if (twoFinger_) {
        UpdateTwoFinger(GesturePhase::MOVED);
        return;
    }
    // The finger left over from a pinch is followed but starts no drag.
    if (multiTouchSeen_) return;
    if (!f.dragging && f.moved) {
        f.dragging = true;
        // The first delta reaches back to the press point, so the travel spent on telling a drag
        // from a tap is not lost.
        DragGesture d{GesturePhase::BEGAN, e.position, f.touch.start, e.position - f.touch.start, f.touch.beganOverUi};
        records_.push_back({"drag", e.position, GesturePhase::BEGAN, 0});
        Emit(d, &GestureListener::OnDrag);
    } else if (f.dragging && delta != glm::vec2(0.0f)) {
        DragGesture d{GesturePhase::MOVED, e.position, f.touch.start, delta, f.touch.beganOverUi};
        records_.push_back({"drag", e.position, GesturePhase::MOVED, 0});
        Emit(d, &GestureListener::OnDrag);
    }
}

void GestureRecognizer::Up(const PointerEvent& e, bool cancelled) {
    if (e.button == PointerEvent::Button::RIGHT) {
        if (!mouseTwist_) return;
        mouseTwist_ = false;
        TwistGesture t{GesturePhase::ENDED, twistStart_, twistAngle_, 0};
        records_.push_back({"twist", e.position, t.phase, twistAngle_});
        Emit(t, &GestureListener::OnTwist);
        return;
    }
    auto it = fingers_.find(e.id);
    if (it == fingers_.end()) return;
    // Copied before the erase, so that the finger count below and Touches, if a listener calls it,
    // no longer include this finger.
    Finger f = it->second;
    fingers_.erase(it);
    if (canvas_) canvas_->PointerUp(e.id, e.position);
    const double duration = e.time - f.touch.startTime;
    if (enabled_) {
        if (twoFinger_ && fingers_.size() < 2) {
            twoFinger_ = false;
            // The pair can no longer be measured, so the end repeats the last update's values. The
            // start distance is at least 1, which keeps the division defined.
            PinchGesture p{GesturePhase::ENDED, e.position, lastDistance_ / startDistance_, 1};
            records_.push_back({"pinch", e.position, GesturePhase::ENDED, p.scale});
            Emit(p, &GestureListener::OnPinch);
            TwistGesture t{GesturePhase::ENDED, e.position, Wrap180(lastAngle_ - startAngle_), 0};
            records_.push_back({"twist", e.position, GesturePhase::ENDED, t.angle});
            Emit(t, &GestureListener::OnTwist);
        }
        if (f.dragging) {
            DragGesture d{GesturePhase::ENDED, e.position, f.touch.start, e.position - f.last, f.touch.beganOverUi};
            records_.push_back({"drag", e.position, GesturePhase::ENDED, 0});
            Emit(d, &GestureListener::OnDrag);
        }
        if (!cancelled && !multiTouchSeen_) {
            const glm::vec2 travel = e.position - f.touch.start;
            const float dist = glm::length(travel);
            // A flick needs 60 units between press and release, plus a short time or a fast
            // finish: 100 units in 0.6 seconds count only if the smoothed speed is 600 or more. A
            // finger that wanders out and returns to its start is neither tap nor flick. The
            // minimum also keeps the direction's division away from zero.
            if (!f.moved && duration <= kTapTime) {
                TapGesture t{e.position, f.touch.beganOverUi};
                records_.push_back({"tap", e.position, GesturePhase::ENDED, float(duration)});
                Emit(t, &GestureListener::OnTap);
                if (!f.touch.beganOverUi && rayCast_) {
                    if (auto pick = rayCast_(e.position); pick && pick->object) {
                        ObjectTapGesture o{e.position, pick->object, pick->point};
                        records_.push_back({"object-tap", e.position, GesturePhase::ENDED, 0});
                        Emit(o, &GestureListener::OnObjectTap);
                    }
                }
            } else if (dist >= kFlickTravel && (duration <= kFlickTime || glm::length(f.velocity) >= kFlickSpeed)) {
                FlickGesture fl{f.touch.start, e.position, travel / dist, float(duration), f.touch.beganOverUi};
                records_.push_back({"flick", e.position, GesturePhase::ENDED, float(duration)});
                Emit(fl, &GestureListener::OnFlick);
            }
        }
        FingerGesture fg{e.id, e.position, false, f.touch.beganOverUi};
        records_.push_back({"finger", e.position, GesturePhase::ENDED, 0});
        Emit(fg, &GestureListener::OnFinger);
    }
    // Done even while gestures are off, so the next touch does not inherit the multi-touch block.
    if (fingers_.empty()) {
        multiTouchSeen_ = false;
        twoFinger_ = false;
    }
}

void GestureRecognizer::Wheel(const PointerEvent& e) {
    if (e.wheel == 0) return;
    // A scroll view under the mouse takes the wheel; elsewhere the wheel is a pinch.
    if (canvas_ && canvas_->IsOverUi(e.position)) {
        canvas_->Scroll(e.position, e.wheel);
        return;
    }
    if (!enabled_) return;
    // Steps multiply, so opposite turns cancel: two notches away give 1.21, and two back undo it.
    const float delta = std::pow(kWheelPinchStep, e.wheel);
    PinchGesture p{GesturePhase::BEGAN, e.position, 1, 1};
    records_.push_back({"pinch", e.position, GesturePhase::BEGAN, 1});
    Emit(p, &GestureListener::OnPinch);
    p = {GesturePhase::MOVED, e.position, delta, delta};
    records_.push_back({"pinch", e.position, GesturePhase::MOVED, delta});
    Emit(p, &GestureListener::OnPinch);
    // The wheel has no release, so one event sends a whole pinch. The end has a deltaScale of 1,
    // so a listener multiplying deltas does not zoom twice.
    p = {GesturePhase::ENDED, e.position, delta, 1};
    records_.push_back({"pinch", e.position, GesturePhase::ENDED, delta});
    Emit(p, &GestureListener::OnPinch);
}

void GestureRecognizer::StartTwoFinger() {
    auto a = fingers_.begin(), b = std::next(a);
    glm::vec2 d = b->second.last - a->second.last;
    // Kept at 1 or more because later distances are divided by it; two fingers on one point would
    // otherwise divide by zero.
    startDistance_ = lastDistance_ = std::max(1.0f, glm::length(d));
    startAngle_ = lastAngle_ = std::atan2(d.y, d.x) * kRadToDeg;
    twoFinger_ = true;
    glm::vec2 c = (a->second.last + b->second.last) * 0.5f;
    PinchGesture p{GesturePhase::BEGAN, c, 1, 1};
    records_.push_back({"pinch", c, GesturePhase::BEGAN, 1});
    Emit(p, &GestureListener::OnPinch);
    TwistGesture t{GesturePhase::BEGAN, c, 0, 0};
    records_.push_back({"twist", c, GesturePhase::BEGAN, 0});
    Emit(t, &GestureListener::OnTwist);
}

void GestureRecognizer::UpdateTwoFinger(GesturePhase phase) {
    if (fingers_.size() < 2) return;
    auto a = fingers_.begin(), b = std::next(a);
    glm::vec2 d = b->second.last - a->second.last;
    glm::vec2 c = (a->second.last + b->second.last) * 0.5f;
    float dist = std::max(1.0f, glm::length(d));
    float angle = std::atan2(d.y, d.x) * kRadToDeg;
    if (dist != lastDistance_) {
        // Must be built before lastDistance_ is overwritten. With a start of 100, a last distance
        // of 150 and now 300, scale is 3 and deltaScale is 2.
        PinchGesture p{phase, c, dist / startDistance_, dist / lastDistance_};
        lastDistance_ = dist;
        records_.push_back({"pinch", c, phase, p.scale});
        Emit(p, &GestureListener::OnPinch);
    }
    float deltaAngle = Wrap180(angle - lastAngle_);
    if (deltaAngle != 0) {
        lastAngle_ = angle;
        // The total is wrapped as well: after a turn of 190 degrees it reads -170, while the
        // deltas still add up to 190.
        TwistGesture t{phase, c, Wrap180(angle - startAngle_), deltaAngle};
        records_.push_back({"twist", c, phase, t.angle});
        Emit(t, &GestureListener::OnTwist);
    }
}

} // namespace engine
