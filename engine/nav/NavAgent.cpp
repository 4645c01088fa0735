/*
 * Walks an agent along the corners of a planned path, measuring distance on the ground plane. A
 * plan is made in a spare path and swapped in when it succeeds. Update then passes corners already
 * reached, chooses a wished velocity, brings the real one towards it, spends the step along the
 * legs and turns the heading last, so each stage relies on the one before. Without a path, or
 * while stopped, the agent glides to rest within its acceleration limit.
 */
#include "engine/nav/NavAgent.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kArrive = 1e-3f;

// Gives the short way round: from 3 to -3 radians the difference of -6 becomes about 0.28.
float WrapAngle(float a) {
    while (a > kPi) a -= 2.0f * kPi;
    while (a < -kPi) a += 2.0f * kPi;
    return a;
}
} // namespace

NavAgent::NavAgent(NavPathfinder* pathfinder) : pathfinder_(pathfinder) {}

glm::vec3 NavAgent::Forward() const { return {std::sin(yaw_), 0.0f, std::cos(yaw_)}; }

bool NavAgent::SetDestination(glm::vec3 destination) {
    destination_ = destination;
    if (!pathfinder_) return false;
    pathfinder_->FindPath(position_, destination, planned_);
    if (planned_.status == NavPathStatus::Invalid || planned_.corners.empty()) {
        // A failed plan also drops the old path but keeps the velocity, so the next updates slow
        // the agent instead of halting it at once.
        ResetPath();
        return false;
    }
    std::swap(path_, planned_); // both keep their memory for the next plan
    // Corner 0 is treated as the start of the walk, so the agent heads for corner 1 unless there
    // is only one.
    nextCorner_ = path_.corners.size() > 1 ? 1 : 0;
    hasPath_ = true;
    return true;
}

float NavAgent::RemainingDistance() const {
    if (!hasPath_ || path_.corners.empty()) return 0.0f;
    float d = 0.0f;
    glm::vec3 at = position_;
    for (size_t i = nextCorner_; i < path_.corners.size(); ++i) {
        glm::vec3 c = path_.corners[i];
        d += glm::length(glm::vec3(c.x - at.x, 0.0f, c.z - at.z));
        at = c;
    }
    return d;
}

