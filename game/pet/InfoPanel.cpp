/*
 * Builds and runs the information panel. Open returns the panel already in the world or makes one
 * from the template; Start then builds the card, a row of five tabs and two pages that share one
 * place. The dragon page is filled by a DragonInformationPanel added to the same object, the
 * trainer page by ShowTrainerPage. Both pages exist from the start, and switching only flips their
 * active flags. The other tabs lead to another panel, a message or another scene.
 */
#include "game/pet/InfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/TlSceneManager.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/pet/BattleStatsPage.h"
#include "game/pet/DragonInformationPanel.h"
#include "game/pet/MessagePanel.h"
#include "game/progression/AchievementsPanel.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/TrainerDisplay.h"

#include <algorithm>

namespace tolvane {

using engine::Color;
using engine::RectTransform;

// The new object is given the fixed name so that the next call finds it instead of making a second
// panel. Returns null if the template yields no object.
InfoPanel* InfoPanel::Open(engine::World& world) {
    if (engine::GameObject* open = world.Find(OBJECT_NAME)) return open->GetComponent<InfoPanel>();
    engine::GameObject* object = world.Instantiate(TEMPLATE);
    if (!object) return nullptr;
    object->SetName(OBJECT_NAME);
    return object->GetComponent<InfoPanel>();
}

void InfoPanel::Start() {
    auto* element = GetComponent<engine::UiElement>();
    if (!element) return;
    engine::World& w = world();
    // The button callbacks hold the panel weakly, since a press may arrive after it is destroyed.
    // Testing self first also means a dead panel doesn't use up a touch in TryTouch.
    auto self = Weak(this);
    auto& root = element->Build<engine::Widget>("info-panel");
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, "info-card", {980, 1560});
    infoPanel = &card;
    UiKit::CloseCross(card).onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->Close();
    };
    auto& title = UiKit::Text(card, "info-title", Utils::Translate(TextKey("info/title")), UiKit::TITLE_SIZE);
    title.transform = RectTransform::At({0.5f, 0}, {0, 50}, {760, 110});
    title.transform.pivot = {0.5f, 0};

    // The ways on from here.
    auto& tabs = card.Add<engine::HorizontalLayout>("info-tabs");
    tabs.transform = RectTransform::At({0.5f, 0}, {0, 180}, {900, 210});
    tabs.transform.pivot = {0.5f, 0};
    // Five tiles of 160 and four gaps of 24 take 896 of the row's 900 width; a sixth tab would
    // need smaller tiles or a wider row.
    tabs.spacing = 24;
    struct Tab {
        const char* name;
        const char* icon;
        std::string_view key;
        void (InfoPanel::*press)();
        uint32_t top, bottom;
    };
    const Tab entries[] = {
        {"info-dragon", "ui-info", TextKey("info/dragon"), &InfoPanel::HandleOpenDragonInfo, UiKit::GREEN,
         UiKit::GREEN_DARK},
        {"info-trainer", "ui-star", TextKey("info/trainer"), &InfoPanel::HandleOpenPetTrainer, UiKit::BLUE,
         UiKit::BLUE_DARK},
        {"info-battle", "ui-battle", TextKey("info/battle"), &InfoPanel::HandleOpenBattleStats, UiKit::RED,
         UiKit::RED_DARK},
        {"info-achievements", "ui-trophy", TextKey("info/achievements"), &InfoPanel::HandleOpenAchievements,
         UiKit::ORANGE, UiKit::ORANGE_DARK},
        {"info-treasury", "ui-cave", TextKey("info/treasury"), &InfoPanel::HandleOpenTreasury, UiKit::PURPLE,
         UiKit::PURPLE_DARK},
    };
    for (const Tab& t : entries) {
        engine::Label* caption = nullptr;
        auto& b = UiKit::IconTile(tabs, t.name, t.icon, t.top, t.bottom, 140, {160, 210}, 30, &caption);
        // The member pointer is copied into the callback because the entries array is gone once
        // Start returns.
        b.onClick = [self, press = t.press] {
            if (self && DelayedTouch::TryTouch()) (self.get()->*press)();
        };
        caption->SetText(Utils::Translate(t.key));
        caption->style.color = Color::FromRgb(UiKit::INK);
        caption->style.minSize = 20;
    }

    // The dragon's card.
    auto& page = card.Add<engine::Panel>("dragon-info");
    page.transform = RectTransform::At({0.5f, 0}, {0, 420}, {880, 1060});
    page.transform.pivot = {0.5f, 0};
    page.color = Color(1, 1, 1, UiTheme::GLASS_ALPHA);
    page.cornerRadius = 40;
    page.raycastTarget = false;
    dragonInfoPanel = &page;
    // Added here rather than by the template; HandleOpenDragonInfo later finds it with
    // GetComponent. The widgets below are handed to it as plain pointers.
    auto& info = gameObject().AddComponent<DragonInformationPanel>();

    auto& picture = page.Add<engine::Panel>("dragon-picture");
    picture.raycastTarget = false;
    picture.transform = RectTransform::At({0, 0}, {40, 40}, {260, 260});
    picture.preserveAspect = true;
    info.stadiumImage = &picture;
    auto label = [&](const std::string& name, glm::vec2 pos, glm::vec2 size, float textSize,
                     engine::TextAlign align = engine::TextAlign::LEFT) -> engine::Label& {
        auto& l = UiKit::Text(page, name, "", textSize);
        l.transform = RectTransform::At({0, 0}, pos, size);
        l.style.align = align;
        // Long text may shrink to 60% of its size, so a label of 40 goes down to 24.
        l.style.minSize = textSize * 0.6f;
        return l;
    };
    info.nameLabel = &label("dragon-name", {330, 50}, {520, 90}, 64);
    // A name stays on one line: the longest the naming field takes (16 wide letters) shrinks to fit.
    info.nameLabel->style.wrap = false;
    // Replaces the helper's floor, which would be 38.4 for a size of 64.
    info.nameLabel->style.minSize = 26;
    info.stadiumLabel = &label("dragon-stage", {330, 150}, {520, 60}, 44);
    info.generationLabel = &label("dragon-generation", {330, 220}, {520, 60}, 40);

    label("growth-title", {40, 340}, {400, 60}, 40).SetText(Utils::Translate(TextKey("info/growth")));
    info.growthLabel = &label("dragon-growth", {480, 340}, {360, 60}, 40, engine::TextAlign::RIGHT);
    auto& bar = page.Add<engine::FillBar>("growth-bar");
    bar.transform = RectTransform::At({0, 0}, {40, 420}, {800, 60});
    bar.fillColor = Color::FromRgb(UiTheme::LEAF);
    bar.fillBottomColor = Color::FromRgb(UiTheme::LEAF_DARK);
    info.growthBar = &bar;

    struct Row {
        const char* name;
        std::string_view key;
        // Points at the component's own label field, so the loop below both creates the label and
        // stores it there.
        engine::Label** target;
    };
    const Row rows[] = {
        {"dragon-height", TextKey("info/height"), &info.heightLabel},
        {"dragon-weight", TextKey("info/weight"), &info.weightLabel},
        {"dragon-bmi", TextKey("info/bmi"), &info.bmiLabel},
        {"dragon-age", TextKey("info/age"), &info.ageLabel},
    };
    // Rows are 120 apart, at 540, 660, 780 and 900. Each stripe starts 10 higher and is 100 tall,
    // so the last ends at 990, inside the page's 1060; one more row would not fit.
    float y = 540;
    for (const Row& r : rows) {
        auto& stripe = page.Add<engine::Panel>(std::string(r.name) + "-row");
        stripe.raycastTarget = false;
        stripe.transform = RectTransform::At({0, 0}, {30, y - 10}, {820, 100});
        stripe.color = Color::FromRgb(UiKit::CREAM_DARK).WithAlpha(0.6f);
        stripe.cornerRadius = 30;
        label(std::string(r.name) + "-title", {60, y}, {380, 80}, 40).SetText(Utils::Translate(r.key));
        *r.target = &label(r.name, {420, y}, {400, 80}, 42, engine::TextAlign::RIGHT);
        y += 120;
    }
    // Comes after the labels, picture and growth bar are assigned, so that this first fill reaches
    // them all.
    info.Refresh();

    // The trainer's page, in the same place, shown by its tab.
    auto& trainer = card.Add<engine::Panel>("trainer-info");
    trainer.transform = RectTransform::At({0.5f, 0}, {0, 420}, {880, 520});
    trainer.transform.pivot = {0.5f, 0};
    trainer.color = Color(1, 1, 1, UiTheme::GLASS_ALPHA);
    trainer.cornerRadius = 40;
    auto& level = UiKit::Text(trainer, "TrainerLevelLabel", "", UiKit::TITLE_SIZE);
    level.transform = RectTransform::At({0.5f, 0}, {0, 60}, {800, 110});
    level.transform.pivot = {0.5f, 0};
    auto& expBar = trainer.Add<engine::FillBar>("ExpBar");
    expBar.transform = RectTransform::At({0.5f, 0}, {0, 230}, {780, 70});
    expBar.transform.pivot = {0.5f, 0};
    expBar.fillColor = Color::FromRgb(UiTheme::EXPERIENCE);
    expBar.fillBottomColor = Color::FromRgb(UiTheme::EXPERIENCE_DARK);
    auto& values = UiKit::Text(trainer, "ValuesLabel", "", UiKit::LEAD_SIZE);
    values.transform = RectTransform::At({0.5f, 0}, {0, 330}, {780, 90});
    values.transform.pivot = {0.5f, 0};
    // The dragon page is the one shown first; both start at 420 on the card, so only one may be
    // active at a time.
    trainer.active = false;
    petTrainerPanel = &trainer;
    trainerLevel_ = &level;
    trainerValues_ = &values;
    trainerBar_ = &expBar;
    (void)w;
    // Carries out a request made before the page existed. It has to follow the assignments above,
    // because ShowTrainerPage fills the page through those pointers.
    if (trainerPageAsked_) ShowTrainerPage();
}

