#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace engine {

namespace {
// The scenes are laid out with +X right, +Y up and +Z forward, and a camera looks along its +Z.
// The view mirrors z so that GL's clip space (looking down -z) sees the same picture.
glm::mat4 ViewFromRigid(const glm::mat4& rigid) {
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(rigid);
}
} // namespace

void Camera::LookAt(const glm::vec3& eye, const glm::vec3& target, const glm::vec3& up) {
    glm::vec3 dir = target - eye;
    if (glm::length(dir) < 1e-9f) dir = forward_;
    dir = glm::normalize(dir);
    glm::vec3 upAxis = glm::length(up) > 1e-9f ? glm::normalize(up) : glm::vec3(0, 1, 0);
    // Looking straight up or down: pick another up so the view stays defined.
    if (std::fabs(glm::dot(dir, upAxis)) > 0.9999f) upAxis = glm::vec3(0, 0, 1);
    const glm::vec3 right = glm::normalize(glm::cross(upAxis, dir));
    const glm::vec3 camUp = glm::cross(dir, right);
    glm::mat4 rigid(1.0f);
    rigid[0] = glm::vec4(right, 0.0f);
    rigid[1] = glm::vec4(camUp, 0.0f);
    rigid[2] = glm::vec4(dir, 0.0f);
    rigid[3] = glm::vec4(eye, 1.0f);
    position_ = eye;
    forward_ = dir;
    view_ = ViewFromRigid(rigid);
}

void Camera::SetWorldMatrix(const glm::mat4& cameraToWorld) {
    position_ = glm::vec3(cameraToWorld[3]);
    // Strip scale so a scaled parent does not distort the view.
    glm::mat4 rigid(1.0f);
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 axis(cameraToWorld[i]);
        const float len = glm::length(axis);
        rigid[i] = glm::vec4(len > 1e-12f ? axis / len : glm::vec3(i == 0, i == 1, i == 2), 0.0f);
    }
    rigid[3] = glm::vec4(position_, 1.0f);
    forward_ = glm::vec3(rigid[2]);
    view_ = ViewFromRigid(rigid);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    if (!(aspect > 0.0f)) aspect = 1.0f;
    if (projection == Projection::Orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect;
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    return glm::perspective(glm::radians(fieldOfViewDegrees), aspect, nearPlane, farPlane);
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen, const glm::vec2& viewport) const {
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1.0f;
    const glm::mat4 inv = glm::inverse(ViewProjection(aspect));
    const float nx = viewport.x > 0 ? 2.0f * screen.x / viewport.x - 1.0f : 0.0f;
    const float ny = viewport.y > 0 ? 1.0f - 2.0f * screen.y / viewport.y : 0.0f;
    glm::vec4 nearP = inv * glm::vec4(nx, ny, -1.0f, 1.0f);
    glm::vec4 farP = inv * glm::vec4(nx, ny, 1.0f, 1.0f);
    nearP /= nearP.w;
    farP /= farP.w;
    Ray ray;
    ray.origin = glm::vec3(nearP);
    ray.direction = glm::normalize(glm::vec3(farP - nearP));
    return ray;
}

std::optional<glm::vec2> Camera::WorldToScreenPoint(const glm::vec3& world, const glm::vec2& viewport) const {
    const float aspect = viewport.y > 0 ? viewport.x / viewport.y : 1.0f;
    const glm::vec4 clip = ViewProjection(aspect) * glm::vec4(world, 1.0f);
    if (clip.w <= 1e-6f) return std::nullopt;
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return glm::vec2((ndc.x + 1.0f) * 0.5f * viewport.x, (1.0f - ndc.y) * 0.5f * viewport.y);
}

} // namespace engine
