#pragma once
#include "engine/render/Color.h"
#include "engine/render/TextureHandle.h"

#include <tuple>

namespace engine {

// How a surface looks: colour times vertex colour times texture, lit by the scene's sun and ambient light.
struct Material {
    Color color; // the dragon's three colour slots are material colours
    TextureHandle texture = kWhiteTexture;
    Color emissive{0.0f, 0.0f, 0.0f, 0.0f}; // added after lighting (glowing embers, gems, eyes)
    float glossiness = 0.25f; // strength of the soft highlight, 0 = matte
    bool transparent = false; // alpha-blended, drawn after opaque surfaces back to front
    bool unlit = false; // flat colour, no shading (UI-like props, sky decorations)
    bool doubleSided = false; // leaves, flags, thin planes
    bool fog = true; // whether the scene fog applies

    bool operator==(const Material&) const = default;

    // The state that splits the renderer's instanced calls (colour and transparency travel with each item).
    auto BatchKey() const {
        return std::make_tuple(texture, unlit, doubleSided, fog, glossiness, emissive.r, emissive.g, emissive.b,
                               emissive.a);
    }
    // Drawn blended, after the opaque surfaces.
    bool Blended() const { return transparent || color.a < 1.0f; }

    static Material Opaque(const Color& c) {
        Material m;
        m.color = c;
        return m;
    }
    static Material Transparent(const Color& c) {
        Material m;
        m.color = c;
        m.transparent = true;
        return m;
    }
};

} // namespace engine
