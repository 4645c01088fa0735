#pragma once
#include "engine/tween/TweenRunner.h"

#include <glm/vec3.hpp>

#include <vector>

namespace engine {

class Transform;
class World;

// The world's tween runner, advanced once a frame after Update, with moves of a transform's local position.
// A move ends quietly when its object is destroyed (WorldService).
class Tweens {
public:
    explicit Tweens(World& world);
    static Tweens& Of(World& world);

    TweenRunner& runner() { return runner_; }

    // Straight to `to` (an offset when settings.relative).
    TweenRunner::TweenId MoveLocal(Transform& transform, const glm::vec3& to, TweenSettings settings);
    // Along a smooth curve from where it is through the points (offsets when settings.relative).
    TweenRunner::TweenId MoveLocalPath(Transform& transform, std::vector<glm::vec3> points, TweenSettings settings);
    // Stops every move of the object, where it is (or at their ends with `complete`).
    int Stop(Transform& transform, bool complete = false);

private:
    TweenRunner runner_;
};

} // namespace engine
