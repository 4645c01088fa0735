/*
 * Builds the card shown when the dragon is too tired, with a video button and a way to close.
 * Start lays out the widgets and then calls InitAd to set up the offer. Pressing the video button
 * calls WatchAd, and HandleAdReward gives the energy and removes the panel. The close cross and
 * the grey button both go through Close, which gives nothing.
 */
#include "game/pet/NotEnoughEnergyPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/PlayerText.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/pet/DragonMemory.h"

namespace tolvane {

using engine::RectTransform;

void NotEnoughEnergyPanel::Start() {
    if (auto* element = GetComponent<engine::UiElement>()) {
        auto& root = element->Build<engine::Widget>("no-energy-panel");
        root.transform = RectTransform::Stretch();
        UiKit::Backdrop(root);
        auto& card = UiKit::Card(root, "no-energy-card", {920, 1060});
        auto self = Weak(this);
        UiKit::CloseCross(card).onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->Close();
        };
        auto& title = UiKit::Text(card, "no-energy-title", Utils::Translate(TextKey("noEnergy")), 68);
        title.transform = RectTransform::At({0.5f, 0}, {0, 60}, {760, 110});
        title.transform.pivot = {0.5f, 0};
        auto& icon = UiKit::Icon(card, "no-energy-icon", "icon-energy", 160);
        icon.transform = RectTransform::At({0.5f, 0}, {0, 180}, {160, 160});
        icon.transform.pivot = {0.5f, 0};
        // The name goes through NameInMarkup before it is put into the translated sentence, as the
        // player's own text must not be read as markup.
        auto& text = UiKit::Text(
            card, "no-energy-text",
            Utils::FormatTranslation(TextKey("dragonIsTired"), PlayerText::NameInMarkup(DragonMemory::getDragonName())),
            44);
        // Room for five lines above the video button, the longest name in any language included.
        text.transform = RectTransform::At({0.5f, 0}, {0, 360}, {820, 300});
        text.transform.pivot = {0.5f, 0};
        text.style.minSize = 34;

        auto& video = UiKit::TextButton(card, "video-button", Utils::Translate(TextKey("watchForEnergy")),
                                        UiKit::ORANGE, UiKit::ORANGE_DARK, {700, 160});
        video.transform = RectTransform::At({0.5f, 1}, {0, -230}, {700, 160});
        video.transform.pivot = {0.5f, 1};
        // The icon spans 40 to 140 from the button's left edge, so the caption is inset by 150 to
        // start past it.
        video.GetLabel().transform = RectTransform::Stretch(150, 8, 24, 8);
        auto& videoIconPanel = UiKit::Icon(video, "video-icon", "ui-video", 100);
        videoIconPanel.transform = RectTransform::At({0, 0.5f}, {40, 0}, {100, 100});
        videoIconPanel.transform.pivot = {0, 0.5f};
        video.onClick = [self] {
            if (self && DelayedTouch::TryTouch()) {
                FeedbackSound::Button(self->world());
                self->WatchAd();
            }
        };
        // These inherited fields are set before InitAd runs below.
        videoButton = &video;
        videoIcon = &videoIconPanel;

        auto& later = UiKit::TextButton(card, "later-button", Utils::Translate(TextKey("close")), UiKit::GREY,
                                        UiKit::GREY_DARK, {420, 130});
        later.transform = RectTransform::At({0.5f, 1}, {0, -60}, {420, 130});
        later.transform.pivot = {0.5f, 1};
        later.onClick = [self] {
            if (self && DelayedTouch::TryTouch()) self->Close();
        };
    }
    InitAd();
}

// The panel lives on for 0.1 s after the reward, so rewarded_ keeps a second call in that time
// from repeating it. Energy is set to the maximum, not added to, so the level before doesn't
// matter.
void NotEnoughEnergyPanel::HandleAdReward() {
    if (rewarded_) return;
    rewarded_ = true;
    DragonMemory::SetEnergy(DragonMemory::MAX_PARAM_VALUE);
    world().Destroy(&gameObject(), 0.1f);
}

void NotEnoughEnergyPanel::Close() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
