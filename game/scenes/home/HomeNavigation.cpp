/*
 * Start uses the surface on its own object and does nothing without one.
 */
#include "game/scenes/home/HomeNavigation.h"

#include "engine/nav/NavMeshSurface.h"

namespace tolvane {

void HomeNavigation::Start() {
    auto* surface = GetComponent<engine::NavMeshSurface>();
    if (surface && !surface->built()) surface->Build();
}

} // namespace tolvane
