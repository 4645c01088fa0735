/*
 * Builds the shop's list once in Start and afterwards keeps it in step with the coin balance by
 * polling. Purchases, ad rewards and debug coins need not notify the panel: they change the stored
 * balance, and the next Update sees the difference and refreshes the label and the rows' prices.
 */
#include "game/minigames/runner/UpgradesShop.h"

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/CurrencyRewards.h"
#include "game/economy/Granter.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/runner/UpgradesManager.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

void UpgradesShop::Start() {
    // Drops rows of an earlier Start, so the list holds one set.
    rows_.clear();
    runnerCoins = ResourcesMemory::GetResource(Resource::RUNNER_COIN);
    ShowCoins();
    if (listContent) {
        // The video row first: its button is the panel's video button.
        auto& ad = listContent->Add<engine::Panel>("upgrade-video");
        ad.transform.sizeDelta = {900, 150};
        ad.Card(Color::FromRgb(0xE7F4FF), 36.0f);
        ad.outlineColor = Color::FromRgb(0xA8CBEA);
        ad.outlineWidth = 4.0f;
        auto& text =
            UiKit::Text(ad, "upgrade-video-text",
                        Utils::FormatTranslation(TextKey("runner/videoCoins"),
                                                 Utils::FormatNumber(CurrencyRewards::RUNNER_COINS_WATCH_AD_REWARD)),
                        40);
        text.transform = RectTransform::Stretch(36, 0, 320, 0);
        text.style.align = engine::TextAlign::LEFT;
        text.style.minSize = 24;
        auto& watch = UiKit::IconButton(ad, "upgrade-video-button", "ui-video", UiKit::ORANGE, UiKit::ORANGE_DARK, 120);
        watch.transform = RectTransform::At({1, 0.5f}, {-40, 0}, {120, 120});
        watch.transform.pivot = {1, 0.5f};
        // The button keeps the callback, so it captures a weak reference and does nothing once the
        // panel is gone.
        auto self = Weak(this);
        watch.onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->WatchAd();
        };
        videoButton = &watch;
        for (Upgrade u : UpgradesManager::GetProperUpgrades(upgradesOfType)) {
            const UpgradeDescription d = UpgradesManager::GetUpgradeDescription(u);
            // An upgrade without a catalogue entry has no title and gets no row.
            if (d.title.empty()) continue;
            // The configuration has to be set before Build, which creates the row's widgets from
            // it.
            auto row = std::make_unique<UpgradeListItem>();
            row->config = UpgradeItemConfig::From(d, Utils::Translate(d.title));
            row->Build(*listContent, world());
            rows_.push_back(std::move(row));
        }
    }
    // Runs last, when videoButton already points at the button made above.
    AdPanel::Start();
}

void UpgradesShop::ShowCoins() {
    if (coinsLabel) coinsLabel->SetText(Utils::FormatNumber(runnerCoins));
}

void UpgradesShop::Update() {
    const int32_t now = ResourcesMemory::GetResource(Resource::RUNNER_COIN);
    // Most of the work is skipped while the balance stands still; formatting and price refreshes
    // happen on a change.
    if (now == runnerCoins) return;
    runnerCoins = now;
    ShowCoins();
    for (auto& row : rows_) row->RefreshPrice();
}

void UpgradesShop::HandleAdReward() {
    // The label is left alone here, since Update notices the new balance.
    Granter::grantResource(Resource::RUNNER_COIN, CurrencyRewards::RUNNER_COINS_WATCH_AD_REWARD);
}

void UpgradesShop::DebugAddCoins() { ResourcesMemory::AddResource(Resource::RUNNER_COIN, 100); }

void UpgradesShop::ClosePanel() {
    FeedbackSound::Button(world());
    // Called before Destroy, while the panel still exists.
    if (additionalAction) additionalAction();
    world().Destroy(&gameObject());
}

} // namespace tolvane
