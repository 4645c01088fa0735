#pragma once
#include "game/minigames/runner/Movement.h"

#include <glm/vec2.hpp>

#include <optional>

namespace tolvane {

// Turns the first finger's press and release into a movement of the runner. Points are in
// canvas units with y growing downwards, as the pointer events come.
class SwipeClassifier {
public:
    static constexpr float FLING_TOLERANCE = 60.0f;

    // A swipe from `start` to `end`: the longer axis wins, equal lengths count as vertical,
    // and a swipe shorter than the tolerance both ways is no movement.
    static Movement Classify(glm::vec2 start, glm::vec2 end);

    // The first finger going down (later fingers are ignored while it is held).
    void Press(int finger, glm::vec2 at);
    // A finger lifting: the movement of the first finger's swipe, Nothing for any other finger.
    Movement Release(int finger, glm::vec2 at);
    bool Held() const { return finger_.has_value(); }

private:
    std::optional<int> finger_;
    glm::vec2 fingerStart_{0.0f};
};

} // namespace tolvane
