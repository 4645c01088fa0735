#pragma once
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class AnimatorRuntime;

// Code attached to one state of an animator: effects that start when the state is entered or left.
// The animator passed in knows the object it animates (AnimatorRuntime::Owner()).
class StateMachineHook {
public:
    virtual ~StateMachineHook() = default;
    virtual void OnStateEnter(AnimatorRuntime& animator, const AnimatorStateInfo& state) {}
    virtual void OnStateExit(AnimatorRuntime& animator, const AnimatorStateInfo& state) {}
};

} // namespace engine
