/*
 * Registers the builders for the exploration's panels, two particle effects and the tutorial under
 * their template names. Each builder fills the empty object it is given: the panel builders lay
 * out the widgets, add the panel's component and, where that component needs them, hand it raw
 * pointers to the widgets. Button callbacks go the other way, holding a weak handle to the
 * component and calling it only while it is still there. The tutorial's helper gets only the names
 * of its pages, which are templates of their own. Register has to run before any of these names is
 * instantiated.
 */
#include "game/scenes/explorer/ExplorerTemplates.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LinearLayout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiElement.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "engine/render/ParticlePresets.h"
#include "engine/render/ParticleSystem.h"
#include "game/minigames/explorer/Collectible.h"
#include "game/minigames/explorer/ExplanationHelper.h"
#include "game/minigames/explorer/TreasureGenerator.h"
#include "game/minigames/explorer/ExplorationStartPanel.h"
#include "game/minigames/explorer/ExplorerGameController.h"
#include "game/minigames/explorer/ExplorerPausePanel.h"
#include "game/minigames/explorer/TimerOverPanel.h"
#include "game/pet/RefillPoints.h"

#include <string>
#include <vector>

namespace tolvane {

using engine::Color;
using engine::GameObject;
using engine::RectTransform;

namespace {

// Sets the number of page templates, the size of the icon table in HelpPage and which page counts
// as the last. Raising it also needs a new icon in that table, since a missing entry would be a
// null pointer, and texts for the new page number.
constexpr int kHelpPages = 3;

// Starts a panel: a layer stretched over the screen, a backdrop and a titled card in it. The card
// is returned so that the caller can place its own widgets there. Widget names derive from the
// given one, so "explorer-pause" gives "explorer-pause-card" and "explorer-pause-title".
engine::Panel& PanelCard(GameObject& root, const char* name, std::string_view title, glm::vec2 size) {
    auto& layer = root.AddComponent<engine::UiElement>().Build<engine::Widget>(name);
    layer.transform = RectTransform::Stretch();
    UiKit::Backdrop(layer);
    auto& card = UiKit::Card(layer, std::string(name) + "-card", size);
    auto& heading = UiKit::KeyText(root, card, std::string(name) + "-title", title,
                                   RectTransform::StretchWidth(0, 36, 120, 30, 30), 68);
    heading.style.minSize = 40;
    return card;
}

// Returns the button and passes its picture out through icon, which is written without a check and
// so must not be null. The label starts 140 from the left to leave room for the 90 wide picture at
// that edge.
engine::Button& VideoButton(GameObject& root, engine::Widget& card, const char* name, std::string_view key,
                            const RectTransform& at, engine::Panel** icon) {
    auto& video = UiKit::KeyButton(root, card, name, key, at, UiKit::ORANGE, UiKit::ORANGE_DARK);
    video.GetLabel().transform = RectTransform::Stretch(140, 8, 30, 8);
    auto& picture = UiKit::Icon(video, std::string(name) + "-icon", "ui-video", 90);
    picture.transform = RectTransform::At({0, 0.5f}, {36, 0}, {90, 90});
    *icon = &picture;
    return video;
}

// The component is added before the widgets because its maxActionPoints decides how many stamina
// points are drawn.
void StartPanel(GameObject& root) {
    root.AddComponent<RefillPoints>();
    auto& panel = root.AddComponent<ExplorationStartPanel>();
    auto& card = PanelCard(root, "explorer-start", TextKey("explorer/title"), {960, 1280});
    auto& text = UiKit::KeyText(root, card, "explorer-start-text", TextKey("explorer/startText"),
                                RectTransform::StretchWidth(0, 170, 260, 60, 60), 44);
    text.style.minSize = 28;
    UiKit::KeyText(root, card, "explorer-stamina-caption", TextKey("explorer/stamina"),
                   RectTransform::StretchWidth(0, 450, 70, 60, 60), 46, 0x8A6A3A);
    // The points side by side across the row, each as wide as the row allows.
    const float width = 760.0f, spacing = 10.0f;
    const int n = panel.maxActionPoints;
    // The gaps are taken off first and the rest is shared out. With 5 points that is (760 - 4 *
    // 10) / 5 = 144 each, with centres at -308, -154, 0, 154 and 308 from the middle of the card.
    const float each = (width - spacing * float(n - 1)) / float(n);
    for (int i = 0; i < n; ++i) {
        auto& point = card.Add<engine::Panel>("stamina-point-" + std::to_string(i));
        point.transform =
            RectTransform::At({0.5f, 0}, {(each + spacing) * float(i) - width * 0.5f + each * 0.5f, 540}, {each, 90});
        // With the pivot on the top edge the 540 above is where the point begins, so it ends at
        // 630, clear of the counter at 650.
        point.transform.pivot = {0.5f, 0};
        point.Card(Color::FromRgb(ExplorationStartPanel::EMPTY_COLOR), 45.0f);
        point.outlineColor = Color::FromRgb(0xB08A5A);
        point.outlineWidth = 5;
        // Pushed from left to right, so an index in staminaPoints is also the position in the row.
        panel.staminaPoints.push_back(&point);
    }
    // The counter and the timer are created blank; their text is left to the component that
    // receives the pointers.
    auto& counter = UiKit::Text(card, "stamina-counter", "", 56, 0xE0862A);
    counter.transform = RectTransform::StretchWidth(0, 650, 80, 60, 60);
    panel.pointsCounter = &counter;
    auto& timer = UiKit::Text(card, "stamina-timer", "", 40, 0x8A6A3A);
    timer.transform = RectTransform::StretchWidth(0, 730, 60, 60, 60);
    panel.timer = &timer;
    // The callbacks are stored in the widgets and could run after the component is gone. The weak
    // handle then tests false and the tap does nothing, where a plain pointer would dangle.
    auto self = panel.Weak(&panel);
    engine::Panel* icon = nullptr;
    auto& video = VideoButton(root, card, "explorer-start-video", TextKey("explorer/watchForStamina"),
                              RectTransform::At({0.5f, 1}, {0, -390}, {700, 140}), &icon);
    // The handle is tested first, so a tap on a panel that is gone does not reach TryTouch.
    video.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->WatchAd();
    };
    panel.videoButton = &video;
    panel.videoIcon = icon;
    auto& start =
        UiKit::KeyButton(root, card, "explorer-start-button", TextKey("explorer/start"),
                         RectTransform::At({0.5f, 1}, {0, -200}, {600, 160}), UiKit::GREEN, UiKit::GREEN_DARK);
    start.onClick = [self] {
        if (self) self->StartButton();
    };
    UiKit::CloseCross(card).onClick = [self] {
        if (self) self->CloseButton();
    };
    // Only built and handed over here. Its active flag is not touched, so showing or hiding it is
    // up to whoever holds the pointer.
    auto& message = card.Add<engine::Panel>("out-of-stamina");
    message.transform = RectTransform::StretchWidth(1, -620, 200, 40, 40);
    message.Card(Color::FromRgb(0xD9534F), 30.0f);
    auto& messageText = UiKit::KeyText(root, message, "out-of-stamina-text", TextKey("explorer/outOfStamina"),
                                       RectTransform::Stretch(20, 10, 20, 10), 40, 0xFFFFFF);
    messageText.style.minSize = 26;
    panel.outOfStaminaMessage = &message;
}

// The component gets no widget pointers, as this panel has nothing to update after it is built:
// both buttons just forward to it.
void PausePanel(GameObject& root) {
    auto& card = PanelCard(root, "explorer-pause", TextKey("explorer/paused"), {820, 640});
    auto& panel = root.AddComponent<ExplorerPausePanel>();
    auto self = panel.Weak(&panel);
    auto& resume =
        UiKit::KeyButton(root, card, "explorer-resume", TextKey("explorer/resume"),
                         RectTransform::At({0.5f, 0}, {0, 240}, {580, 150}), UiKit::GREEN, UiKit::GREEN_DARK);
    resume.onClick = [self] {
        if (self) self->Resume();
    };
    auto& exit = UiKit::KeyButton(root, card, "explorer-exit", TextKey("explorer/exit"),
                                  RectTransform::At({0.5f, 0}, {0, 430}, {580, 150}), UiKit::RED, UiKit::RED_DARK);
    exit.onClick = [self] {
        if (self) self->Exit();
    };
}

// Reads the collected resources while building, so the haul has to be complete before this
// template is instantiated. Later changes would alter neither the caption nor the video button.
void TimeOverPanel(GameObject& root) {
    auto& card = PanelCard(root, "explorer-over", TextKey("explorer/timeOver"), {960, 1320});
    auto& panel = root.AddComponent<TimerOverPanel>();
    // Decides two things below: which caption is shown and whether the video button is active,
    // since an empty haul leaves nothing to double.
    const bool empty = ExplorerGameController::GetCollectedResources().empty();
    UiKit::KeyText(root, card, "explorer-over-haul-caption",
                   empty ? TextKey("explorer/nothingFound") : TextKey("explorer/haul"),
                   RectTransform::StretchWidth(0, 170, 70, 40, 40), 46, 0x8A6A3A);
    auto& scroll = card.Add<engine::ScrollView>("explorer-over-haul-scroll");
    scroll.transform = RectTransform::StretchWidth(0, 260, 560, 40, 40);
    // The list inside grows with its rows and can become taller than the 560 of this window;
    // without clipping the rows would be drawn over the buttons below.
    scroll.clipChildren = true;
    auto& list = scroll.MakeContent<engine::LinearLayout>("explorer-over-haul", engine::LinearLayout::Axis::VERTICAL);
    // 880 is the scroll's own width, the card's 960 less 40 on each side. The height of 10 is only
    // a start, because fitContent sizes the list to its rows.
    list.transform.sizeDelta = {880, 10};
    list.fitContent = true;
    list.spacing = 12;
    list.crossAlign = engine::LinearLayout::Align::CENTER;
    panel.haulList = &list;
    auto self = panel.Weak(&panel);
    engine::Panel* icon = nullptr;
    auto& video = VideoButton(root, card, "explorer-over-video", TextKey("explorer/doubleHaul"),
                              RectTransform::At({0.5f, 1}, {0, -380}, {820, 140}), &icon);
    video.onClick = [self] {
        if (self && DelayedTouch::TryTouch()) self->WatchAd();
    };
    // With an empty haul the button is still built and merely inactive, so the component's
    // videoButton and videoIcon are set in both cases.
    video.active = !empty;
    panel.videoButton = &video;
    panel.videoIcon = icon;
    auto& next = UiKit::KeyButton(root, card, "explorer-over-continue", TextKey("explorer/continue"),
                                  RectTransform::At({0.5f, 1}, {0, -200}, {600, 150}), UiKit::GREEN, UiKit::GREEN_DARK);
    next.onClick = [self] {
        if (self) self->Continue();
    };
}

// Builds one tutorial page. The index counts from 0 and must stay below kHelpPages, as it picks
// the icon without a check. The texts are translated once, while the page is being built.
void HelpPage(GameObject& root, int index) {
    auto& screen = root.AddComponent<engine::UiElement>().Build<engine::Widget>("explorer-help");
    screen.transform = RectTransform::Stretch();
    auto& dim = UiKit::Backdrop(screen, 0.6f);
    auto& card = UiKit::Card(screen, "explorer-help-card", {900, 980});
    const char* icons[kHelpPages] = {"ui-explore", "ui-battle", "icon-energy"};
    auto& picture = UiKit::Icon(card, "explorer-help-icon", icons[index], 240);
    picture.transform = RectTransform::At({0.5f, 0}, {0, 70}, {240, 240});
    picture.transform.pivot = {0.5f, 0};
    // Text keys count from 1: index 2 reads "explorer/help3.title" and "explorer/help3.text". The
    // template names made in Register differ by a hyphen, "explorer/help-3".
    const std::string page = "explorer/help" + std::to_string(index + 1);
    auto& title = UiKit::Text(card, "explorer-help-title", Utils::Translate(page + ".title"), 62);
    title.transform = RectTransform::At({0.5f, 0}, {0, 340}, {800, 100});
    title.transform.pivot = {0.5f, 0};
    title.style.minSize = 40;
    auto& text = UiKit::Text(card, "explorer-help-text", Utils::Translate(page + ".text"), 44);
    text.transform = RectTransform::At({0.5f, 0}, {0, 460}, {790, 300});
    text.transform.pivot = {0.5f, 0};
    text.style.minSize = 28;
    // For three pages only index 2 gives 2 + 1 == 3 and shows "ok"; the earlier ones show the text
    // for next.
    const bool last = index + 1 == kHelpPages;
    auto& next =
        UiKit::TextButton(card, "explorer-help-next", Utils::Translate(last ? TextKey("ok") : TextKey("explorer/next")),
                          UiKit::GREEN, UiKit::GREEN_DARK, {400, 140});
    next.transform = RectTransform::At({1, 1}, {-50, -50}, {400, 140});
    next.transform.pivot = {1, 1};
    // The helper is looked up among the parents at the tap, not while building, so the page need
    // not be attached to it yet. A page without a helper above it ignores taps. TryTouch comes
    // last, so it is asked only when there is a helper to turn the page.
    auto turn = [page = root.Weak()] {
        if (GameObject* p = page.get())
            if (auto* helper = p->GetComponentInParent<ExplanationHelper>())
                if (DelayedTouch::TryTouch()) helper->NextPage();
    };
    // The backdrop, the card and the button share one handler, so a tap beside the button turns
    // the page too.
    dim.onClick = turn;
    card.onClick = turn;
    next.onClick = turn;
}

} // namespace

