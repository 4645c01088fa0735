/*
 * Brings a dragon that touches the water back to a fixed place, moving the object that carries it
 * rather than the dragon itself.
 */
#include "game/minigames/explorer/ExplorerWater.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/core/FeedbackSound.h"
#include "game/pet/DragonLookup.h"
#include "game/pet/TerrainHeight.h"

namespace tolvane {

void ExplorerWater::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* dragon = DragonLookup::DragonOf(other.gameObject());
    if (!dragon) return;
    // The controlled object carries the dragon; it is what goes back.
    engine::Transform* carrier = &dragon->transform();
    while (carrier->parent() && carrier->gameObject().name() != "DragonController") carrier = carrier->parent();
    // The climb also ends at the topmost parent; a dragon with no such carrier above it stays
    // where it is.
    if (carrier->gameObject().name() != "DragonController") return;
    if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play(splashClip);
    glm::vec3 back = position;
    // The fixed height of 26 counts only in a world without terrain.
    if (TerrainHeight* ground = TerrainHeight::Find(world())) back.y = ground->HeightAt(back.x, back.z);
    carrier->SetPosition(back);
}

} // namespace tolvane
