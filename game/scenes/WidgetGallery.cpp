#include "game/scenes/WidgetGallery.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/render/Image.h"
#include "engine/render/TextureRegistry.h"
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
#include <string>

namespace tolvane {

using namespace engine;

namespace {

// Little pictures drawn at start-up: the gallery needs icons without asset files.
struct Icons {
    TextureHandle coin = 0, gem = 0, heart = 0, leaf = 0, star = 0;
    TextureHandle flags[4] = {0, 0, 0, 0};
};

float Coverage(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

Image Disc(int size, uint32_t fill, uint32_t rim, float rimWidth) {
    Image img(size, size, 0);
    float c = float(size) * 0.5f, r = c - 1;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float d = std::hypot(float(x) + 0.5f - c, float(y) + 0.5f - c);
            img.BlendPixel(x, y, rim, Coverage(d - r));
            img.BlendPixel(x, y, fill, Coverage(d - (r - rimWidth)));
        }
    return img;
}

// Signed distance to a regular star polygon, approximated by the polygon test on a fine grid.
bool InStar(float x, float y, int points, float outer, float inner) {
    float a = std::atan2(y, x), r = std::hypot(x, y);
    float seg = 3.14159265f / float(points);
    float k = std::fmod(a + 3.14159265f * 2.5f, 2 * seg) - seg;  // -seg..seg around a tip
    float t = std::abs(k) / seg;
    float edge = outer * (1 - t) + inner * t;
    return r < edge;
}

Image Star(int size, uint32_t fill) {
    Image img(size, size, 0);
    const int ss = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    float px = float(x) + (float(sx) + 0.5f) / ss - size * 0.5f;
                    float py = float(y) + (float(sy) + 0.5f) / ss - size * 0.52f;
                    hits += InStar(px, py, 5, size * 0.48f, size * 0.21f);
                }
            if (hits) img.BlendPixel(x, y, fill, float(hits) / (ss * ss));
        }
    return img;
}

Image Heart(int size, uint32_t fill) {
    Image img(size, size, 0);
    const int ss = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    float u = ((float(x) + (float(sx) + 0.5f) / ss) / size - 0.5f) * 2.6f;
                    float v = -((float(y) + (float(sy) + 0.5f) / ss) / size - 0.45f) * 2.6f;
                    float q = u * u + v * v - 1;
                    hits += q * q * q - u * u * v * v * v < 0;
                }
            if (hits) img.BlendPixel(x, y, fill, float(hits) / (ss * ss));
        }
    return img;
}

Image Gem(int size) {
    Image img(size, size, 0);
    const int ss = 4;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            for (int sy = 0; sy < ss; ++sy)
                for (int sx = 0; sx < ss; ++sx) {
                    float u = (float(x) + (float(sx) + 0.5f) / ss) / size - 0.5f;
                    float v = (float(y) + (float(sy) + 0.5f) / ss) / size;
                    bool in = v > 0.12f && v < 0.92f &&
                              (v < 0.38f ? std::abs(u) < 0.3f + (v - 0.12f) * 0.6f : std::abs(u) < (0.92f - v) * 0.85f);
                    hits += in;
                }
            float u = float(x) / size - 0.5f, v = float(y) / size;
            uint32_t c = v < 0.38f ? (u < 0 ? 0x8EF0FFFFu : 0x5AD8F5FFu) : (u < 0 ? 0x2FB5E8FFu : 0x1C8FD1FFu);
            if (hits) img.BlendPixel(x, y, c, float(hits) / (ss * ss));
        }
    return img;
}

Image Leaf(int size) {
    Image img(size, size, 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float u = (float(x) + 0.5f) / size - 0.5f, v = (float(y) + 0.5f) / size - 0.5f;
            // Two overlapping circles make a leaf along the diagonal.
            float d1 = std::hypot(u - 0.2f, v + 0.2f) - 0.5f, d2 = std::hypot(u + 0.2f, v - 0.2f) - 0.5f;
            float d = std::max(d1, d2) * size;
            img.BlendPixel(x, y, 0x6BCB3BFFu, Coverage(d));
            if (std::abs(u + v) < 0.02f && std::abs(u) < 0.3f) img.BlendPixel(x, y, 0x3E8E22FFu, 0.9f);
        }
    return img;
}

