#pragma once
#include <glm/vec3.hpp>

namespace tolvane {

// What the ball game (on the object tagged "FetchingBallGame") tells the dragon's record: where the
// dragon stood when the game began, so a game never moves its home spot.
class FetchPositionSource {
public:
    virtual ~FetchPositionSource() = default;
    virtual glm::vec3 DragonStartPosition() const = 0;
};

} // namespace tolvane
