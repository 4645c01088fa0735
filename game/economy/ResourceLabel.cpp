#include "game/economy/ResourceLabel.h"

#include "game/economy/BackpackContents.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

ResourceLabel::ResourceLabel(Resource r, float size) : Label("ResourceLabel", {}, size), resource(r) {
    SetText(BackpackContents::AmountText(ResourcesMemory::GetResource(resource)));
}

void ResourceLabel::Update(float) {
    const std::string text = BackpackContents::AmountText(ResourcesMemory::GetResource(resource));
    if (text != Text()) SetText(text);
}

} // namespace tolvane