void NavAgent::Update(float dt) {
    // Written as a negated test so that NaN is refused along with zero and negative times.
    if (!(dt > 0.0f)) return;
    const bool moving = hasPath_ && !stopped_;
    glm::vec3 desired(0.0f);
    if (moving) {
        // Corners already reached are behind us.
        while (nextCorner_ + 1 < path_.corners.size()) {
            const glm::vec3 c = path_.corners[nextCorner_];
            if (glm::length(glm::vec2(c.x - position_.x, c.z - position_.z)) > kArrive) break;
            ++nextCorner_;
        }
        const float remaining = RemainingDistance();
        if (remaining > std::max(stoppingDistance, kArrive)) {
            const glm::vec3 c = path_.corners[nextCorner_];
            glm::vec3 dir(c.x - position_.x, 0.0f, c.z - position_.z);
            const float len = glm::length(dir);
            if (len > 0.0f) dir /= len;
            float maxSpeed = std::max(0.0f, speed);
            // Only the last leg brakes. With speed 3.5 and acceleration 8 the cap takes hold about
            // 0.77 units before the stopping distance, as 3.5 squared / 16 is 0.77. The check
            // above keeps the root's argument positive.
            if (autoBraking && nextCorner_ + 1 == path_.corners.size()) {
                // Slow down so that the agent comes to rest at the stopping distance.
                maxSpeed = std::min(maxSpeed,
                                    std::sqrt(2.0f * std::max(acceleration, 0.01f) * (remaining - stoppingDistance)));
            }
            desired = dir * maxSpeed;
        }
    }
    // Change velocity towards the wish at most `acceleration` per second.
    const glm::vec3 dv = desired - velocity_;
    const float maxDv = std::max(acceleration, 0.0f) * dt;
    const float dvLen = glm::length(dv);
    // A wish within reach is taken exactly, so the velocity settles on it instead of swinging
    // around it.
    velocity_ = dvLen <= maxDv || dvLen == 0.0f ? desired : velocity_ + dv * (maxDv / dvLen);
    // When wishing to go, always head for the next corner (no drifting off the path).
    if (moving && glm::length(desired) > 0.0f) {
        const float s = glm::length(velocity_);
        velocity_ = glm::normalize(desired) * s;
    }

    glm::vec3 step = velocity_ * dt;
    if (moving) {
        // Never walk past the corner in one step; carry on along the next leg with what is left.
        float budget = glm::length(step);
        // With a budget of 5 and a corner 2 away, the agent lands on the corner and walks 3 along
        // the next leg. At the last corner the rest is dropped and the velocity cleared, so it
        // ends exactly there.
        while (budget > 0.0f && nextCorner_ < path_.corners.size()) {
            const glm::vec3 c = path_.corners[nextCorner_];
            const glm::vec2 to(c.x - position_.x, c.z - position_.z);
            const float d = glm::length(to);
            if (d > budget) {
                position_.x += to.x / d * budget;
                position_.z += to.y / d * budget;
                budget = 0.0f;
                break;
            }
            position_.x = c.x;
            position_.z = c.z;
            budget -= d;
            if (nextCorner_ + 1 < path_.corners.size()) {
                ++nextCorner_;
            } else {
                budget = 0.0f;
                velocity_ = glm::vec3(0.0f);
            }
        }
        if (nextCorner_ > 0 && nextCorner_ < path_.corners.size()) {
            // Height between the corners of the current leg.
            const glm::vec3 a = path_.corners[nextCorner_ - 1];
            const glm::vec3 b = path_.corners[nextCorner_];
            const float legLen = glm::length(glm::vec2(b.x - a.x, b.z - a.z));
            const float done = glm::length(glm::vec2(position_.x - a.x, position_.z - a.z));
            // Three quarters along a leg rising from 0 to 2 the height is 1.5. A leg without
            // ground length takes the far corner's height.
            position_.y = legLen > 0.0f ? a.y + (b.y - a.y) * std::min(1.0f, done / legLen) : b.y;
        }
    } else {
        position_ += step;
    }

    // Below this speed the direction means little, so the heading is left alone.
    if (updateRotation && glm::length(glm::vec2(velocity_.x, velocity_.z)) > 1e-4f) {
        const float want = std::atan2(velocity_.x, velocity_.z);
        const float diff = WrapAngle(want - yaw_);
        const float maxTurn = glm::radians(std::max(0.0f, angularSpeed)) * dt;
        yaw_ = WrapAngle(yaw_ + std::clamp(diff, -maxTurn, maxTurn));
    }
}

bool NavAgent::Warp(glm::vec3 position) {
    ResetPath();
    velocity_ = glm::vec3(0.0f);
    position_ = position;
    if (!pathfinder_) return true;
    const NavGrid& grid = pathfinder_->Grid();
    // The search may span the grid's longer side. If it finds nothing the result is false, yet the
    // agent has already moved to the given point and lost its path and velocity.
    const auto cell = grid.NearestWalkable(grid.CellAt(position.x, position.z), std::max(grid.Width(), grid.Depth()));
    if (!cell) return false;
    // A point in a walkable cell is kept exactly; otherwise the agent goes to the found cell's
    // centre.
    if (!grid.Walkable(grid.CellAt(position.x, position.z))) position_ = grid.CellCenter(*cell);
    position_.y = grid.HasTerrain() ? grid.HeightAt(position_.x, position_.z) : position.y;
    return true;
}

void NavAgent::Stop() {
    ResetPath();
    velocity_ = glm::vec3(0.0f);
}

void NavAgent::ResetPath() {
    hasPath_ = false;
    path_.corners.clear(); // keeps its memory
    path_.status = NavPathStatus::Invalid;
    nextCorner_ = 1;
}

} // namespace engine
