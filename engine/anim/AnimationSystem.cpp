#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/WorldService.h"

#include <algorithm>

namespace engine {

AnimationSystem::AnimationSystem(World& world) {
    world.AddFrameHook(FramePhase::AfterUpdate, [this] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

AnimationSystem::~AnimationSystem() {
    for (Animator* a : animators_) a->system_ = nullptr;
}

AnimationSystem& AnimationSystem::Of(World& world) { return WorldService::Of<AnimationSystem>(world); }

void AnimationSystem::Add(Animator& a) {
    if (std::find(animators_.begin(), animators_.end(), &a) == animators_.end()) animators_.push_back(&a);
    a.system_ = this;
}

void AnimationSystem::Remove(Animator& a) {
    std::erase(animators_, &a);
    a.system_ = nullptr;
}

void AnimationSystem::Update(float scaledDt, float unscaledDt) {
    // Hooks and events may add or remove animators: walk a copy and skip the ones gone since.
    // The copy reuses the room of the last frame's (a nested update would make its own).
    std::vector<WeakRef<Animator>> list = std::move(walk_);
    list.clear();
    for (Animator* a : animators_) list.push_back(a->Weak(a));
    for (const WeakRef<Animator>& ref : list) {
        Animator* a = ref.get();
        if (!a || !a->isActiveAndEnabled() || !a->system_) continue;
        a->Evaluate(a->unscaledTime() ? unscaledDt : scaledDt);
    }
    list.clear();
    walk_ = std::move(list);
}

} // namespace engine
