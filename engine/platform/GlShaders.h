#pragma once

namespace engine::glsl {

// Shader bodies written once in GLSL ES 3.00; the version line is added when compiling
// ("#version 300 es" on GLES, "#version 330 core" on desktop GL).
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kParticleVertex;
extern const char* const kParticleFragment;
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

} // namespace engine::glsl
