#pragma once
#include "engine/anim/StateMachineHook.h"

#include <string>

namespace tolvane {

// The dust puff when the dragon takes off: a particle template made at the animated object as the state starts.
class FlyingUpEffect : public engine::StateMachineHook {
public:
    explicit FlyingUpEffect(std::string effect) : particleEffect(std::move(effect)) {}
    std::string particleEffect;
    void OnStateEnter(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace tolvane