Image Flag(const uint32_t* stripes, int n, bool vertical) {
    const int w = 96, h = 64;
    Image img(w, h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int i = vertical ? x * n / w : y * n / h;
            // Rounded corners.
            float cx = std::clamp(float(x) + 0.5f, 8.0f, w - 8.0f), cy = std::clamp(float(y) + 0.5f, 8.0f, h - 8.0f);
            float d = std::hypot(float(x) + 0.5f - cx, float(y) + 0.5f - cy) - 8;
            img.BlendPixel(x, y, stripes[i], Coverage(d));
        }
    return img;
}

const Icons& GetIcons() {
    static Icons icons;
    static bool made = false;
    auto& reg = TextureRegistry::Instance();
    // Made again if the registry was cleared since (tests).
    if (made && reg.Find(icons.coin)) return icons;
    Image coin = Disc(96, 0xFFC928FFu, 0xE89B0CFFu, 9);
    Image inner = Disc(40, 0xFFE27AFFu, 0xFFE27AFFu, 0);
    coin.Blit(inner, 28, 28);
    icons.coin = reg.Add(std::move(coin));
    icons.gem = reg.Add(Gem(96));
    icons.heart = reg.Add(Heart(96, 0xFF5A7AFFu));
    icons.leaf = reg.Add(Leaf(96));
    icons.star = reg.Add(Star(96, 0xFFD54FFFu));
    const uint32_t gb[] = {0x012169FFu, 0xFFFFFFFFu, 0xC8102EFFu, 0xFFFFFFFFu, 0x012169FFu};
    const uint32_t de[] = {0x000000FFu, 0xDD0000FFu, 0xFFCE00FFu};
    const uint32_t es[] = {0xAA151BFFu, 0xF1BF00FFu, 0xF1BF00FFu, 0xAA151BFFu};
    const uint32_t pl[] = {0xFFFFFFFFu, 0xDC143CFFu};
    icons.flags[0] = reg.Add(Flag(gb, 5, false));
    icons.flags[1] = reg.Add(Flag(de, 3, false));
    icons.flags[2] = reg.Add(Flag(es, 4, false));
    icons.flags[3] = reg.Add(Flag(pl, 2, false));
    made = true;
    return icons;
}

const Color kInk = Color::FromRgb(0x3A3550);
const Color kMuted = Color::FromRgb(0x8A84A3);

Panel& Card(Widget& parent, const char* name, float y, float h) {
    auto& card = parent.Add<Panel>(name);
    card.Card(Color(1, 1, 1, 0.96f), 44, Color(0.1f, 0.05f, 0.3f, 0.28f));
    card.shadowBlur = 36;
    card.shadowOffset = {0, 12};
    card.transform = RectTransform::At({0.5f, 0}, {0, y}, {1000, h});
    card.transform.pivot = {0.5f, 0};
    return card;
}

Label& Heading(Widget& parent, const char* text, float x, float y) {
    auto& l = parent.Add<Label>("", text, 40);
    l.style.align = TextAlign::LEFT;
    l.style.color = kMuted;
    l.style.wrap = false;
    l.transform = RectTransform::At({0, 0}, {x, y}, {600, 56});
    return l;
}

Button& ColourButton(Widget& parent, const char* name, const char* text, uint32_t top, uint32_t bottom) {
    auto& b = parent.Add<Button>(name, text);
    b.color = Color::FromRgb(top);
    b.bottomColor = Color::FromRgb(bottom);
    b.transform.sizeDelta = {292, 124};
    return b;
}

} // namespace

void WidgetGallery::Register() { Scenes::Register(kName, &WidgetGallery::Build); }

