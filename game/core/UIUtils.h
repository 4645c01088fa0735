#pragma once
#include "engine/render/Color.h"

#include <glm/vec3.hpp>

namespace tolvane {

// Shared vectors and the tints of enabled, disabled and warning controls.
class UIUtils {
public:
    static constexpr glm::vec3 VECTOR_ZERO{0.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 VECTOR_UP{0.0f, 1.0f, 0.0f};
    static constexpr glm::vec3 VECTOR_ONE{1.0f, 1.0f, 1.0f};

    static constexpr engine::Color regularColor = engine::Color::FromRgba(engine::PackRgba(255, 255, 255, 255));
    static constexpr engine::Color disabledColor = engine::Color::FromRgba(engine::PackRgba(180, 180, 180, 255));
    static constexpr engine::Color asDisabledColor = engine::Color::FromRgba(engine::PackRgba(120, 120, 120, 255));
    static constexpr engine::Color transparentRedColor = engine::Color::FromRgba(engine::PackRgba(255, 0, 0, 120));
    static constexpr engine::Color lightDarkColor = engine::Color::FromRgba(engine::PackRgba(50, 50, 50, 255));

    // A screen point from a touch position's components (z defaults to 0).
    static glm::vec3 GetUpdatedVector(const glm::vec3&, float x, float y, float z = 0.0f) { return {x, y, z}; }
};

} // namespace tolvane
