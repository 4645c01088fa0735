#pragma once
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Image.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderSettings.h"

#include <span>

namespace engine {

// Draws lit meshes into a picture on the CPU, shaded like the GPU's lit surfaces: portraits and
// thumbnails the interface shows as textures, made the same way in a window, headless and in tests.
// Textures and fog are left out (pictures are small and seen up close).
class SoftwareRasterizer {
public:
    struct Options {
        int width = 128;
        int height = 128;
        int supersample = 2; // samples per pixel side, for smooth edges
        RenderSettings lighting = RenderSettings::Day();
        Color background{0.0f, 0.0f, 0.0f, 0.0f}; // transparent by default
    };

    // The items seen from `camera` as a straight-alpha picture of options.width x options.height.
    // Opaque materials first, then transparent ones blended over them without hiding what lies behind.
    static Image Draw(std::span<const DrawItem> items, const Camera& camera, const Options& options);
};

} // namespace engine
