#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

// The solid a collider stands for, in its object's local space. Mesh bounds are a box around a model.
struct PhysicsShape {
    enum class Type { Box, Sphere, Capsule, MeshBounds };
    Type type = Type::Box;
    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f}; // box and mesh bounds: full edge lengths
    float radius = 0.5f; // sphere and capsule
    float height = 2.0f; // capsule: end to end, caps included
    int direction = 1; // capsule axis: 0 = x, 1 = y, 2 = z

    bool operator==(const PhysicsShape&) const = default;

    static PhysicsShape Box(glm::vec3 size, glm::vec3 center = glm::vec3(0.0f)) {
        PhysicsShape s;
        s.type = Type::Box;
        s.size = size;
        s.center = center;
        return s;
    }
    static PhysicsShape Sphere(float radius, glm::vec3 center = glm::vec3(0.0f)) {
        PhysicsShape s;
        s.type = Type::Sphere;
        s.radius = radius;
        s.center = center;
        return s;
    }
    static PhysicsShape Capsule(float radius, float height, int direction = 1, glm::vec3 center = glm::vec3(0.0f)) {
        PhysicsShape s;
        s.type = Type::Capsule;
        s.radius = radius;
        s.height = height;
        s.direction = direction;
        s.center = center;
        return s;
    }
};

// Where a collider's object stands in the world.
struct PhysicsPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    bool operator==(const PhysicsPose&) const = default;
};

} // namespace engine
