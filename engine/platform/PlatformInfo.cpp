#include <SDL.h>

namespace engine {

// Whether SDL's video subsystem can start on this machine (a display or an off-screen driver).
bool PlatformVideoAvailable() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

} // namespace engine
