/*
 * Runs a tutorial from its first page to its end through ShowPage, which treats a page number
 * outside the list as the end. Start either opens it or destroys the object when it was already
 * seen. OpenTutorialManually may come before Start, and the opened flag then keeps Start from
 * opening it twice.
 */
#include "game/minigames/explorer/ExplanationHelper.h"

#include "engine/core/World.h"
#include "game/core/TLMemory.h"

namespace tolvane {

namespace {
std::string Key(std::string_view tutorialId) {
    return std::string(ExplanationHelper::MEMORY_ID) + std::string(tutorialId);
}
} // namespace

bool ExplanationHelper::WasSeen(std::string_view tutorialId) { return TLMemory::getBool(Key(tutorialId)); }

void ExplanationHelper::Start() {
    // Opened by hand before its first frame: already showing.
    if (opened_) return;
    if (!WasSeen(tutorialId) || alwaysVisible)
        Open();
    else
        world().Destroy(gameObject());
}

void ExplanationHelper::OpenTutorialManually() {
    alwaysVisible = true;
    Open();
}

void ExplanationHelper::Open() {
    opened_ = true;
    if (onStartAction) onStartAction();
    ShowPage(0);
}

void ExplanationHelper::NextPage() {
    // Touches before the opening or after the object's destruction are ignored, so the finish
    // action is not run again by a late one.
    if (opened_ && !gameObject().destroyed()) ShowPage(currentPageNr_ + 1);
}

void ExplanationHelper::ShowPage(int32_t page) {
    if (engine::GameObject* old = currentPage_.get()) world().Destroy(old);
    currentPage_ = {};
    currentPageNr_ = page;
    // With three pages, page 3 is the end; an empty list ends at once on page 0.
    if (page < 0 || std::size_t(page) >= tutorialPages.size()) {
        // Marked as seen only here, so a tutorial destroyed halfway does not count as seen.
        TLMemory::setBool(Key(tutorialId), true);
        if (onFinishAction) onFinishAction();
        world().Destroy(gameObject());
        return;
    }
    if (engine::GameObject* made = world().Instantiate(tutorialPages[std::size_t(page)], &transform()))
        currentPage_ = made->Weak();
}

} // namespace tolvane
