/*
 * Runs the panel of a running construction: a countdown refreshed each second, with two ways to
 * finish early. Paying diamonds and earning a video reward both end in
 * ItemsToBuildManager::BuildNow, which removes the stored start time. The following UpdateTimer
 * then sees that no construction is running and destroys the panel. The built flag and level are
 * not touched here; the slot's own check completes the structure.
 */
#include "game/building/ItemUnderConstructionTimer.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/building/BuildableItemsUtil.h"
#include "game/building/BuildingUi.h"
#include "game/building/ItemsToBuildManager.h"
#include "game/care/CareSound.h"
#include "game/core/UIUtils.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourcesMemory.h"

namespace tolvane {

using engine::RectTransform;

void ItemUnderConstructionTimer::BuildUi() {
    // The button callbacks hold a weak reference and test it, so a press that arrives after the
    // panel is gone does nothing.
    auto self = Weak(this);
    auto& card = BuildingUi::Frame(gameObject(), "timer-panel", {860, 900}, [self] {
        if (self) self->Close();
    });
    timerTitleLabel = &BuildingUi::Line(card, "timer-title", "", 60, {0, 60}, {720, 100});
    auto& clock = UiKit::Icon(card, "timer-icon", "icon-hourglass", 150);
    clock.transform = RectTransform::At({0.5f, 0}, {0, 180}, {150, 150});
    clock.transform.pivot = {0.5f, 0};
    timerLabel = &BuildingUi::Line(card, "timer-label", "", 64, {0, 350}, {720, 90});
    buildWithDiamonds = &BuildingUi::Action(card, "build-with-diamonds", "", UiKit::BLUE, UiKit::BLUE_DARK, {0, 480},
                                            {620, 150}, [self] {
                                                if (self) self->BuildWithDiamonds();
                                            });
    // The gem, the x and the count laid over the button take the place of its own label.
    buildWithDiamonds->GetLabel().active = false;
    auto& gem = UiKit::Icon(*buildWithDiamonds, "diamonds-icon", "icon-diamond", 100);
    gem.transform = RectTransform::At({0.5f, 0.5f}, {-110, 0}, {100, 100});
    buildWithDiamondsImage = &gem;
    xSignCounter = &UiKit::Text(*buildWithDiamonds, "diamonds-x", "x", 56, UiTheme::WHITE);
    xSignCounter->transform = RectTransform::At({0.5f, 0.5f}, {-20, 0}, {60, 100});
    diamondsCounter = &UiKit::Text(*buildWithDiamonds, "diamonds-count", "1", 64, UiTheme::WHITE);
    diamondsCounter->transform = RectTransform::At({0.5f, 0.5f}, {80, 0}, {160, 100});
    buildWithVideo =
        &BuildingUi::Action(card, "build-with-video", Utils::Translate(TextKey("building/finishWithVideo")),
                            UiKit::ORANGE, UiKit::ORANGE_DARK, {0, 670}, {620, 150}, [self] {
                                if (self) self->BuildWithVideoAd();
                            });
    buildWithVideo->GetLabel().transform = RectTransform::Stretch(130, 8, 24, 8);
    auto& film = UiKit::Icon(*buildWithVideo, "video-icon", "ui-video", 90);
    film.transform = RectTransform::At({0, 0.5f}, {36, 0}, {90, 90});
    film.transform.pivot = {0, 0.5f};
    videoButton = buildWithVideo;
    videoIcon = &film;
}

// BuildUi comes first because the label pointers are null until then. The direct UpdateTimer fills
// in the time and price at once; otherwise the panel would show an empty time and a price of 1
// until the first tick.
void ItemUnderConstructionTimer::Start() {
    BuildUi();
    if (timerTitleLabel) timerTitleLabel->SetText(Utils::Translate(TextKey("timeToBuild")) + ":");
    InitAd();
    UpdateTimer();
    InvokeRepeating(
        "Timer.Update", [this] { UpdateTimer(); }, 1.0f, 1.0f);
}

void ItemUnderConstructionTimer::UpdateTimer() {
    const int64_t remaining = BuildableItemsUtil::GetTimeToBuild(requirements, itemId);
    if (timerLabel) timerLabel->SetText(Utils::FormatBuildableItemSecondsAsTime(remaining * 1000, 0));
    // The second test closes the panel right after BuildNow, which leaves no start time. This path
    // does not run onClose, unlike Close. The return keeps the price from being refreshed on a
    // panel that is being destroyed.
    if (remaining <= 0 || !ItemsToBuildManager::IsUnderConstruction(itemId)) {
        // Finished (by time, diamonds or a video): nothing left to pay for.
        world().Destroy(gameObject());
        return;
    }
    RefreshPrice(remaining);
}

// Runs on each tick because both sides can change: the price is derived from the time left, and
// the diamond balance may move while the panel is open.
void ItemUnderConstructionTimer::RefreshPrice(int64_t remaining) {
    const int32_t n = BuildableItemsUtil::GetDiamondsRequiredToInstantBuild(remaining);
    if (diamondsCounter) diamondsCounter->SetText(Utils::FormatNumber(n));
    // The price turns red while unaffordable and back to white as soon as the diamonds are there.
    const bool affordable = ResourcesMemory::CanAfford(Resource::DIAMONDS, n);
    const engine::Color text = affordable ? UIUtils::regularColor : redColor;
    if (diamondsCounter) diamondsCounter->style.color = text;
    if (xSignCounter) xSignCounter->style.color = text;
    // Only the tint changes. The button still takes presses, and BuildWithDiamonds answers an
    // unaffordable one with a sound.
    if (buildWithDiamonds) buildWithDiamonds->tint = affordable ? UIUtils::regularColor : UIUtils::asDisabledColor;
}

// Time and price are worked out again at the press, since the label may be up to a second old.
// Requiring a running construction means that a second press after a purchase cannot charge again.
// The refusal sound also covers a construction that has already ended, not just a lack of
// diamonds.
void ItemUnderConstructionTimer::BuildWithDiamonds() {
    const int64_t remaining = BuildableItemsUtil::GetTimeToBuild(requirements, itemId);
    const int32_t n = BuildableItemsUtil::GetDiamondsRequiredToInstantBuild(remaining);
    if (remaining > 0 && ItemsToBuildManager::IsUnderConstruction(itemId) &&
        ResourcesMemory::CanAfford(Resource::DIAMONDS, n)) {
        ResourcesMemory::Pay(Resource::DIAMONDS, n);
        ItemsToBuildManager::BuildNow(itemId);
        CareSound::Play(successfulBuyClip);
        UpdateTimer();
    } else {
        CareSound::Play(notEnoughCurrencyClip);
    }
}

// Nothing is finished here; that happens in HandleAdReward.
void ItemUnderConstructionTimer::BuildWithVideoAd() { WatchAd(); }

// Each panel accepts one reward. A reward that arrives after the construction has ended, for
// example because diamonds were paid meanwhile, changes nothing and leaves rewarded_ unset.
void ItemUnderConstructionTimer::HandleAdReward() {
    if (rewarded_ || !ItemsToBuildManager::IsUnderConstruction(itemId)) return;
    rewarded_ = true;
    ItemsToBuildManager::BuildNow(itemId);
    UpdateTimer();
}

// The callback runs before the destruction is requested, while the panel still exists.
void ItemUnderConstructionTimer::Close() {
    if (onClose) onClose();
    world().Destroy(gameObject());
}

} // namespace tolvane
