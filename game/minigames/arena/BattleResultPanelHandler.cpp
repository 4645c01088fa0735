/*
 * Shows the result of a battle and leads out of it. Open builds the panel from the result and the
 * monster's full reward, shows the earned share, and offers buttons that depend on the mode: menu
 * and next in ARENA, continue otherwise. The three exits share leaving_, so the first one taken
 * wins, and each sets the time scale back to 1 before changing the scene. The video's bonus is
 * paid once by HandleAdReward, which then uses one of those exits.
 */
#include "game/minigames/arena/BattleResultPanelHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/PopupChip.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/Granter.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/ArenaReturn.h"
#include "game/minigames/arena/BattleOutcome.h"
#include "game/minigames/arena/EnemiesGenerator.h"

namespace tolvane {

using engine::RectTransform;

BattleResultPanelHandler* BattleResultPanelHandler::Open(engine::World& world, BattleResult result,
                                                         const TlReward& reward) {
    // A panel already open is returned as it is, and the new result and reward are ignored, so
    // there is one panel at a time.
    if (engine::GameObject* old = world.Find(NAME)) return old->GetComponent<BattleResultPanelHandler>();
    engine::GameObject& owner = world.CreateObject(std::string(NAME));
    auto& panel = owner.AddComponent<BattleResultPanelHandler>();
    panel.result = result;
    // The full reward is kept, not the earned share, because VideoBonus multiplies the full one.
    // After losing a battle worth 50 coins the panel shows 12, and the video adds 150.
    panel.reward = reward;
    const bool won = result == BattleResult::WON;
    // For display only; Open itself grants nothing.
    const TlReward earned = BattleOutcome::Earned(result, reward);

    auto& root = owner.AddComponent<engine::UiElement>().Build<engine::Widget>("result-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    // The card sits below where the reward's pop-up chips appear, so the coins shown never
    // cover its picture or its title, whatever the screen's height.
    auto& area = root.Add<engine::Widget>("result-area");
    area.transform = RectTransform::Stretch(0, PopupChip::RESOURCE_Y + PopupChip::HEIGHT + 20, 0, 20);
    auto& card = UiKit::Card(area, "result-card", {900, 1060});
    UiKit::Icon(card, "result-icon", won ? "ui-trophy" : "ui-shield", 180).transform =
        RectTransform::At({0.5f, 0}, {0, 30}, {180, 180});
    UiKit::KeyText(owner, card, "result-title", won ? TextKey("youWin") : TextKey("youLost"),
                   RectTransform::At({0.5f, 0}, {0, 220}, {800, 120}), 84, won ? 0x2FA84A : 0xD93C3C);
    const auto line = [&](const char* name, const char* icon, int32_t amount, float y) {
        UiKit::Icon(card, std::string(name) + "-icon", icon, 100).transform =
            RectTransform::At({0.5f, 0}, {-150, y}, {100, 100});
        auto& label = UiKit::Text(card, name, "+" + Utils::FormatNumber(amount), 70);
        label.transform = RectTransform::At({0.5f, 0}, {60, y}, {320, 100});
    };
    line("result-exp", "icon-star", earned.dragonExp, 360);
    line("result-coins", "icon-coin", earned.coins, 475);

    // Weak, so a click arriving after the panel is destroyed finds no panel and does nothing.
    auto self = panel.Weak(&panel);
    // One builder for the bottom buttons: the handler to run comes as a member pointer, captured
    // by value because the click comes after Open has returned.
    const auto button = [&](const char* name, std::string_view key, float x, float y, float width, uint32_t top,
                            uint32_t bottom, void (BattleResultPanelHandler::*press)()) -> engine::Button& {
        auto& b =
            UiKit::KeyButton(owner, card, name, key, RectTransform::At({0.5f, 1}, {x, y}, {width, 140}), top, bottom);
        b.onClick = [self, press] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
        };
        return b;
    };
    // The video: the reward's coins and experience three times more.
    auto& video = UiKit::TextButton(card, "ButtonVideo", Utils::Translate(TextKey("arena/rewardTimesThree")),
                                    UiKit::ORANGE, UiKit::ORANGE_DARK, {700, 140});
    video.transform = RectTransform::At({0.5f, 1}, {0, -240}, {700, 140});
    UiKit::Icon(video, "video-icon", "ui-video", 90).transform = RectTransform::At({0, 0.5f}, {30, 0}, {90, 90});
    video.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->WatchAd();
    };
    panel.videoButton = &video;
    if (ArenaMemory::GetCurrentMode() == ArenaMode::ARENA) {
        button("ButtonMenu", TextKey("menu"), -190, -60, 340, UiKit::BLUE, UiKit::BLUE_DARK,
               &BattleResultPanelHandler::HandleMenuButton);
        // After the last monster of the ladder there is no next one to fight.
        auto& next = button("ButtonNext", won ? TextKey("next") : TextKey("restart"), 190, -60, 340, UiKit::GREEN,
                            UiKit::GREEN_DARK, &BattleResultPanelHandler::HandleNextButton);
        // After a loss the button restarts the same monster, so it stays active even on the last
        // one.
        next.active = !won || EnemiesGenerator::HasNextEnemy();
    } else {
        button("ButtonContinue", TextKey("arena/continue"), 0, -60, 600, UiKit::GREEN, UiKit::GREEN_DARK,
               &BattleResultPanelHandler::HandleContinueButton);
    }
    return &panel;
}

void BattleResultPanelHandler::HandleBackKey() {
    // The result is already counted: the key only leaves, as the panel's first way out does.
    if (ArenaMemory::GetCurrentMode() == ArenaMode::ARENA)
        HandleMenuButton();
    else
        HandleContinueButton();
}

void BattleResultPanelHandler::Update() {
    // The battle stops game time, so the video's reward is checked here, every frame, on the main thread.
    if (rewardIsAvailable) TryToGrantReward();
}

void BattleResultPanelHandler::HandleMenuButton() {
    if (leaving_) return;
    // Set before the scene change begins, so that a second press, or the video's exit after a
    // button, cannot start another one.
    leaving_ = true;
    FeedbackSound::Button(world());
    // The time scale is shared by the whole game; left at the battle's stop, it would hold back
    // game time in the next scene too.
    engine::Time::setTimeScale(1.0f);
    ArenaReturn::ToGrid();
}

void BattleResultPanelHandler::HandleNextButton() {
    if (leaving_) return;
    leaving_ = true;
    FeedbackSound::Button(world());
    engine::Time::setTimeScale(1.0f);
    // The next monster must be chosen before the arena loads. After a loss the current choice
    // stands, and the same monster comes back.
    if (result == BattleResult::WON) EnemiesGenerator::SetNextEnemy();
    TlSceneManager::Load(TlScenes::ARENA);
}

void BattleResultPanelHandler::HandleContinueButton() {
    if (leaving_) return;
    leaving_ = true;
    FeedbackSound::Button(world());
    engine::Time::setTimeScale(1.0f);
    ArenaReturn::ToExploration(result);
}

void BattleResultPanelHandler::HandleAdReward() {
    // A flag apart from leaving_: a reward that comes in after an exit was pressed is still paid,
    // while a repeated one is not.
    if (videoPaid_) return;
    videoPaid_ = true;
    Granter::grantReward(BattleOutcome::VideoBonus(reward));
    // An exploration battle goes back to its exploration, never to the arena's menu.
    if (ArenaMemory::GetCurrentMode() == ArenaMode::ARENA)
        HandleMenuButton();
    else
        HandleContinueButton();
}

} // namespace tolvane