void WidgetGallery::Build(World& world) {
    const Icons& icons = GetIcons();
    GameObject& object = world.CreateObject("WidgetGalleryPanel");
    auto& root = object.AddComponent<UiElement>().Build<Panel>("widget-gallery");
    root.transform = RectTransform::Stretch();
    root.color = Color::FromRgb(0x8EC5FF);
    root.bottomColor = Color::FromRgb(0xB79CFF);
    root.gradient = true;
    root.raycastTarget = false;

    // Header: title and a resource chip with an icon.
    auto& title = root.Add<Label>("title", "<size=76>Tolvane</size>\n<color=#FFFFFFC8>widget gallery</color>", 40);
    title.style.color = Color(1, 1, 1, 1);
    title.style.align = TextAlign::LEFT;
    title.shadowed = true;
    title.transform = RectTransform::At({0, 0}, {48, 56}, {560, 170});
    auto& chip = root.Add<Panel>("coins-chip");
    chip.Card(Color(0.15f, 0.1f, 0.35f, 0.35f), 40, Color(0, 0, 0, 0));
    chip.transform = RectTransform::At({1, 0}, {-48, 80}, {300, 84});
    auto& coin = chip.Add<Panel>("coin-icon");
    coin.Icon(icons.coin);
    coin.transform = RectTransform::At({0, 0.5f}, {10, 0}, {68, 68});
    coin.transform.pivot = {0, 0.5f};
    auto& coins = chip.Add<Label>("coins", "1 250", 44);
    coins.style.color = Color(1, 1, 1, 1);
    coins.style.align = TextAlign::RIGHT;
    coins.transform = RectTransform::Stretch(90, 0, 26, 0);

    // Status line that every control writes to.
    auto& statusCard = root.Add<Panel>("status-card");
    statusCard.Card(Color(0.1f, 0.05f, 0.3f, 0.3f), 30, Color(0, 0, 0, 0));
    statusCard.transform = RectTransform::At({0.5f, 0}, {0, 250}, {1000, 84});
    statusCard.transform.pivot = {0.5f, 0};
    auto& status = statusCard.Add<Label>("status", "Ready", 40);
    status.style.color = Color(1, 1, 1, 1);
    status.transform = RectTransform::Stretch(24, 0, 24, 0);
    Label* statusPtr = &status;
    auto say = [statusPtr](std::string text) { statusPtr->SetText(std::move(text)); };

    // Buttons, one locked under an overlay that takes its taps.
    Panel& buttons = Card(root, "buttons-card", 360, 300);
    Heading(buttons, "Buttons", 40, 28);
    auto& row = buttons.Add<HorizontalLayout>("button-row");
    row.transform = RectTransform::At({0.5f, 0}, {0, 110}, {940, 140});
    row.transform.pivot = {0.5f, 0};
    row.spacing = 24;
    row.mainAlign = LinearLayout::Align::CENTER;
    ColourButton(row, "play-button", "Play", 0x6EDB6E, 0x34B24A).onClick = [say] { say("Play pressed"); };
    auto& shop = ColourButton(row, "shop-button", "Shop", 0xFFB347, 0xF0802C);
    auto& locked = ColourButton(row, "locked-button", "Arena", 0xB48CFF, 0x7E5BEF);
    locked.onClick = [say] { say("Arena opened"); };
    auto& lock = locked.Add<Panel>("lock-overlay");
    lock.Card(Color::FromRgb(0x8F86A8), 36, Color(0, 0, 0, 0));
    lock.bottomColor = Color::FromRgb(0x6F6690);
    lock.gradient = true;
    lock.transform = RectTransform::Stretch();
    // The lock answers the tap itself, so the button under it never hears of it.
    lock.onClick = [say] { say("Arena unlocks at level 5"); };
    auto& lockText = lock.Add<Label>("lock-text", "Level 5", 40);
    lockText.style.color = Color(1, 1, 1, 1);
    lockText.shadowed = true;
    lockText.transform = RectTransform::Stretch(90, 6, 16, 6);
    auto& lockStar = lock.Add<Panel>("lock-icon");
    lockStar.Icon(icons.star);
    lockStar.raycastTarget = false;
    lockStar.transform = RectTransform::At({0, 0.5f}, {24, 0}, {72, 72});
    lockStar.transform.pivot = {0, 0.5f};

    // Progress: a need bar, a radial timer, a slider with its value and a switch.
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
    shop.onClick = [say, hungerPtr] {
        hungerPtr->value = std::min(1.0f, hungerPtr->value + 0.1f);
        say("Hunger " + std::to_string(int(std::lround(hungerPtr->value * 100))) + "%");
    };
    auto& timer = progress.Add<RadialFill>("timer-radial");
    timer.value = 0.4f;
    timer.thickness = 26;
    timer.fillColor = Color::FromRgb(0x7C5CFF);
    timer.transform = RectTransform::At({1, 0}, {-70, 30}, {164, 164});
    auto& timerText = timer.Add<Label>("timer-text", "40%", 40);
    timerText.style.color = kInk;
    timerText.transform = RectTransform::Stretch();
    auto& pie = progress.Add<RadialFill>("cooldown-pie");
    pie.value = 0.7f;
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
    slider.SetValueWithoutNotify(6);
    slider.transform = RectTransform::At({0, 0}, {30, 270}, {560, 90});
    auto& volume = progress.Add<Label>("volume-value", "6", 44);
    volume.style.color = kInk;
    volume.transform = RectTransform::At({0, 0}, {600, 270}, {90, 90});
    Label* volumePtr = &volume;
    slider.onValueChanged = [volumePtr](float v) { volumePtr->SetText(std::to_string(int(v))); };
    Heading(progress, "Sound", 740, 206).transform.sizeDelta = {200, 56};
    auto& toggle = progress.Add<Toggle>("sound-toggle", true);
    toggle.transform = RectTransform::At({0, 0}, {760, 272}, {160, 88});
    toggle.onValueChanged = [say](bool on) { say(on ? "Sound on" : "Sound off"); };

    // Choices and text: a language list with flags and the dragon's name, echoed literally.
    Panel& form = Card(root, "form-card", 1120, 330);
    Heading(form, "Language", 40, 24);
    auto& language = form.Add<Dropdown>("language-dropdown");
    language.options = {{"English", icons.flags[0], 1.5f}, {"Deutsch", icons.flags[1], 1.5f},
                        {"Español", icons.flags[2], 1.5f}, {"Polski", icons.flags[3], 1.5f}};
    language.RefreshShownValue();
    language.transform = RectTransform::At({0, 0}, {40, 84}, {440, 110});
    Dropdown* languagePtr = &language;
    language.onValueChanged = [say, languagePtr](int v) { say("Language: " + languagePtr->options[size_t(v)].text); };
    Heading(form, "Name", 520, 24);
    auto& name = form.Add<InputField>("name-field", "Dragon name");
    name.maxLength = 16;
    name.transform = RectTransform::At({0, 0}, {520, 84}, {440, 110});
    auto& echo = form.Add<Label>("name-echo", "", 42);
    echo.style.literal = true;
    echo.style.color = kInk;
    echo.style.align = TextAlign::LEFT;
    echo.style.wrap = false;
    echo.transform = RectTransform::At({0, 0}, {40, 220}, {920, 80});
    auto& rich = form.Add<Label>("rich-text", "", 34);
    rich.SetText("<color=#8A84A3FF>Rich text:</color> <size=44>Größe</size> <color=#F2557AFF>años</color> "
                 "<color=#7C5CFFFF>żółć ąęłńś</color>");
    rich.style.align = TextAlign::LEFT;
    rich.style.color = kInk;
    rich.style.wrap = false;
    rich.transform = RectTransform::At({0, 0}, {40, 268}, {920, 50});
    Label* echoPtr = &echo;
    name.onValueChanged = [echoPtr](const std::string& s) { echoPtr->SetText(s.empty() ? "" : "Hello, " + s + "!"); };

    // Scrolling: a horizontal shelf of items and a grid of tiles inside a vertical list.
    Panel& lists = Card(root, "lists-card", 1480, 410);
    Heading(lists, "Shop", 40, 20);
    auto& shelf = lists.Add<ScrollView>("items-scroll");
    shelf.horizontal = true;
    shelf.vertical = false;
    shelf.transform = RectTransform::At({0, 0}, {24, 78}, {952, 150});
    auto& items = shelf.MakeContent<HorizontalLayout>("items");
    items.fitContent = true;
    items.spacing = 18;
    items.paddingLeft = items.paddingRight = 16;
    items.transform.sizeDelta = {0, 150};
    const TextureHandle itemIcons[] = {icons.coin, icons.gem, icons.heart, icons.leaf, icons.star};
    const char* itemNames[] = {"Coins", "Gems", "Love", "Herbs", "Stars"};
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
        l.transform = RectTransform::StretchWidth(1, -4, 44, 4, 4);
        item.onClick = [say, i] { say("Item " + std::to_string(i + 1)); };
    }
    auto& list = lists.Add<ScrollView>("list-scroll");
    list.transform = RectTransform::At({0, 0}, {24, 244}, {952, 140});
    auto& grid = list.MakeContent<GridLayout>("grid");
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
        ic.Icon(itemIcons[(i + 2) % 5]);
        ic.raycastTarget = false;
        ic.transform = RectTransform::At({0.5f, 0.5f}, {0, -10}, {56, 56});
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
    reset.transform = RectTransform::At({1, 0}, {-24, 10}, {320, 68});
    ScrollView* shelfPtr = &shelf;
    ScrollView* listPtr = &list;
    reset.onClick = [say, shelfPtr, listPtr] {
        shelfPtr->ScrollToStart();
        listPtr->ScrollToStart();
        say("Scrolled to start");
    };
}

} // namespace tolvane
