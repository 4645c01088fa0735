#pragma once
#include <cstdint>

namespace engine {

// Names a texture known to the TextureRegistry; the renderer uploads it lazily. 0 is always plain white.
using TextureHandle = std::uint32_t;

// The built-in 1x1 white texture: untextured geometry draws with it.
inline constexpr TextureHandle kWhiteTexture = 0;

} // namespace engine
