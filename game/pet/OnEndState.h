#pragma once
#include "game/pet/LandingState.h"

namespace tolvane {

// Any effect that belongs to the end of a state: made at the animated object when the state is left.
class OnEndState : public LandingState {
public:
    using LandingState::LandingState;
};

} // namespace tolvane
