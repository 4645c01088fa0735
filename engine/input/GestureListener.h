#pragma once
#include "engine/input/Gestures.h"

namespace engine {

// Implemented by whatever reacts to gestures (cameras, the dragon's touch mover, the ball thrower);
// register it with the GestureRecognizer while enabled.
class GestureListener {
public:
    virtual ~GestureListener() = default;
    virtual void OnTap(const TapGesture&) {}
    virtual void OnObjectTap(const ObjectTapGesture&) {}
    virtual void OnFlick(const FlickGesture&) {}
    virtual void OnDrag(const DragGesture&) {}
    virtual void OnPinch(const PinchGesture&) {}
    virtual void OnTwist(const TwistGesture&) {}
    virtual void OnFinger(const FingerGesture&) {}
};

} // namespace engine
