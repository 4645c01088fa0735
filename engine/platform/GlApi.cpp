#include "engine/platform/GlApi.h"

#include "engine/core/Log.h"

#include <SDL.h>

#include <string>

namespace engine::gl {

#define TL_GL_DEFINE(type, name) type name = nullptr;
TL_GL_FUNCTIONS(TL_GL_DEFINE)
#undef TL_GL_DEFINE

bool LoadFunctions() {
    bool ok = true;
#define TL_GL_LOAD(type, name)                                      \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress(#name));    \
    if (!name && ok) {                                              \
        LogError(std::string("OpenGL function missing: ") + #name); \
        ok = false;                                                 \
    }
    TL_GL_FUNCTIONS(TL_GL_LOAD)
#undef TL_GL_LOAD
    return ok;
}

} // namespace engine::gl
