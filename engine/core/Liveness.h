#pragma once

namespace engine {

// A flag shared between an object and every weak reference to it: cleared the
// moment the object is destroyed, so callbacks and routines can tell it is gone.
struct Liveness {
    bool alive = true;
};

} // namespace engine
