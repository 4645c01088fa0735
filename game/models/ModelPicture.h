#pragma once
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

#include <glm/vec3.hpp>

namespace tolvane {

// A model drawn on the CPU into a picture for the interface, seen from one side in an orthographic
// view centred on its outline, so it looks the same in a window, headless and in tests.
class ModelPicture {
public:
    // `toEye` points from the model to the viewer. With halfHeight 0 the outline fills the picture;
    // otherwise the view is that many units above and below the centre (a fixed scale).
    // Half the larger side of the model's outline seen from `toEye` (what Draw frames with halfHeight 0).
    static float FitHalfSize(const engine::RenderFrame& frame, const glm::vec3& toEye);
    static engine::Image Draw(const engine::RenderFrame& frame, const glm::vec3& toEye, int size,
                              float halfHeight = 0.0f);
};

} // namespace tolvane
