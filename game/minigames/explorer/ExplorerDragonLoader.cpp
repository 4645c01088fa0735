/*
 * Loads the dragon, strips what would move it on its own, and hangs it under this object, so that
 * moving the object carries the dragon along. It then links the dragon's animator to the stick
 * input and, after a battle, restores the place. Without a dragon none of this happens, the place
 * included.
 */
#include "game/minigames/explorer/ExplorerDragonLoader.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/minigames/explorer/ThirdPersonInput.h"
#include "game/pet/AnimateRegular.h"
#include "game/pet/DragonController.h"
#include "game/pet/DragonMover.h"

namespace tolvane {

void ExplorerDragonLoader::Start() {
    engine::GameObject* made = LoadDragon();
    if (!made) return;
    // The home's own walkers and idles would fight the stick.
    if (auto* c = made->GetComponent<AnimateRegular>()) world().Destroy(c);
    if (auto* c = made->GetComponent<DragonMover>()) world().Destroy(c);
    if (auto* c = made->GetComponent<DragonController>()) world().Destroy(c);
    if (auto* c = made->GetComponent<engine::NavMeshAgent>()) world().Destroy(c);
    made->transform().SetParent(&transform(), false);
    // Set after the parent, since local values count from it: the dragon stands exactly on the
    // controlled object and faces its way.
    made->transform().SetLocalPosition(glm::vec3(0.0f));
    made->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    // The input sits on this object but the animator inside the loaded dragon, so the link can
    // only be made now.
    if (auto* input = GetComponent<ThirdPersonInput>())
        if (auto* a = made->GetComponentInChildren<engine::Animator>()) input->dragonAnimator = a->Weak(a);
    // Moves the controlled object, not the dragon, which would otherwise drift from it. In any
    // other state the object keeps the place it has in the scene.
    if (ExplorerMemory::LoadState() == ExplorerState::ARENA) transform().SetPosition(ExplorerMemory::GetLastPosition());
}

} // namespace tolvane
