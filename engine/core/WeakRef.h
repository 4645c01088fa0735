#pragma once
#include "engine/core/Liveness.h"

#include <memory>

namespace engine {

// A reference to a game object or component that turns into nullptr once its
// target is destroyed (from the moment Destroy is called). Keep one in every
// callback or routine that outlives the frame it was made in.
template <class T> class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* target, std::shared_ptr<const Liveness> life) : target_(target), life_(std::move(life)) {}

    T* get() const { return (target_ && life_ && life_->alive) ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }
    void reset() {
        target_ = nullptr;
        life_.reset();
    }

    // A reference to a base class of the same target.
    template <class U> operator WeakRef<U>() const { return WeakRef<U>(target_, life_); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const Liveness> life_;
};

} // namespace engine
