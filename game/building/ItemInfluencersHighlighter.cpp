/*
 * Fires the "Highlight" trigger on the animator of each listed object, skipping objects that are
 * gone or have no animator.
 */
#include "game/building/ItemInfluencersHighlighter.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace tolvane {

void ItemInfluencersHighlighter::HighlightInfluencers() {
    for (const auto& ref : itemInfluencers)
        if (engine::GameObject* o = ref.get())
            if (auto* animator = o->GetComponent<engine::Animator>()) animator->SetTrigger("Highlight");
}

} // namespace tolvane
