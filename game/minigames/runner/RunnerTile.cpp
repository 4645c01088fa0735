/*
 * Collects the obstacles and collectibles in a tile's object tree once, then passes the course's
 * collider and magnet switches on to them.
 */
#include "game/minigames/runner/RunnerTile.h"

#include "engine/core/GameObject.h"
#include "game/minigames/runner/RunnerCollectible.h"
#include "game/minigames/runner/RunnerObstacle.h"

namespace tolvane {

namespace {
// Depth first, the object itself before its children, with at most one T taken from each object.
template <class T> void Gather(engine::Transform& t, std::vector<T*>& out) {
    if (T* c = t.gameObject().GetComponent<T>()) out.push_back(c);
    for (engine::Transform* child : t.children()) Gather(*child, out);
}
} // namespace

void RunnerTile::Prepare(ObstacleTypeQueue& queue) {
    // A second pass would list the pieces again and switch each of them twice.
    if (prepared_) return;
    prepared_ = true;
    Gather(transform(), obstacles_);
    for (RunnerObstacle* o : obstacles_) o->Generate(queue);
    Gather(transform(), collectibles_);
    for (RunnerCollectible* c : collectibles_) c->CreateObject();
}

void RunnerTile::SetObstacles(bool on) {
    for (RunnerObstacle* o : obstacles_) on ? o->EnableCollider() : o->DisableCollider();
}

void RunnerTile::SetMagnet(bool on) {
    for (RunnerCollectible* c : collectibles_) on ? c->EnableMagnet() : c->DisableMagnet();
}

} // namespace tolvane
