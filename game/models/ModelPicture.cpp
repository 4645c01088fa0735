/*
 * Frames a model for an orthographic picture and draws it in software. Measure projects every
 * vertex onto the view's two axes to get the outline; FitHalfSize and Draw both use it, so they
 * agree on the size. Draw then aims the camera at the outline's middle.
 */
#include "game/models/ModelPicture.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SoftwareRasterizer.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <limits>

namespace tolvane {

namespace {

// The outline's corners seen from toEye, in the view's right and up directions.
struct Outline {
    glm::vec3 right, up;
    glm::vec2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    glm::vec3 centre{0.0f};
    std::size_t count = 0;
};

// Expects a unit toEye that is not straight up or down, where the cross product would vanish. With
// no vertices, count stays 0 and lo and hi keep their inverted limits, so callers must test count
// first.
Outline Measure(const engine::RenderFrame& frame, const glm::vec3& toEye) {
    Outline o;
    o.right = glm::normalize(glm::cross(glm::vec3(0, 1, 0), -toEye));
    o.up = glm::cross(-toEye, o.right);
    for (const engine::DrawItem& item : frame.items)
        for (const engine::MeshVertex& v : item.mesh->Vertices()) {
            const glm::vec3 p = glm::vec3(item.model * glm::vec4(v.position, 1.0f));
            const glm::vec2 q(glm::dot(p, o.right), glm::dot(p, o.up));
            o.lo = glm::min(o.lo, q);
            o.hi = glm::max(o.hi, q);
            o.centre += p;
            ++o.count;
        }
    if (o.count) o.centre /= float(o.count);
    return o;
}

} // namespace

float ModelPicture::FitHalfSize(const engine::RenderFrame& frame, const glm::vec3& toEye) {
    const Outline o = Measure(frame, glm::normalize(toEye));
    // An outline 2 wide and 3 high gives 3 * 0.5 * 1.06 = 1.59, the 6% being a margin.
    return o.count ? std::max(o.hi.x - o.lo.x, o.hi.y - o.lo.y) * 0.5f * 1.06f : 1.0f;
}

engine::Image ModelPicture::Draw(const engine::RenderFrame& frame, const glm::vec3& toEyeIn, int size,
                                 float halfHeight) {
    engine::Camera camera;
    camera.projection = engine::Camera::Projection::Orthographic;
    const glm::vec3 toEye = glm::normalize(toEyeIn);
    const Outline o = Measure(frame, toEye);
    if (o.count == 0) return engine::Image(size, size);
    const glm::vec3 &right = o.right, &up = o.up, &centre = o.centre;
    const glm::vec2 &lo = o.lo, &hi = o.hi;
    // Centre the camera on the middle of the outline, not of the vertices.
    const glm::vec2 mid = (lo + hi) * 0.5f;
    // Moves the vertices' average only sideways and up, keeping its depth.
    const glm::vec3 target = centre + right * (mid.x - glm::dot(centre, right)) + up * (mid.y - glm::dot(centre, up));
    camera.orthographicSize = halfHeight > 0.0f ? halfHeight : std::max(hi.x - lo.x, hi.y - lo.y) * 0.5f * 1.06f;
    camera.nearPlane = 0.1f;
    camera.farPlane = 100.0f;
    // An orthographic view does not scale with distance; 30 units just keep the model between the
    // near and far planes.
    camera.LookAt(target + toEye * 30.0f, target);

    engine::SoftwareRasterizer::Options options;
    options.width = size;
    options.height = size;
    options.supersample = 2;
    options.lighting = engine::RenderSettings::Day();
    return engine::SoftwareRasterizer::Draw(frame.items, camera, options);
}

} // namespace tolvane
