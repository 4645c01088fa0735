#include "game/pet/DragonDreamingMist.h"

#include "engine/core/World.h"
#include "game/models/DragonModel.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

void DragonDreamingMist::Show() {
    if (made_.get() || dreamingMist.empty()) return;
    engine::GameObject* mist = world().Instantiate(dreamingMist, &transform());
    if (!mist) return;
    mist->transform().SetLocalScale(mistScale);
    made_ = mist->Weak();
    LateUpdate();
}

void DragonDreamingMist::LateUpdate() {
    engine::GameObject* mist = made_.get();
    if (!mist) return;
    // Follows the head as it moves with the breathing and the pose, but never tilts with it.
    engine::Transform* head = DragonLookup::FindPart(transform(), DragonModel::HEAD);
    const glm::vec3 at = head ? transform().InverseTransformPoint(head->position()) : glm::vec3(0.0f);
    mist->transform().SetLocalPosition(at + mistPosition);
}

void DragonDreamingMist::Hide() {
    if (engine::GameObject* mist = made_.get()) world().Destroy(mist);
    made_ = {};
}

} // namespace tolvane
