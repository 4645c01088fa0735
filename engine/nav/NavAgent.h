#pragma once
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPathfinder.h"

#include <glm/vec3.hpp>

namespace engine {

// Something that walks the navigation grid to a destination: plans, follows, brakes and turns on game time.
class NavAgent {
public:
    // The pathfinder (and its grid) must outlive the agent; agents of one scene share it.
    explicit NavAgent(NavPathfinder* pathfinder);

    // Plans at once; returns false (keeping no path) when no path can be found at all.
    bool SetDestination(glm::vec3 destination);
    glm::vec3 Destination() const { return destination_; }
    bool HasPath() const { return hasPath_; }
    bool PathPending() const { return false; } // planning is synchronous
    NavPathStatus PathStatus() const { return path_.status; }
    const NavPath& Path() const { return path_; }
    // Distance left along the path; 0 without a path.
    float RemainingDistance() const;

    // Moves along the path by dt seconds of game time.
    void Update(float dt);
    // Jumps to a point (the nearest walkable one) and forgets the path.
    bool Warp(glm::vec3 position);
    // Halts and forgets the path.
    void Stop();
    void ResetPath();
    void SetStopped(bool stopped) { stopped_ = stopped; }
    bool IsStopped() const { return stopped_; }

    glm::vec3 Position() const { return position_; }
    void SetPosition(glm::vec3 p) { position_ = p; } // a move made by someone else (no replanning)
    glm::vec3 Velocity() const { return velocity_; }
    // Heading about the up axis in radians; forward is (sin yaw, 0, cos yaw).
    float Yaw() const { return yaw_; }
    void SetYaw(float yaw) { yaw_ = yaw; }
    glm::vec3 Forward() const;

    float speed = 3.5f; // units per second
    float acceleration = 8.0f; // units per second squared
    float angularSpeed = 120.0f; // degrees per second
    float stoppingDistance = 0.0f;
    bool autoBraking = true;
    bool updateRotation = true;

private:
    NavPathfinder* pathfinder_;
    NavPath path_;
    NavPath planned_; // where a new plan is made, so that planning reuses memory
    size_t nextCorner_ = 1;
    bool hasPath_ = false;
    bool stopped_ = false;
    glm::vec3 destination_{0.0f};
    glm::vec3 position_{0.0f};
    glm::vec3 velocity_{0.0f};
    float yaw_ = 0.0f;
};

} // namespace engine
