#pragma once
#include "game/pet/FlyingUpEffect.h"

namespace tolvane {

// Any effect that belongs to the start of a state: made at the animated object when the state is entered.
class OnStartState : public FlyingUpEffect {
public:
    using FlyingUpEffect::FlyingUpEffect;
};

} // namespace tolvane
