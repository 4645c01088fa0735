/*
 * Builds the gallery's sample HUD and recolours it for day and night. Build creates the widgets
 * once, and their own update callbacks then animate the bars and the timer from the clock.
 * SetNight keeps no pointers: it finds the widgets again by the names Build gave them, so a
 * renamed widget silently stops changing colour.
 */
#include "game/scenes/GalleryHud.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/UiRoot.h"
#include "game/scenes/WidgetGallery.h"

#include <cmath>

namespace tolvane {

using namespace engine;

namespace {
Panel& IconPanel(Widget& parent, const char* icon, RectTransform where) {
    auto& p = parent.Add<Panel>(icon);
    // If the sprite can't be loaded, the panel stays in place without an icon. A height of zero
    // falls back to a square aspect, avoiding a division by zero.
    if (auto s = Assets::LoadSprite(icon))
        p.Icon(s->texture, s->height > 0 ? float(s->width) / float(s->height) : 1.0f);
    p.raycastTarget = false;
    p.transform = where;
    return p;
}
} // namespace

void GalleryHud::Build(World& world) {
    auto& root = world.CreateObject("GalleryHud").AddComponent<UiElement>().Build<Widget>("gallery-hud");
    root.transform = RectTransform::Stretch();
    const Color card(1, 1, 1, 0.9f), shadow(0, 0, 0, 0.19f);

    // Two need bars, gently rising and falling.
    const char* icons[2] = {"icon-heart", "icon-chicken-thigh"};
    const uint32_t fills[2][2] = {{0xFF8A9B, 0xFF5C77}, {0xFFD36B, 0xFFAA3D}};
    for (int i = 0; i < 2; ++i) {
        auto& chip = root.Add<Panel>(i == 0 ? "need-happiness" : "need-hunger");
        chip.Card(card, 55, shadow);
        // The chips start at x 40 and 470; with a width of 400 that leaves a gap of 30.
        chip.transform = RectTransform::At({0, 0}, {40.0f + float(i) * 430.0f, 70}, {400, 110});
        auto& disc = chip.Add<Panel>("disc");
        disc.Card(Color::FromRgb(0xFFF3E6), 50, Color(0, 0, 0, 0));
        disc.raycastTarget = false;
        disc.transform = RectTransform::At({0, 0.5f}, {5, 0}, {100, 100});
        disc.transform.pivot = {0, 0.5f};
        IconPanel(disc, icons[i], RectTransform::Stretch(12, 12, 12, 12));
        auto& bar = chip.Add<FillBar>("bar");
        bar.transform = RectTransform::At({0, 0.5f}, {120, 0}, {250, 44});
        bar.transform.pivot = {0, 0.5f};
        bar.trackColor = Color::FromRgb(0xEDE7F6);
        bar.fillColor = Color::FromRgb(fills[i][0]);
        bar.fillBottomColor = Color::FromRgb(fills[i][1]);
        bar.inset = 4;
        // The callback belongs to the bar it points to, so the pointer is valid whenever the bar
        // runs it.
        FillBar* barPtr = &bar;
        const float phase = float(i) * 1.7f;
        bar.onUpdate = [barPtr, phase](float) {
            // Swings between 0.20 and 0.90 in just under 8 seconds. The phase keeps the two bars
            // from moving together.
            barPtr->value = 0.55f + 0.35f * std::sin(float(Time::time()) * 0.8f + phase);
        };
    }
    // A radial timer.
    auto& timerCard = root.Add<Panel>("timer-card");
    timerCard.Card(card, 62, shadow);
    timerCard.transform = RectTransform::At({1, 0}, {-52, 57}, {124, 124});
    auto& timer = timerCard.Add<RadialFill>("timer");
    timer.transform = RectTransform::Stretch(18, 18, 18, 18);
    timer.thickness = 16;
    timer.trackColor = Color::FromRgb(0xEDE7F6);
    timer.fillColor = Color::FromRgb(0x7C6CFF);
    RadialFill* timerPtr = &timer;
    // Covers the full range from 0 to 1 in about 6.3 seconds.
    timer.onUpdate = [timerPtr](float) { timerPtr->value = 0.5f + 0.5f * std::sin(float(Time::time())); };

    // A tray of item icons along the bottom.
    auto& tray = root.Add<HorizontalLayout>("tray");
    tray.transform = RectTransform::At({0.5f, 1}, {0, -50}, {1000, 200});
    tray.mainAlign = LinearLayout::Align::CENTER;
    // Five tiles of 160 and four gaps of 40 take 960 of the tray's 1000.
    tray.spacing = 40;
    const char* items[5] = {"icon-apple", "icon-coin", "icon-diamond", "elements_fire", "flag_en"};
    for (const char* item : items) {
        auto& tile = tray.Add<Panel>(std::string("tray-") + item);
        tile.Card(Color::FromRgb(0xFFF6E8), 40, shadow);
        tile.gradient = true;
        tile.bottomColor = Color::FromRgb(0xFFE3C2);
        tile.transform.sizeDelta = {160, 160};
        IconPanel(tile, item, RectTransform::Stretch(20, 20, 20, 20));
    }
    // The way into the widget gallery.
    auto& open = root.Add<Button>("open-widget-gallery", "Widgets");
    open.transform = RectTransform::At({0.5f, 1}, {0, -290}, {400, 120});
    // The lambda keeps this pointer, so the world has to outlive the button.
    World* w = &world;
    open.onClick = [w] { WidgetGallery::Open(*w); };
}

void GalleryHud::SetNight(World& world, bool night) {
    Widget* hud = UiRoot::Of(world).Canvas().FindByName("gallery-hud");
    // Without a built HUD there is nothing to recolour, so the call does nothing.
    if (!hud) return;
    // The day colours here repeat those in Build and have to be changed together with them, since
    // applying the day phase overwrites what Build set.
    const Color card = night ? Color::FromRgba(0x2A3566E0u) : Color(1, 1, 1, 0.9f);
    const Color track = night ? Color::FromRgb(0x1A2245) : Color::FromRgb(0xEDE7F6);
    for (const char* name : {"need-happiness", "need-hunger", "timer-card"}) {
        Widget* w = hud->Find(name);
        if (auto* p = dynamic_cast<Panel*>(w)) p->color = card;
        // The cast above accepts null, but the lookups below need a widget.
        if (!w) continue;
        // One loop serves both kinds of card: the need chips have a disc and a bar, the timer card
        // has a timer, and a child that isn't found is skipped.
        if (auto* disc = dynamic_cast<Panel*>(w->Find("disc")))
            disc->color = night ? Color::FromRgb(0x3B4A85) : Color::FromRgb(0xFFF3E6);
        if (auto* bar = dynamic_cast<FillBar*>(w->Find("bar"))) bar->trackColor = track;
        if (auto* timer = dynamic_cast<RadialFill*>(w->Find("timer"))) timer->trackColor = track;
    }
    if (Widget* tray = hud->Find("tray"))
        for (const auto& c : tray->Children())
            if (auto* tile = dynamic_cast<Panel*>(c.get())) {
                // Both ends of the gradient change, or a night tile would fade into its day
                // colour.
                tile->color = night ? Color::FromRgb(0x4A5A9A) : Color::FromRgb(0xFFF6E8);
                tile->bottomColor = night ? Color::FromRgb(0x35437A) : Color::FromRgb(0xFFE3C2);
            }
}

} // namespace tolvane
