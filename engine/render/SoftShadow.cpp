/*
 * Makes a fake ground shadow from a flat square, a generated white picture whose alpha fades out
 * towards the rim, and a dark transparent material that carries that picture. Picture and model
 * are built on first use and then shared by later calls.
 */
#include "engine/render/SoftShadow.h"

#include "engine/render/Geometry.h"
#include "engine/render/TextureRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TextureHandle SoftShadow::Texture() {
    static TextureHandle handle = 0;
    TextureRegistry& reg = TextureRegistry::Instance();
    // A handle the registry has dropped, as after Clear(), leads to a new picture under a new
    // handle; materials made earlier still hold the old one.
    if (handle && reg.Find(handle)) return handle;
    constexpr int n = 64;
    Image img(n, n);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / (n * 0.5f) - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / (n * 0.5f) - 1.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float t = std::clamp(1.0f - r, 0.0f, 1.0f);
            // Smoothstep of the distance from the rim: halfway out, t = 0.5 gives alpha 127. In
            // the corners r passes 1, so t clamps to 0 and the square looks round.
            img.SetPixel(x, y, 0xFFFFFF00u | static_cast<std::uint32_t>(t * t * (3.0f - 2.0f * t) * 255.0f));
        }
    handle = reg.Add(std::move(img), TextureOptions{true, false, true});
    return handle;
}

std::shared_ptr<const Model> SoftShadow::DiscModel() {
    static const std::shared_ptr<const Model> model = [] {
        Mesh m = Geometry::Plane(1.0f, 1.0f);
        for (auto& v : m.Vertices()) v.position.y = 0.02f;
        return Model::FromMesh(std::move(m));
    }();
    return model;
}

Material SoftShadow::DiscMaterial(float darkness) {
    Material m = Material::Transparent(Color(0.12f, 0.1f, 0.2f, std::clamp(darkness, 0.0f, 1.0f)));
    m.texture = Texture();
    m.unlit = true;
    m.glossiness = 0.0f;
    return m;
}

} // namespace engine
