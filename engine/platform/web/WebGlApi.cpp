// The renderer's GL entry points in the browser: WebGL 2 through Emscripten's GLES 3 layer.
#include "engine/platform/GlApi.h"

#include <emscripten/html5_webgl.h>

namespace engine::gl {

bool LoadFunctions() { return LoadFunctionsFrom(emscripten_webgl_get_proc_address, "WebGL"); }

} // namespace engine::gl
