#pragma once
#include "engine/core/Component.h"
#include "game/economy/Resource.h"

#include <map>
#include <optional>

namespace engine {
class World;
}

namespace tolvane {

class BackpackView;

// The backpack panel: the wallet, or (with withResources) a haul a run, a flight
// or a chest brought in.
class Backpack : public engine::Component {
public:
    static constexpr const char* TEMPLATE = "ui/backpack";

    std::optional<std::map<Resource, int32_t>> resources;
    bool withResources = false;

    // Opens a backpack showing the wallet.
    static Backpack* Open(engine::World& world);

    void ClosePanel();
    // A rewarded video offered on this panel has nothing to pay.
    void HandleAdReward();
    BackpackView* view() const { return view_; }

    void Start() override;

private:
    BackpackView* view_ = nullptr;
};

} // namespace tolvane
