#pragma once
#include "engine/ui/Widget.h"
#include "game/economy/Resource.h"

#include <cstdint>
#include <string>

namespace engine {
class Label;
class Panel;
} // namespace engine

namespace tolvane {

// One reward of a list (an achievement's): the resource's icon and the plain amount.
class RewardListItem : public engine::Widget {
public:
    static constexpr float WIDTH = 200.0f;
    static constexpr float HEIGHT = 72.0f;

    RewardListItem(Resource resource, int32_t rewardQuantity, const std::string& sprite);

    Resource resource() const { return resource_; }
    int32_t rewardQuantity() const { return quantity_; }
    const engine::Label& quantityLabel() const { return *quantityLabel_; }

private:
    Resource resource_;
    int32_t quantity_;
    engine::Panel* resourceImage_ = nullptr;
    engine::Label* quantityLabel_ = nullptr;
};

} // namespace tolvane