void InfoPanel::HandleOpenInfoPanel() {
    FeedbackSound::Button(world());
    if (infoPanel) infoPanel->active = true;
}

// Refreshes on each visit, so the card shows current values and not those from when the panel was
// built.
void InfoPanel::HandleOpenDragonInfo() {
    FeedbackSound::Button(world());
    if (petTrainerPanel) petTrainerPanel->active = false;
    if (dragonInfoPanel) dragonInfoPanel->active = true;
    if (auto* info = GetComponent<DragonInformationPanel>()) info->Refresh();
}

void InfoPanel::HandleOpenPetTrainer() {
    FeedbackSound::Button(world());
    ShowTrainerPage();
}

// A null petTrainerPanel means Start hasn't built the page yet; the request is then only
// remembered and Start repeats the call. Otherwise the pages are swapped and the level, experience
// and bar are read anew. It plays no sound itself, which leaves that to the tab's handler.
void InfoPanel::ShowTrainerPage() {
    if (!petTrainerPanel) {
        trainerPageAsked_ = true;
        return;
    }
    if (dragonInfoPanel) dragonInfoPanel->active = false;
    petTrainerPanel->active = true;
    const int32_t exp = PetTrainer::GetTrainerExp();
    const int32_t threshold = PetTrainer::GetNextLevelExpThreshold();
    if (trainerLevel_) trainerLevel_->SetText(TrainerDisplay::LevelText(PetTrainer::GetTrainerLevel()));
    if (trainerValues_) trainerValues_->SetText(TrainerDisplay::ExpText(exp, threshold));
    // The casts avoid integer division: 50 of 200 gives 0.25, where whole numbers would give 0.
    // Experience past the threshold stays at a full bar, and a threshold of 0 or less gives an
    // empty one instead of a division by zero.
    if (trainerBar_) trainerBar_->value = threshold > 0 ? std::clamp(float(exp) / float(threshold), 0.0f, 1.0f) : 0.0f;
}

// When there is no battle page to be had, the tab answers with the coming-soon message. This panel
// stays open in both cases.
void InfoPanel::HandleOpenBattleStats() {
    FeedbackSound::Button(world());
    if (BattleStatsPage* page = BattleStatsPage::Get())
        page->Open(world());
    else
        MessagePanel::ShowComingSoon(world());
}

void InfoPanel::HandleOpenAchievements() {
    FeedbackSound::Button(world());
    AchievementsPanel::Open(world());
}

// Only starts the fade to the treasure cave; the panel is not destroyed here.
void InfoPanel::HandleOpenTreasury() {
    FeedbackSound::Button(world());
    TlSceneManager::PlayFadeOut(TlScenes::TREASURY_CAVE);
}

void InfoPanel::Close() {
    FeedbackSound::Button(world());
    world().Destroy(gameObject());
}

} // namespace tolvane
