#pragma once
#include "engine/anim/StateMachineHook.h"

#include <string>

namespace tolvane {

// The dust of a landing: a particle template made at the animated object when the landing state is left.
class LandingState : public engine::StateMachineHook {
public:
    explicit LandingState(std::string effect) : landingFx(std::move(effect)) {}
    std::string landingFx;
    void OnStateExit(engine::AnimatorRuntime& animator, const engine::AnimatorStateInfo& state) override;
};

} // namespace tolvane
