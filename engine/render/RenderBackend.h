#pragma once
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"

#include <optional>

namespace engine {

// What draws a RenderFrame: the GL renderer of the platform layer. Engine code only sees this interface.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    // Draws the frame into the current target of width x height pixels.
    virtual void Draw(const RenderFrame& frame, int width, int height) = 0;
    // The pixels of the last drawn frame (top row first), or nothing when they cannot be read.
    virtual std::optional<Image> ReadPixels() = 0;
};

} // namespace engine
