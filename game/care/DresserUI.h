#pragma once
#include "game/care/WearableType.h"
#include "game/pet/GameplayBasePanel.h"

#include <string>
#include <vector>

namespace engine {
class Widget;
} // namespace engine

namespace tolvane {

class WearableListItem;
class WearableTypeListItem;

// The dresser's interface over the dragon: a tab per body part and a diamonds video tab, the
// part's items as cards in the order the trainer unlocks them, and the wallet. Opening it starts
// the visit with the worn items tried on; leaving it (its home button or the back key) returns home.
class DresserUI : public GameplayBasePanel {
public:
    static constexpr float INIT_DELAY = 0.25f;

    // A body part's tab: its type and the icon it shows.
    struct WearableTypeDescription {
        WearableType type;
        std::string iconPathName;
    };
    std::vector<WearableTypeDescription> descriptions;

    void Start() override;
    // Shows the panel, builds the tabs, and starts the visit: the worn items are tried on.
    void Init();
    void ChangeList(WearableType type);
    void OnClosePanel();
    // A watched video: 3 diamonds through the granter.
    void HandleAdReward() override;

    WearableType shownType() const { return shownType_; }
    const std::vector<WearableListItem*>& items() const { return items_; }

private:
    void Build();
    void BuildTypeList();
    engine::Widget* root_ = nullptr;
    engine::Widget* typesListContent_ = nullptr;
    engine::Widget* werableItemsListContent_ = nullptr;
    std::vector<WearableTypeListItem*> typeItems_;
    std::vector<WearableListItem*> items_;
    WearableType shownType_ = WearableType::HEAD_DECORATION;
};

} // namespace tolvane
