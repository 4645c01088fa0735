#include "game/care/ApplyColors.h"

#include "engine/render/MeshRenderer.h"
#include "game/care/EggMemory.h"
#include "game/models/DragonRig.h"

namespace tolvane {

void ApplyColors::Start() {
    ScalesColor = EggMemory::getScalesColor();
    BellyColor = EggMemory::getPartsColor();
    Apply();
}

void ApplyColors::Apply() {
    // Each part's first three materials are its colour slots (see DragonMaterialSlot).
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto& m = r->materials();
        // Only the model's own parts carry the colour slots (its shadow and attachments do not).
        if (m.size() <= std::size_t(DragonMaterialSlot::EYES)) continue;
        m[std::size_t(DragonMaterialSlot::SCALES)].color = ScalesColor.WithAlpha(1.0f);
        m[std::size_t(DragonMaterialSlot::BELLY)].color = BellyColor.WithAlpha(1.0f);
        // The detail slot keeps its own vertex colours under a white tint.
        m[std::size_t(DragonMaterialSlot::DETAIL)].color = DefaultColor.WithAlpha(1.0f);
    }
}

} // namespace tolvane
