/*
 * Puts together the widgets that shops share: the card with its grid, the tiles, the lock cover
 * and the wallet chip. A shop calls MakeShelf once, then Make for each tile with the shelf's grid
 * as parent, and fills or recolours the pieces through the returned pointers. Those pointers do
 * not own anything; the widgets belong to the parents they were added to. Positions are fixed
 * numbers that depend on each other, so a change to one size usually means moving its neighbours.
 */
#include "game/economy/ShopTile.h"

#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "game/core/DelayedTouch.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/economy/ResourceLabel.h"

namespace tolvane {

using engine::Color;
using engine::RectTransform;

ShopTile::Shelf ShopTile::MakeShelf(engine::Widget& root, const std::string& name, std::string_view title,
                                    std::function<void()> onClose) {
    Shelf shelf;
    root.transform = RectTransform::Stretch();
    UiKit::Backdrop(root);
    auto& card = UiKit::Card(root, name + "-card", {1000, 1640});
    shelf.card = &card;
    auto& cross = UiKit::CloseCross(card);
    cross.SetName(name + "Close");
    // The tap guard is asked before the callback is tested, and an empty `onClose` makes the cross
    // do nothing.
    cross.onClick = [onClose = std::move(onClose)] {
        if (DelayedTouch::TryTouch() && onClose) onClose();
    };
    shelf.close = &cross;
    auto& heading = UiKit::Text(card, name + "-title", title, 68);
    heading.transform = RectTransform::StretchWidth(0, 40, 100, 140, 140);
    heading.style.minSize = 40;

    auto& scroll = card.Add<engine::ScrollView>(name + "-scroll");
    // The top inset of 250 keeps the list below the title, which ends at 40 + 100 = 140, and below
    // the chips that sit under it.
    scroll.transform = RectTransform::Stretch(24, 250, 24, 30);
    scroll.clipChildren = true;
    auto& grid = scroll.MakeContent<engine::GridLayout>("listContent");
    grid.cellSize = {WIDTH, HEIGHT};
    grid.spacing = {16, 20};
    grid.columns = 3;
    grid.fitContent = true;
    grid.centerRows = true;
    grid.paddingTop = 10;
    grid.paddingBottom = 20;
    // 952 is the card's 1000 less the 24 at each side. Three tiles and two gaps take 3 * 296 + 2 *
    // 16 = 920, which leaves 32 to spare; a wider tile or gap must stay within that.
    grid.transform.sizeDelta = {952, 0};
    shelf.grid = &grid;
    return shelf;
}

// Stacks the pieces down a height of 350: picture from 26 to 158, title from 166 to 250, pill from
// 350 - 18 - 80 = 252 to 332. The pieces that switch off raycastTarget let a tap through to the
// button beneath.
ShopTile::Parts ShopTile::Make(engine::Widget& parent, const std::string& name, std::string_view image,
                               std::string_view title, std::string_view pillIcon, std::string_view pillText) {
    Parts p;
    auto& tile = parent.Add<engine::Button>(name);
    tile.transform.sizeDelta = {WIDTH, HEIGHT};
    tile.color = Color::FromRgb(0xFFFDF7);
    tile.bottomColor = Color::FromRgb(0xFFEBCB);
    tile.gradient = true;
    tile.cornerRadius = 40;
    tile.outlineColor = Color::FromRgb(0xE8D3B0);
    tile.outlineWidth = 3;
    tile.shadowColor = Color(0, 0, 0, 0.18f);
    tile.shadowOffset = {0, 6};
    tile.pressedScale = 0.96f;
    p.tile = &tile;

    // Has to be the first child, so that the picture, texts and pill added after it are drawn on
    // top.
    auto& selected = tile.Add<engine::Panel>(name + "-selected");
    selected.transform = RectTransform::Stretch();
    selected.raycastTarget = false;
    selected.color = Color::FromRgb(0xE6F9DC);
    selected.bottomColor = Color::FromRgb(0xC4EEB2);
    selected.gradient = true;
    selected.cornerRadius = 40;
    selected.outlineColor = Color::FromRgb(UiKit::GREEN_DARK);
    selected.outlineWidth = 8;
    selected.active = false;
    p.selected = &selected;

    p.image = &UiKit::Icon(tile, name + "-image", image, 132);
    p.image->transform = RectTransform::At({0.5f, 0}, {0, 26}, {132, 132});
    p.image->transform.pivot = {0.5f, 0};

    auto& titleLabel = UiKit::Text(tile, name + "-title", title, 36);
    titleLabel.transform = RectTransform::StretchWidth(0, 166, 84, 14, 14);
    titleLabel.style.minSize = 22;
    titleLabel.style.lineSpacing = 0.9f;
    titleLabel.raycastTarget = false;
    p.title = &titleLabel;

    auto& badge = UiKit::Text(tile, name + "-count", "", 32, 0x8A6A4A);
    badge.transform = RectTransform::At({1, 0}, {-18, 14}, {130, 44});
    badge.transform.pivot = {1, 0};
    badge.style.align = engine::TextAlign::RIGHT;
    badge.style.minSize = 20;
    p.badge = &badge;

    auto& pill = tile.Add<engine::Panel>(name + "-pill");
    pill.transform = RectTransform::At({0.5f, 1}, {0, -18}, {244, 80});
    pill.transform.pivot = {0.5f, 1};
    pill.raycastTarget = false;
    pill.cornerRadius = 40;
    // Green is the default; a caller may call ColourPill again on the returned pill to replace it.
    ColourPill(pill, 0x8BE36B, 0x41B64A);
    p.pill = &pill;
    p.pillIcon = &UiKit::Icon(pill, name + "-currency", pillIcon, 56);
    p.pillIcon->transform = RectTransform::At({0, 0.5f}, {16, 0}, {56, 56});
    p.pillIcon->transform.pivot = {0, 0.5f};
    auto& price = UiKit::Text(pill, name + "-price", pillText, 40, 0xFFFFFF);
    // With an icon the text starts at 76, just past the icon's right edge at 16 + 56 = 72. Without
    // one it starts at 12 and gets the full pill.
    price.transform = RectTransform::Stretch(pillIcon.empty() ? 12 : 76, 4, 14, 4);
    price.style.minSize = 22;
    price.style.wrap = false;
    price.shadowed = true;
    p.pillLabel = &price;
    return p;
}

// Sets both gradient colours and the outline but leaves size and corner radius alone, so it can be
// used again on a finished pill.
void ShopTile::ColourPill(engine::Panel& pill, uint32_t top, uint32_t bottom) {
    pill.color = Color::FromRgb(top);
    pill.bottomColor = Color::FromRgb(bottom);
    pill.gradient = true;
    pill.outlineColor = Color(1, 1, 1, 0.6f);
    pill.outlineWidth = 3;
}

// Call it after Make, so that the cover lies above the tile's other pieces. `label` must point to
// a real pointer, because it is written without a test.
engine::Panel& ShopTile::LockCover(engine::Widget& tile, engine::Label** label) {
    auto& cover = tile.Add<engine::Panel>(tile.Name() + "-lock");
    cover.Card(Color(0.42f, 0.40f, 0.50f, 0.88f), 40, Color(0, 0, 0, 0));
    cover.transform = RectTransform::Stretch();
    auto& padlock = UiKit::Icon(cover, tile.Name() + "-lock-icon", "icon-lock", 110);
    padlock.transform = RectTransform::At({0.5f, 0.5f}, {0, -40}, {110, 110});
    auto& text = UiKit::Text(cover, tile.Name() + "-lock-text", "", 48, 0xFFFFFF);
    text.transform = RectTransform::StretchWidth(0.5f, 70, 70, 10, 10);
    text.shadowed = true;
    *label = &text;
    // Starts hidden and with an empty text; the caller sets the text through `label` and turns the
    // cover on.
    cover.active = false;
    return cover;
}

engine::Label& ShopTile::WalletChip(engine::Widget& parent, const std::string& name, Resource resource,
                                    const RectTransform& at) {
    // Every resource other than DIAMONDS gets the coin picture.
    const std::string_view icon = resource == Resource::DIAMONDS ? "icon-diamond" : "icon-coin";
    auto& chip = parent.Add<engine::Panel>(name + "-chip");
    chip.transform = at;
    chip.raycastTarget = false;
    // All inner sizes follow from the height in `at`, so it must be set there. A height of 80
    // gives a corner radius of 40, an icon of 64, a font size of 40 and text starting at 80, which
    // is 6 past the icon's edge at 10 + 64 = 74.
    chip.Card(Color::FromRgb(0xFFF6E5), at.sizeDelta.y / 2, Color(0, 0, 0, 0.12f));
    chip.outlineColor = Color::FromRgb(0xE8D3B0);
    chip.outlineWidth = 3;
    auto& picture = UiKit::Icon(chip, name + "-icon", icon, at.sizeDelta.y - 16);
    picture.transform = RectTransform::At({0, 0.5f}, {10, 0}, {at.sizeDelta.y - 16, at.sizeDelta.y - 16});
    picture.transform.pivot = {0, 0.5f};
    auto& amount =
        chip.Add<ResourceLabel>(resource, at.sizeDelta.y * 0.5f, [](int32_t n) { return Utils::FormatNumber(n); });
    amount.SetName(name);
    amount.style.color = Color::FromRgb(UiKit::INK);
    amount.transform = RectTransform::Stretch(at.sizeDelta.y, 0, 20, 0);
    amount.style.align = engine::TextAlign::LEFT;
    amount.style.wrap = false;
    amount.style.minSize = 20;
    return amount;
}

} // namespace tolvane
