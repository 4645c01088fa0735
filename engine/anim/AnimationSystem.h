#pragma once
#include "engine/core/WeakRef.h"

#include <vector>

namespace engine {

class Animator;
class World;

// Advances every enabled animator of a world once a frame, after Update (WorldService).
class AnimationSystem {
public:
    explicit AnimationSystem(World& world);
    ~AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;
    static AnimationSystem& Of(World& world);

    void Add(Animator& a);
    void Remove(Animator& a);
    void Update(float scaledDt, float unscaledDt);

private:
    std::vector<Animator*> animators_;
    std::vector<WeakRef<Animator>> walk_; // the copy Update walks, kept for its room
};

} // namespace engine
