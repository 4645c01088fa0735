#include "game/scenes/home/HomeNavigation.h"

#include "engine/nav/NavGrid.h"
#include "engine/nav/NavMeshSurface.h"

namespace tolvane {

void HomeNavigation::Start() {
    auto* surface = GetComponent<engine::NavMeshSurface>();
    if (!surface || !blocked_) return;
    surface->Build();
    engine::NavGrid* grid = surface->grid();
    if (!grid) return;
    for (int z = 0; z < grid->Depth(); ++z)
        for (int x = 0; x < grid->Width(); ++x) {
            const glm::vec3 c = grid->CellCenter({x, z});
            if (blocked_(c.x, c.z)) grid->SetWalkable({x, z}, false);
        }
    grid->Finish();
}

} // namespace tolvane
