#include "game/pet/DragonDreamingMist.h"

#include "engine/core/World.h"
#include "game/models/DragonModel.h"
#include "game/pet/DragonLookup.h"

namespace tolvane {

void DragonDreamingMist::Show() {
    if (made_.get() || dreamingMist.empty()) return;
    engine::Transform* head = DragonLookup::FindPart(transform(), DragonModel::HEAD);
    // Placed in the head's frame, so it rises from the head whatever pose the dragon is in.
    engine::GameObject* mist = world().Instantiate(dreamingMist, head ? head : &transform());
    if (!mist) return;
    mist->transform().SetLocalPosition(mistPosition);
    mist->transform().SetLocalScale(mistScale);
    made_ = mist->Weak();
}

void DragonDreamingMist::Hide() {
    if (engine::GameObject* mist = made_.get()) world().Destroy(mist);
    made_ = {};
}

} // namespace tolvane
