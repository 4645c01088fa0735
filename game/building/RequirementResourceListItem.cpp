#include "game/building/RequirementResourceListItem.h"

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

using engine::RectTransform;

std::string RequirementResourceListItem::Text(int32_t owned, int32_t price) {
    return Utils::FormatNumber(owned) + "<size=22> / <color=#30303099>" + Utils::FormatNumber(price) +
           "</color></size>";
}

void RequirementResourceListItem::BuildWidget(engine::Widget& list) {
    const std::string name = "requirement-" + std::string(ResourceName(resource));
    auto& row = list.Add<engine::Panel>(name);
    row.transform.sizeDelta = {170, 170};
    row.Card(engine::Color::FromRgb(UiTheme::WHITE).WithAlpha(0.6f), 30, engine::Color(0, 0, 0, 0));
    row.raycastTarget = false;
    resourceImage = &UiKit::Icon(row, name + "-icon", sprite, 90);
    resourceImage->transform = RectTransform::At({0.5f, 0}, {0, 14}, {90, 90});
    resourceImage->transform.pivot = {0.5f, 0};
    quantityLabel = &UiKit::Text(row, name + "-quantity", "", 40);
    quantityLabel->transform = RectTransform::StretchWidth(1.0f, -8, 56, 4, 4);
    quantityLabel->transform.pivot = {0.5f, 1};
}

void RequirementResourceListItem::Start() {
    if (quantityLabel) quantityLabel->SetText(Text(ResourcesMemory::GetResource(resource), price));
}

} // namespace tolvane