void ExplorerTemplates::Register() {
    using engine::Templates;
    Templates::Register(ExplorationStartPanel::TEMPLATE, StartPanel);
    Templates::Register(ExplorerPausePanel::TEMPLATE, PausePanel);
    Templates::Register(TimerOverPanel::TEMPLATE, TimeOverPanel);
    Templates::Register(TreasureGenerator::OPEN_EFFECT, [](GameObject& r) {
        engine::ParticleSettings s = engine::ParticlePresets::Burst(Color::FromRgb(0xFFD35A));
        s.burst = 40;
        s.sizeStart = 0.5f;
        // Raises the burst 1.4 above the origin of the object it is attached to.
        r.transform().SetLocalPosition(glm::vec3(0.0f, 1.4f, 0.0f));
        r.AddComponent<engine::ParticleSystem>(s, true).destroyWhenDone = true;
    });
    Templates::Register(Collectible::COLLECT_EFFECT, [](GameObject& r) {
        engine::ParticleSettings s = engine::ParticlePresets::Sparkles(Color::FromRgb(0xFFF3A0));
        // Turns the sparkle preset into a single puff: no steady rate, just one burst of 20.
        // Looping must be off, because a looping system would not come to an end and
        // destroyWhenDone would have nothing to act on.
        s.looping = false;
        s.rate = 0.0f;
        s.burst = 20;
        s.duration = 0.1f;
        r.AddComponent<engine::ParticleSystem>(s, true).destroyWhenDone = true;
    });
    std::vector<std::string> pages;
    for (int i = 0; i < kHelpPages; ++i) {
        pages.push_back("explorer/help-" + std::to_string(i + 1));
        // The page number is captured by value, since the builder runs long after this loop has
        // ended.
        Templates::Register(pages.back(), [i](GameObject& r) { HelpPage(r, i); });
    }
    // Takes its own copy of the names, as the local vector is gone once Register returns. Their
    // order in the vector is the order of the page numbers.
    Templates::Register(std::string(TUTORIAL), [pages](GameObject& r) {
        auto& helper = r.AddComponent<ExplanationHelper>();
        helper.tutorialId = std::string(TUTORIAL_ID);
        helper.tutorialPages = pages;
    });
}

} // namespace tolvane
