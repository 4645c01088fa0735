#pragma once
#include "engine/core/Component.h"
#include "game/core/AdditionalAction.h"
#include "game/core/RangeCondition.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace engine {
class BoxCollider;
}

namespace tolvane {

// Walks the dragon in a straight line to a point (the cauldron, the water, a ball), turning to face a
// look point, and runs an action when it gets there. Care actions and the ball game use it.
class DragonMover : public engine::Component {
public:
    static constexpr float WALK_SPEED = 6.0f; // units per second of game time
    static constexpr float FLY_PACE = 2.5f;
    static constexpr float ARRIVAL_RANGE = 0.25f; // collider to destination

    bool goToDestination = false;
    glm::vec3 destinationPoint{0.0f};
    glm::vec3 rotationPoint{0.0f};
    AdditionalAction action;
    RangeCondition rangeCondition;

    void SetDestination(const glm::vec3& destination, const glm::vec3& lookPoint, RangeCondition condition = {},
                        AdditionalAction onArrival = {});
    void SetDestinationPoint(const glm::vec3& destination, const glm::vec3& lookPoint, AdditionalAction onArrival = {});
    // Stops a pending walk without its arrival action (a new command or a mode change took over).
    void Cancel();
    bool IsNotInRange(const glm::vec3& destination) const;

    void Move();
    // A step at walking pace, or `pace` times it (flying after a ball).
    void moveForward(float pace = 1.0f);
    void rotateTowards(const glm::vec3& target);
    // The turn rate for a target at a horizontal distance: the closer, the faster.
    static float TurnSpeed(float distance);
    // The rotation `fraction` of the way from `current` to facing the target at the same height;
    // a target straight above or on the spot keeps the rotation.
    static glm::quat TurnTowards(const glm::quat& current, const glm::vec3& from, const glm::vec3& target,
                                 float fraction);

    void Update() override;

private:
    void Arrive();

    // The dragon's boxes, looked up afresh every frame of a walk into a buffer kept for its memory.
    mutable std::vector<engine::BoxCollider*> boxes_;
};

} // namespace tolvane
