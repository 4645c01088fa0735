/*
 * Builds a full-screen panel that shows the engine's UI widgets with live handlers, and registers
 * it both as a template and as a scene of its own. Open returns the panel that is already there or
 * makes one from the template, which runs BuildPanel. BuildPanel loads the icons, creates the
 * status line, then adds the cards from top to bottom. The controls report through one shared
 * writer to that status line or update a label of their own card. Handlers keep copies of the
 * writer and plain pointers to widgets of the same panel, so they must not be used once the panel
 * is gone.
 */
#include "game/scenes/WidgetGallery.h"

#include "game/core/BackKeyReturn.h"
#include "game/scenes/GestureReadout.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/assets/Assets.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/RadialFill.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiElement.h"
#include "engine/ui/VerticalLayout.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

namespace tolvane {

using namespace engine;

namespace {

// The gallery's pictures come from the game's named icons.
struct Icons {
    // The handles stay 0 until GetIcons fills them.
    TextureHandle coin = 0, gem = 0, heart = 0, leaf = 0, star = 0, lock = 0;
    TextureHandle flags[4] = {0, 0, 0, 0};
    // Used when the first flag cannot be loaded or has no height.
    float flagAspect = 1.5f;
};

// A picture that fails to load is replaced by the white texture, so the gallery still builds and
// the gap shows as a plain shape.
TextureHandle Sprite(const char* name) {
    auto s = Assets::LoadSprite(name);
    return s ? s->texture : kWhiteTexture;
}

// The order of the flags matters: English, German, Spanish, Polish, the same as the options of the
// language list, which picks them by index.
Icons GetIcons() {
    Icons icons;
    icons.coin = Sprite("icon-coin");
    icons.gem = Sprite("icon-diamond");
    icons.heart = Sprite("icon-heart");
    icons.leaf = Sprite("icon-apple");
    icons.star = Sprite("icon-star");
    icons.lock = Sprite("icon-lock");
    const char* flags[4] = {"flag_en", "flag_de", "flag_es", "flag_pl"};
    for (int i = 0; i < 4; ++i) icons.flags[i] = Sprite(flags[i]);
    // The height is tested before it divides. One flag's ratio serves all four, so the flag
    // pictures need the same proportions; a picture of 300 by 200 gives 1.5.
    if (auto f = Assets::LoadSprite("flag_en"); f && f->height > 0)
        icons.flagAspect = float(f->width) / float(f->height);
    return icons;
}

// Dark ink is for text on the light cards, and the muted shade for headings and for the tabs that
// are not highlighted.
const Color kInk = Color::FromRgb(0x3A3550);
const Color kMuted = Color::FromRgb(0x8A84A3);

// The pivot is on the upper edge, so y is where the card starts. Cards are placed by hand with 30
// between them: the buttons card ends at 360 + 300 = 660 and the progress card starts at 690.
// Making one taller means moving all those below it.
Panel& Card(Widget& parent, const char* name, float y, float h) {
    auto& card = parent.Add<Panel>(name);
    card.Card(Color(1, 1, 1, 0.96f), 44, Color(0.1f, 0.05f, 0.3f, 0.28f));
    card.shadowBlur = 36;
    card.shadowOffset = {0, 12};
    card.transform = RectTransform::At({0.5f, 0}, {0, y}, {1000, h});
    card.transform.pivot = {0.5f, 0};
    return card;
}

// Returns the label so that a caller can adjust it, as the "Sound" heading does with its width.
Label& Heading(Widget& parent, const char* text, float x, float y) {
    auto& l = parent.Add<Label>("", text, 40);
    l.style.align = TextAlign::LEFT;
    l.style.color = kMuted;
    l.style.wrap = false;
    l.transform = RectTransform::At({0, 0}, {x, y}, {600, 56});
    return l;
}

// Sets only the size, because the row's layout decides the position. Three buttons of 292 with two
// gaps of 24 take 924 of the row's 940.
Button& ColourButton(Widget& parent, const char* name, const char* text, uint32_t top, uint32_t bottom) {
    auto& b = parent.Add<Button>(name, text);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.transform.sizeDelta = {292, 124};
    return b;
}

// What the parts of the panel share: its icons and the status line every control writes to.
struct GalleryParts {
    // A reference, so the icons must outlive the building of the cards. Click handlers must not
    // keep it, because it ends with BuildPanel.
    const Icons& icons;
    std::function<void(std::string)> say;
};

// The close button, the title, a resource chip and the last gesture's readout.
void BuildHeader(GameObject& object, UiElement& element, Panel& root, const Icons& icons) {
    // Captured as a pointer by value, since the reference parameter belongs to this call while the
    // handler runs much later.
    UiElement* elementPtr = &element;
    auto& close = root.Add<Button>("close-gallery", "X");
    close.color = Color::FromRgb(0xFF7A8A);
    close.bottomColor = Color::FromRgb(0xE84A64);
    close.cornerRadius = 42;
    close.transform = RectTransform::At({1, 0}, {-40, 250}, {84, 84});
    close.GetLabel().style.size = 40;
    close.onClick = [elementPtr] { elementPtr->Close(); };

    // Header: title and a resource chip with an icon.
    auto& title = root.Add<Label>("title", "<size=76>Tolvane</size>\n<color=#FFFFFFC8>widget gallery</color>", 40);
    // The label's colour and its size of 40 are only defaults: the markup sets the first line to
    // 76 and gives the second line a fainter white.
    title.style.color = Color(1, 1, 1, 1);
    title.style.align = TextAlign::LEFT;
    title.shadowed = true;
    title.transform = RectTransform::At({0, 0}, {48, 56}, {560, 170});
    auto& chip = root.Add<Panel>("coins-chip");
    chip.Card(Color(0.15f, 0.1f, 0.35f, 0.35f), 40, Color(0, 0, 0, 0));
    chip.transform = RectTransform::At({1, 0}, {-48, 70}, {300, 84});
    auto& coin = chip.Add<Panel>("coin-icon");
    coin.Icon(icons.coin);
    coin.transform = RectTransform::At({0, 0.5f}, {10, 0}, {68, 68});
    coin.transform.pivot = {0, 0.5f};
    auto& coins = chip.Add<Label>("coins", "1 250", 44);
    coins.style.color = Color(1, 1, 1, 1);
    coins.style.align = TextAlign::RIGHT;
    // The left margin of 90 keeps the number clear of the coin, which ends at 10 + 68 = 78.
    coins.transform = RectTransform::Stretch(90, 0, 26, 0);

    // What the last gesture was, under the coins.
    auto& gesture = root.Add<Label>("gesture", "Swipe, pinch or tap", 30);
    gesture.style.color = Color(1, 1, 1, 0.85f);
    gesture.style.align = TextAlign::RIGHT;
    gesture.style.wrap = false;
    gesture.transform = RectTransform::At({1, 0}, {-52, 166}, {560, 50});
    // The readout sits on the panel's own object, the one whose tree holds the label it writes to.
    object.AddComponent<GestureReadout>().label = &gesture;
}

// The status line that every control writes to, beside the close button; returns its writer.
std::function<void(std::string)> BuildStatusLine(Panel& root) {
    auto& statusCard = root.Add<Panel>("status-card");
    statusCard.Card(Color(0.1f, 0.05f, 0.3f, 0.3f), 30, Color(0, 0, 0, 0));
    // Same top and height as the close button, so the two form one line. It ends at 334, just
    // above the first card at 360.
    statusCard.transform = RectTransform::At({0, 0}, {40, 250}, {860, 84});
    statusCard.transform.pivot = {0, 0};
    auto& status = statusCard.Add<Label>("status", "Ready", 40);
    status.style.color = Color(1, 1, 1, 1);
    status.transform = RectTransform::Stretch(24, 0, 24, 0);
    // The returned writer outlives this function, so it holds the label's address and not the
    // local reference.
    Label* statusPtr = &status;
    return [statusPtr](std::string text) { statusPtr->SetText(std::move(text)); };
}

// Buttons, one locked under an overlay that takes its taps; returns the shop button, which the
// progress card wires to its bar.
Button& BuildButtonsCard(Panel& root, const GalleryParts& p) {
    const Icons& icons = p.icons;
    // A copy of the writer, which each handler copies again. Capturing the parts by reference
    // would leave handlers pointing at a local of BuildPanel.
    auto say = p.say;
    Panel& buttons = Card(root, "buttons-card", 360, 300);
    Heading(buttons, "Buttons", 40, 28);
    auto& row = buttons.Add<HorizontalLayout>("button-row");
    row.transform = RectTransform::At({0.5f, 0}, {0, 110}, {940, 140});
    row.transform.pivot = {0.5f, 0};
    row.spacing = 24;
    row.mainAlign = LinearLayout::Align::CENTER;
    ColourButton(row, "play-button", "Play", 0x6EDB6E, 0x34B24A).onClick = [say] { say("Play pressed"); };
    // Gets no handler here: the bar it fills does not exist yet, so BuildProgressCard sets it.
    auto& shop = ColourButton(row, "shop-button", "Shop", 0xFFB347, 0xF0802C);
    auto& locked = ColourButton(row, "locked-button", "Arena", 0xB48CFF, 0x7E5BEF);
    // Not reached while the overlay covers the button; without the overlay the same button would
    // answer with this.
    locked.onClick = [say] { say("Arena opened"); };
    auto& lock = locked.Add<Panel>("lock-overlay");
    lock.Card(Color::FromRgb(0x8F86A8), 36, Color(0, 0, 0, 0));
    lock.bottomColor = Color::FromRgb(0x6F6690);
    lock.gradient = true;
    // Covers the button completely, as an uncovered edge would still pass taps to the button
    // below.
    lock.transform = RectTransform::Stretch();
    // The lock answers the tap itself, so the button under it never hears of it.
    lock.onClick = [say] { say("Arena unlocks at level 5"); };
    auto& lockText = lock.Add<Label>("lock-text", "Level 5", 40);
    lockText.style.color = Color(1, 1, 1, 1);
    lockText.shadowed = true;
    lockText.transform = RectTransform::Stretch(90, 6, 16, 6);
    auto& lockStar = lock.Add<Panel>("lock-icon");
    lockStar.Icon(icons.lock);
    // The picture lets taps through, so touching the lock counts as touching the overlay.
    lockStar.raycastTarget = false;
    lockStar.transform = RectTransform::At({0, 0.5f}, {24, 0}, {72, 72});
    lockStar.transform.pivot = {0, 0.5f};
    return shop;
}

// Progress: a need bar, a radial timer, a slider with its value and a switch.
void BuildProgressCard(Panel& root, Button& shop, const GalleryParts& p) {
    const Icons& icons = p.icons;
    auto say = p.say;
    Panel& progress = Card(root, "progress-card", 690, 400);
    Heading(progress, "Progress", 40, 28);
    auto& heart = progress.Add<Panel>("heart-icon");
    heart.Icon(icons.heart);
    heart.raycastTarget = false;
    heart.transform = RectTransform::At({0, 0}, {40, 104}, {72, 72});
    auto& hunger = progress.Add<FillBar>("hunger-bar");
    hunger.value = 0.66f;
    hunger.fillColor = Color::FromRgb(0xFF8FA3);
    hunger.fillBottomColor = Color::FromRgb(0xF2557A);
    hunger.transform = RectTransform::At({0, 0}, {128, 112}, {460, 56});
    FillBar* hungerPtr = &hunger;
    // Each press adds a tenth and stops at full: 66% goes to 76, 86, 96 and then 100, where it
    // stays.
    shop.onClick = [say, hungerPtr] {
        hungerPtr->value = std::min(1.0f, hungerPtr->value + 0.1f);
        // Rounded, not cut off, because a sum of floats may land just under the wanted number and
        // 75.999 would read as 75.
        say("Hunger " + std::to_string(int(std::lround(hungerPtr->value * 100))) + "%");
    };
    auto& timer = progress.Add<RadialFill>("timer-radial");
    // The text "40%" below is written by hand and does not follow this value, so change both
    // together.
    timer.value = 0.4f;
    timer.thickness = 26;
    timer.fillColor = Color::FromRgb(0x7C5CFF);
    timer.transform = RectTransform::At({1, 0}, {-70, 30}, {164, 164});
    auto& timerText = timer.Add<Label>("timer-text", "40%", 40);
    timerText.style.color = kInk;
    timerText.transform = RectTransform::Stretch();
    auto& pie = progress.Add<RadialFill>("cooldown-pie");
    pie.value = 0.7f;
    // Zero thickness is for the filled pie, in contrast to the timer's ring of 26. The white fill
    // leaves the gem picture in its own colours.
    pie.thickness = 0;
    pie.texture = icons.gem;
    pie.fillColor = Color(1, 1, 1, 1);
    pie.trackColor = Color(0.2f, 0.2f, 0.3f, 0.15f);
    pie.transform = RectTransform::At({0, 0}, {612, 104}, {72, 72});

    Heading(progress, "Volume", 40, 206);
    auto& slider = progress.Add<Slider>("volume-slider");
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    // No change is reported for this first value, so the label below starts with its own "6". The
    // two numbers must agree.
    slider.SetValueWithoutNotify(6);
    slider.transform = RectTransform::At({0, 0}, {30, 270}, {560, 90});
    auto& volume = progress.Add<Label>("volume-value", "6", 44);
    volume.style.color = kInk;
    volume.transform = RectTransform::At({0, 0}, {600, 270}, {90, 90});
    Label* volumePtr = &volume;
    // Cutting to int loses nothing, because the slider is limited to whole numbers.
    slider.onValueChanged = [volumePtr](float v) { volumePtr->SetText(std::to_string(int(v))); };
    // Narrowed from the usual 600, which would run to 1340 on a card 1000 wide; with 200 it ends
    // at 940.
    Heading(progress, "Sound", 740, 206).transform.sizeDelta = {200, 56};
    auto& toggle = progress.Add<Toggle>("sound-toggle", true);
    toggle.transform = RectTransform::At({0, 0}, {760, 272}, {160, 88});
    // The switch starts on, so the first tap reports "Sound off".
    toggle.onValueChanged = [say](bool on) { say(on ? "Sound on" : "Sound off"); };
}

// Choices and text: a language list with flags and the dragon's name, echoed literally.
void BuildFormCard(Panel& root, const GalleryParts& p) {
    const Icons& icons = p.icons;
    auto say = p.say;
    Panel& form = Card(root, "form-card", 1120, 370);
    Heading(form, "Language", 40, 24);
    auto& language = form.Add<Dropdown>("language-dropdown");
    const float fa = icons.flagAspect;
    // The position in this list is the number the change handler receives, and each entry has to
    // stand beside its own flag.
    language.options = {{"English", icons.flags[0], fa},
                        {"Deutsch", icons.flags[1], fa},
                        {"Español", icons.flags[2], fa},
                        {"Polski", icons.flags[3], fa}};
    // The options were assigned straight to the field, so the closed list has to be told to show
    // its current entry.
    language.RefreshShownValue();
    language.transform = RectTransform::At({0, 0}, {40, 84}, {440, 110});
    Dropdown* languagePtr = &language;
    // The text is looked up at the moment of choice, so the index must lie within the options as
    // they are then.
    language.onValueChanged = [say, languagePtr](int v) { say("Language: " + languagePtr->options[size_t(v)].text); };
    Heading(form, "Name", 520, 24);
    auto& name = form.Add<InputField>("name-field", "Dragon name");
    name.maxLength = 16;
    name.transform = RectTransform::At({0, 0}, {520, 84}, {440, 110});
    auto& echo = form.Add<Label>("name-echo", "", 42);
    // Typed text is shown as it is. Without this, a name such as "<size=90>" would be taken as
    // markup, as in the rich text label below.
    echo.style.literal = true;
    echo.style.color = kInk;
    echo.style.align = TextAlign::LEFT;
    echo.style.wrap = false;
    echo.transform = RectTransform::At({0, 0}, {40, 206}, {920, 70});
    auto& rich = form.Add<Label>("rich-text", "", 34);
    // Mixes colour and size tags with German and Polish letters, so markup and accented glyphs can
    // be checked in one line.
    rich.SetText(
        "<color=#8A84A3FF>Rich text:</color> <size=44>Größe</size> <color=#F2557AFF>años</color> "
        "<color=#7C5CFFFF>żółć ąęłńś</color>");
    rich.style.align = TextAlign::LEFT;
    rich.style.color = kInk;
    rich.style.wrap = false;
    rich.transform = RectTransform::At({0, 0}, {40, 290}, {920, 56});
    Label* echoPtr = &echo;
    // An emptied field clears the greeting instead of leaving "Hello, !"; typing "Ada" gives
    // "Hello, Ada!".
    name.onValueChanged = [echoPtr](const std::string& s) { echoPtr->SetText(s.empty() ? "" : "Hello, " + s + "!"); };
}

// Scrolling: a horizontal shelf of items and a grid of tiles inside a vertical list, with a
// button back to the first item.
void BuildListsCard(Panel& root, const GalleryParts& p) {
    const Icons& icons = p.icons;
    auto say = p.say;
    Panel& lists = Card(root, "lists-card", 1520, 410);
    Heading(lists, "Shop", 40, 20);
    auto& shelf = lists.Add<ScrollView>("items-scroll");
    shelf.horizontal = true;
    shelf.vertical = false;
    shelf.transform = RectTransform::At({0, 0}, {24, 78}, {952, 150});
    auto& items = shelf.MakeContent<HorizontalLayout>("items");
    // The width starts at 0 and grows with the items: ten of 180, nine gaps of 18 and 16 at each
    // end make 1994. That is more than the 952 in view, so the shelf can scroll.
    items.fitContent = true;
    items.spacing = 18;
    items.paddingLeft = items.paddingRight = 16;
    items.transform.sizeDelta = {0, 150};
    // Pictures and names are paired by index and repeat after five. Item 7 takes index 2, so it
    // shows the heart and reads "Love 8". A new picture needs a name in the same place and a new
    // divisor in the loops.
    const TextureHandle itemIcons[] = {icons.coin, icons.gem, icons.heart, icons.leaf, icons.star};
    const char* itemNames[] = {"Coins", "Gems", "Love", "Apples", "Stars"};
    for (int i = 0; i < 10; ++i) {
        auto& item = items.Add<Button>("item-" + std::to_string(i));
        item.color = Color::FromRgb(i % 2 ? 0xF3EEFF : 0xEAF6FF);
        item.gradient = false;
        item.cornerRadius = 30;
        item.shadowColor = Color(0, 0, 0, 0.12f);
        item.shadowBlur = 10;
        item.shadowOffset = {0, 4};
        item.pressedScale = 0.95f;
        item.transform.sizeDelta = {180, 138};
        auto& ic = item.Add<Panel>("icon");
        ic.Icon(itemIcons[i % 5]);
        ic.raycastTarget = false;
        ic.transform = RectTransform::At({0.5f, 0}, {0, 14}, {72, 72});
        ic.transform.pivot = {0.5f, 0};
        Label& l = item.GetLabel();
        l.SetText(std::string(itemNames[i % 5]) + " " + std::to_string(i + 1));
        l.shadowed = false;
        l.style.size = 28;
        l.style.color = kInk;
        // A strip of 44 along the lower edge, 4 above the bottom. It starts at 90 in the 138-high
        // item, just under the icon that ends at 86.
        l.transform = RectTransform::StretchWidth(1, -4, 44, 4, 4);
        // The index is captured by value, since the loop variable is gone when the tap comes.
        // Object names count from 0 and the shown texts from 1, so "item-0" reports "Item 1".
        item.onClick = [say, i] { say("Item " + std::to_string(i + 1)); };
    }
    auto& list = lists.Add<ScrollView>("list-scroll");
    list.transform = RectTransform::At({0, 0}, {24, 244}, {952, 140});
    auto& grid = list.MakeContent<GridLayout>("grid");
    // Six cells of 140 with five gaps of 16 take 920 of the 952 width. Eighteen tiles make three
    // rows, 392 high, in a view of 140, so this list scrolls vertically.
    grid.cellSize = {140, 120};
    grid.spacing = {16, 16};
    grid.columns = 6;
    grid.centerRows = true;
    grid.fitContent = true;
    grid.transform.sizeDelta = {952, 0};
    for (int i = 0; i < 18; ++i) {
        auto& tile = grid.Add<Button>("tile-" + std::to_string(i));
        tile.color = Color::FromRgb(0xFFF4D6);
        tile.gradient = false;
        tile.cornerRadius = 26;
        tile.shadowColor = Color(0, 0, 0, 0);
        tile.outlineColor = Color::FromRgb(0xF5D27A);
        tile.outlineWidth = 3;
        auto& ic = tile.Add<Panel>("icon");
        // Shifted by two against the shelf, so the first tile shows the heart and not the coin.
        ic.Icon(itemIcons[(i + 2) % 5]);
        ic.raycastTarget = false;
        ic.transform = RectTransform::At({0.5f, 0.5f}, {0, -10}, {56, 56});
        // Counts rise in threes, from "x3" on the first tile to "x54" on the last.
        auto& count = tile.Add<Label>("count", "x" + std::to_string((i + 1) * 3), 26);
        count.style.color = kInk;
        count.transform = RectTransform::StretchWidth(1, -2, 36);
        tile.onClick = [say, i] { say("Tile " + std::to_string(i + 1)); };
    }

    // Back to the first item.
    auto& reset = lists.Add<Button>("reset-button", "Back to start");
    reset.color = Color::FromRgb(0x5DA9FF);
    reset.bottomColor = Color::FromRgb(0x3F7FE8);
    reset.cornerRadius = 30;
    reset.GetLabel().style.size = 34;
    // Ends at 10 + 68 = 78, exactly where the shelf begins, so a taller button would cover the
    // first row of items.
    reset.transform = RectTransform::At({1, 0}, {-24, 10}, {320, 68});
    ScrollView* shelfPtr = &shelf;
    ScrollView* listPtr = &list;
    // One press rewinds both views, the shelf sideways and the grid upwards.
    reset.onClick = [say, shelfPtr, listPtr] {
        shelfPtr->ScrollToStart();
        listPtr->ScrollToStart();
        say("Scrolled to start");
    };
}

// A tab bar along the bottom edge, as the game's screens have.
void BuildTabBar(Panel& root, const GalleryParts& p) {
    const Icons& icons = p.icons;
    auto say = p.say;
    auto& tabs = root.Add<Panel>("tab-bar");
    tabs.Card(Color(1, 1, 1, 0.94f), 0, Color(0.1f, 0.05f, 0.3f, 0.25f));
    // The shadow is cast upwards because the bar lies on the bottom edge, where a downward one
    // would fall outside the panel.
    tabs.shadowOffset = {0, -6};
    tabs.transform = RectTransform::StretchWidth(1, 0, 190);
    auto& tabRow = tabs.Add<HorizontalLayout>("tabs");
    // The margins leave 190 - 18 - 30 = 142 for tabs that are 140 high.
    tabRow.transform = RectTransform::Stretch(30, 18, 30, 30);
    tabRow.mainAlign = LinearLayout::Align::CENTER;
    tabRow.spacing = 24;
    const TextureHandle tabIcons[4] = {icons.heart, icons.leaf, icons.star, icons.gem};
    const char* tabNames[4] = {"Home", "Food", "Games", "Shop"};
    for (int i = 0; i < 4; ++i) {
        auto& tab = tabRow.Add<Button>(std::string("tab-") + tabNames[i]);
        tab.transform.sizeDelta = {220, 140};
        tab.gradient = false;
        // The first tab is drawn as the chosen one and the others get a fully transparent
        // background. The look is set while building; a tap only writes to the status line.
        tab.color = i == 0 ? Color::FromRgb(0xEDE7FF) : Color(1, 1, 1, 0);
        tab.shadowColor = Color(0, 0, 0, 0);
        tab.cornerRadius = 36;
        tab.pressedScale = 0.92f;
        auto& ic = tab.Add<Panel>("icon");
        ic.Icon(tabIcons[i]);
        ic.raycastTarget = false;
        ic.transform = RectTransform::At({0.5f, 0}, {0, 14}, {64, 64});
        ic.transform.pivot = {0.5f, 0};
        Label& l = tab.GetLabel();
        l.SetText(tabNames[i]);
        l.shadowed = false;
        l.style.size = 30;
        l.style.color = i == 0 ? Color::FromRgb(0x7C5CFF) : kMuted;
        l.transform = RectTransform::StretchWidth(1, -8, 44);
        // The handler gets its own string and does not depend on the local array of names.
        std::string tabName = tabNames[i];
        tab.onClick = [say, tabName] { say(tabName + " tab"); };
    }
}

} // namespace

void WidgetGallery::Register() {
    // The template comes first because the scene's builder calls Open, which creates the panel
    // from it by name.
    Templates::Register(kTemplate, &WidgetGallery::BuildPanel);
    Scenes::Register(kName, [](World& world) {
        Open(world);
        // Something of the scene to tap, for scenarios; the panel covers the screen, so it is told directly.
        world.CreateObject("Egg");
        BackKeyReturn::AddTo(world);
    });
}

// Safe to call repeatedly: a panel already in the world is returned instead of a second one being
// stacked on top. The result is null when the template yields no object.
GameObject* WidgetGallery::Open(World& world) {
    if (GameObject* open = world.Find(kPanelName)) return open;
    GameObject* panel = world.Instantiate(kTemplate);
    // The name given here is the one the search above looks for. Without it, the next call would
    // not find the panel and would open another.
    if (panel) panel->SetName(kPanelName);
    return panel;
}

void WidgetGallery::BuildPanel(GameObject& object) {
    // Kept in a local for the whole build, because the parts refer to it; the widgets take the
    // texture handles they need from it.
    const Icons icons = GetIcons();
    auto& element = object.AddComponent<UiElement>();
    auto& root = element.Build<Panel>("widget-gallery");
    root.transform = RectTransform::Stretch();
    root.color = Color::FromRgb(0x8EC5FF);
    root.bottomColor = Color::FromRgb(0xB79CFF);
    root.gradient = true;
    // The panel is a full screen: nothing under it takes taps while it is open.
    root.raycastTarget = true;

    BuildHeader(object, element, root, icons);
    // The status line has to come before the cards, since their handlers copy its writer from the
    // parts.
    const GalleryParts parts{icons, BuildStatusLine(root)};
    // Built before the progress card, which needs the shop button to connect it to the hunger bar.
    Button& shop = BuildButtonsCard(root, parts);
    BuildProgressCard(root, shop, parts);
    BuildFormCard(root, parts);
    BuildListsCard(root, parts);
    BuildTabBar(root, parts);
}

} // namespace tolvane
