#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/core/AdditionalAction.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane {

// A paged tutorial: shows its pages one after another, each touch turning to the next, and goes away
// after the last. It opens by itself once per tutorial id; a help button opens it again at will.
class ExplanationHelper : public engine::Component {
public:
    static constexpr std::string_view MEMORY_ID = "Tutorial-XXX-mem-";

    AdditionalAction onStartAction;
    AdditionalAction onFinishAction;
    std::string tutorialId;
    bool alwaysVisible = false;
    // One template a page; each is made under this object while it shows.
    std::vector<std::string> tutorialPages;

    void Start() override;
    void OpenTutorialManually();
    // The page after the one shown (the end after the last).
    void NextPage();

    int32_t currentPageNr() const { return currentPageNr_; }
    engine::GameObject* currentPage() const { return currentPage_.get(); }
    static bool WasSeen(std::string_view tutorialId);

private:
    void Open();
    void ShowPage(int32_t page);
    engine::WeakRef<engine::GameObject> currentPage_;
    int32_t currentPageNr_ = 0;
    bool opened_ = false;
};

} // namespace tolvane
