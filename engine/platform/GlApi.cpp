/*
 * Defines the OpenGL function pointers, null at start, and fills them by name through a lookup the
 * platform supplies.
 */
#include "engine/platform/GlApi.h"

#include "engine/core/Log.h"

#include <string>

namespace engine::gl {

#define TL_GL_DEFINE(type, name) type name = nullptr;
TL_GL_FUNCTIONS(TL_GL_DEFINE)
#undef TL_GL_DEFINE

bool LoadFunctionsFrom(ProcAddress lookup, const char* api) {
    // Turning false silences later log lines, but the remaining names are still looked up.
    bool ok = true;
#define TL_GL_LOAD(type, name)                                      \
    name = reinterpret_cast<type>(lookup(#name));                   \
    if (!name && ok) {                                              \
        LogError(std::string(api) + " function missing: " + #name); \
        ok = false;                                                 \
    }
    TL_GL_FUNCTIONS(TL_GL_LOAD)
#undef TL_GL_LOAD
    return ok;
}

} // namespace engine::gl
