/*
 * Writes a wallet amount as label text when built, then compares the wallet with shown_ each frame
 * and formats again only on a difference.
 */
#include "game/economy/ResourceLabel.h"

#include "game/economy/BackpackContents.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

ResourceLabel::ResourceLabel(Resource r, float size, Format format)
    : Label("ResourceLabel", {}, size), resource(r), format_(std::move(format)) {
    if (!format_) format_ = [](int32_t amount) { return BackpackContents::AmountText(amount); };
    // Read here so the text is right before the first Update.
    shown_ = ResourcesMemory::GetResource(resource);
    SetText(format_(shown_));
}

void ResourceLabel::Update(float) {
    const int32_t amount = ResourcesMemory::GetResource(resource);
    if (amount == shown_) return;
    shown_ = amount;
    SetText(format_(amount));
}

} // namespace tolvane
