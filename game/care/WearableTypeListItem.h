#pragma once
#include "engine/core/Component.h"
#include "game/care/WearableType.h"

#include <functional>
#include <string>

namespace engine {
class Panel;
}

namespace tolvane {

// One tab of the dresser: a body part's icon; a tap shows that part's items.
class WearableTypeListItem : public engine::Component {
public:
    std::string onTapClip = "click";
    engine::Panel* selectedBackground = nullptr;
    std::function<void(WearableType)> actionOnTap;
    WearableType wearableType = WearableType::HEAD_DECORATION;

    void UseType();
    void Select();
    void UnSelect();
};

} // namespace tolvane
