#pragma once
#include "engine/render/Bounds.h"

#include <glm/glm.hpp>

#include <optional>

namespace engine {

// A viewpoint with a perspective or orthographic lens; turns screen taps into world rays and back.
// World axes: +X right, +Y up, +Z forward (the camera looks along its own +Z).
class Camera {
public:
    enum class Projection { Perspective, Orthographic };

    Projection projection = Projection::Perspective;
    float fieldOfViewDegrees = 50.0f; // vertical, perspective
    float orthographicSize = 5.0f; // half the visible height, orthographic
    float nearPlane = 0.3f;
    float farPlane = 500.0f;

    // Places the camera at `eye` looking at `target`.
    void LookAt(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up = glm::vec3(0, 1, 0));
    // Places the camera from a local-to-world matrix (a camera object's transform; it looks along its +z).
    void SetWorldMatrix(const glm::mat4& cameraToWorld);

    glm::vec3 Position() const { return position_; }
    glm::vec3 Forward() const { return forward_; }
    const glm::mat4& View() const { return view_; }
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection(float aspect) const { return ProjectionMatrix(aspect) * view_; }

    // The world ray through a screen point (pixels, origin top-left) of a viewport width x height.
    Ray ScreenPointToRay(const glm::vec2& screen, const glm::vec2& viewport) const;
    // The screen point (pixels, origin top-left) of a world point, or nothing when it lies behind the camera.
    std::optional<glm::vec2> WorldToScreenPoint(const glm::vec3& world, const glm::vec2& viewport) const;

private:
    glm::vec3 position_{0.0f, 0.0f, -10.0f};
    glm::vec3 forward_{0.0f, 0.0f, 1.0f};
    glm::mat4 view_{glm::mat4(1.0f, 0, 0, 0, 0, 1.0f, 0, 0, 0, 0, -1.0f, 0, 0, 0, -10.0f, 1.0f)};
};

} // namespace engine
