// The renderer's GL entry points in the SDL window: OpenGL ES 3 (or GL 3.3 core) from SDL's loader.
#include "engine/platform/GlApi.h"

#include <SDL.h>

namespace engine::gl {

bool LoadFunctions() { return LoadFunctionsFrom(SDL_GL_GetProcAddress, "OpenGL"); }

} // namespace engine::gl
