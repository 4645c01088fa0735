#pragma once
#include <cstdint>

namespace tolvane {

// The interface's look in one place: colours, corner radii, font sizes and spacing. UiKit
// builds every widget from these, so a restyle is a change here. Colours are 0xRRGGBB; a
// candy colour comes as its top and the darker bottom of its gradient.
class UiTheme {
public:
    // Candy colours of buttons and tiles.
    static constexpr uint32_t GREEN = 0x6EDB6E, GREEN_DARK = 0x2FA84A;
    static constexpr uint32_t ORANGE = 0xFFB347, ORANGE_DARK = 0xEC7A22;
    static constexpr uint32_t BLUE = 0x5DB8FF, BLUE_DARK = 0x2F7FE0;
    static constexpr uint32_t RED = 0xFF7A7A, RED_DARK = 0xD93C3C;
    static constexpr uint32_t PURPLE = 0xB48CFF, PURPLE_DARK = 0x7A52E6;
    static constexpr uint32_t GREY = 0xC9C9D2, GREY_DARK = 0x8D8D9C;
    static constexpr uint32_t INDIGO = 0x6C7BFF, INDIGO_DARK = 0x4250D0;
    static constexpr uint32_t PINK = 0xFF8FC8, PINK_DARK = 0xE0559E;
    static constexpr uint32_t LEATHER = 0xC08A5A, LEATHER_DARK = 0x8E5B30;
    static constexpr uint32_t GOLD = 0xFFD23F, GOLD_DARK = 0xF08A1C;
    static constexpr uint32_t TEAL = 0x4FD1C5, TEAL_DARK = 0x2EAFA6;
    // A fresh green for bars that grow (age, building) and the feeder's "more" button.
    static constexpr uint32_t LEAF = 0x8BE07A, LEAF_DARK = 0x3FB34A;
    // The trainer's violet: experience bars, the trainer's ring and its chips.
    static constexpr uint32_t EXPERIENCE = 0x9C84FF, EXPERIENCE_DARK = 0x7C5CFF;
    // The medals of an achievement's grades (gold is GOLD).
    static constexpr uint32_t BRONZE = 0xCD7F32, SILVER = 0xC0C7D0;
    // The warm tiles of the feeder's food row.
    static constexpr uint32_t WARM_TILE = 0xFFFFFF, WARM_TILE_DARK = 0xFFE9C7;
    static constexpr uint32_t TILE = 0xFFFFFF, TILE_DARK = 0xEDE3FF; // light round buttons and tiles
    static constexpr uint32_t CHOSEN_FRAME = 0xFF9F1C; // the frame round a chosen option
    static constexpr uint32_t PROGRESS = 0xFFD65C, PROGRESS_DARK = 0xF29A1F; // a filling bar
    // Cards: cream with a honey edge; the brown ink written on them.
    static constexpr uint32_t CREAM = 0xFFF6E4, CREAM_DARK = 0xF3DDB4;
    static constexpr uint32_t CARD_EDGE = 0xE0B877;
    static constexpr uint32_t INK = 0x5A3A22;
    static constexpr uint32_t INK_SOFT = 0x8A6A4A; // a card's second line (what a building is for)
    static constexpr uint32_t WHITE = 0xFFFFFF;
    // A row of a list on a card: cream with a thin sandy edge.
    static constexpr uint32_t ROW_EDGE = 0xE8D3B0;
    static constexpr float ROW_RADIUS = 36, SMALL_ROW_RADIUS = 28;
    // The parchment of the backpack, the achievements and the book of games, and its dark
    // leather ink.
    static constexpr uint32_t PARCHMENT = 0xFBE9C9, PARCHMENT_EDGE = 0xC99A5B;
    static constexpr uint32_t PAGE = 0xF6E7C8, PAGE_DARK = 0xE2C592; // the book of games' page
    static constexpr uint32_t LEATHER_INK = 0x6B4423;
    static constexpr float PARCHMENT_DIM_ALPHA = 0.45f;
    static constexpr float PARCHMENT_BUTTON_RADIUS = 60;
    // A chip that pops up over the HUD (a reward, experience): near-white under its accent edge.
    static constexpr uint32_t CHIP = 0xFFFDF7;
    static constexpr float CHIP_RADIUS = 65;
    // What lies over a thing not yet unlocked: a grey-violet veil with the lock's text on it.
    static constexpr uint32_t LOCK = 0x736E85;
    static constexpr float LOCK_ALPHA = 0.92f, LOCK_TEXT_SIZE = 44;
    // Shadows under cards and buttons, and the white edge and glow on candy and ad screens.
    static constexpr uint32_t SHADOW = 0x000000;
    static constexpr float SHADOW_ALPHA = 0.2f, SHADOW_STRONG_ALPHA = 0.35f;
    static constexpr float WHITE_EDGE_ALPHA = 0.7f;
    static constexpr float GLASS_ALPHA = 0.7f; // a see-through white page over the world
    static constexpr uint32_t ICON_DISC = 0x8FD3FF; // the disc shown where a picture is missing
    // A dark see-through pill for white text over a moving world (a game's counters and captions).
    static constexpr uint32_t HUD_PILL = 0x2A1A40;
    static constexpr float HUD_PILL_ALPHA = 0.65f;
    // The night-blue that dims the screen behind a card, and how strongly: a panel that takes
    // the screen, and a dialog that leaves the corner buttons reachable.
    static constexpr uint32_t DIM = 0x0D0A1F;
    static constexpr float DIM_PANEL_ALPHA = 0.55f, DIM_DIALOG_ALPHA = 0.18f, DIM_PAUSE_ALPHA = 0.45f;
    // The colours of the four needs' bars.
    static constexpr uint32_t HAPPINESS = 0xFF8FB1, HAPPINESS_DARK = 0xF0588A;
    static constexpr uint32_t HUNGER = 0xFFC15A, HUNGER_DARK = 0xF09030;
    static constexpr uint32_t ENERGY = 0x8FD3FF, ENERGY_DARK = 0x3F9BEA;
    static constexpr uint32_t HEALTH = LEAF, HEALTH_DARK = LEAF_DARK;
    // The main menu's painted morning: sky, sun and two hills.
    static constexpr uint32_t MENU_SKY = 0x6EC6FF, MENU_SKY_DARK = 0xFFE0A8, MENU_SUN = 0xFFF3A6;
    static constexpr uint32_t MENU_HILL_FAR = 0x8EDB6A, MENU_HILL_FAR_DARK = 0x5DB548;
    static constexpr uint32_t MENU_HILL_NEAR = 0x74CF5A, MENU_HILL_NEAR_DARK = 0x46A33C;
    // The cave's HUD on its dark rock: a smoky badge with a golden edge and pale-gold writing.
    static constexpr uint32_t CAVE_BADGE = 0x140D1F, CAVE_GOLD_TEXT = 0xFFE58A;
    static constexpr float CAVE_BADGE_ALPHA = 0.62f;
    // The account services' own overlay keeps its cool look, apart from the game's cream.
    static constexpr uint32_t SERVICES_DIM = 0x141A24, SERVICES_CARD = 0xF2F6FA, SERVICES_INK = 0x2E3A4A;
    static constexpr uint32_t SERVICES_DONE = 0xDDF5D8, SERVICES_BUTTON = 0x3D8BFD;

    // Corner radii: of a card, of a chip or bar, and a button's as a share of its height.
    static constexpr float CARD_RADIUS = 56;
    static constexpr float TILE_RADIUS = 56; // a big tile of a bottom bar
    static constexpr float BAR_RADIUS = 60;
    static constexpr float BUTTON_RADIUS_SHARE = 0.32f;

    // Font sizes: a card's title, a dialog's heading, body text, captions under icons, and a
    // button's caption as a share of its height.
    static constexpr float LOGO_SIZE = 170; // the game's name on the main menu
    static constexpr float DISPLAY_SIZE = 92; // a whole-screen title (a house ad)
    static constexpr float BIG_BUTTON_TEXT_SIZE = 88; // the main menu's play button
    static constexpr float BIG_TITLE_SIZE = 84; // a level inside its ring, the book of games' title
    static constexpr float TITLE_SIZE = 72;
    static constexpr float DIALOG_TITLE_SIZE = 64; // a small dialog's title (rating, account services)
    static constexpr float HEADING_SIZE = 58;
    static constexpr float LEAD_SIZE = 52; // a line under a big title, a wide button's caption
    static constexpr float BODY_SIZE = 50;
    static constexpr float ROW_TITLE_SIZE = 46; // a list row's title, a settings line
    static constexpr float MESSAGE_SIZE = 44; // a dialog's message under its title
    static constexpr float ROW_TEXT_SIZE = 38; // a list row's text, a tile's caption
    static constexpr float LABEL_SIZE = 36; // a tag, a caption under a big slot, a small button
    static constexpr float CAPTION_SIZE = 34;
    static constexpr float BUTTON_TEXT_SHARE = 0.36f;
    static constexpr float CLOSE_TEXT_SIZE = 64;

    // Spacing and edges.
    static constexpr float CAPTION_GAP = 4; // between an icon button and its caption
    static constexpr float BUTTON_EDGE = 4, ICON_EDGE = 5, CLOSE_EDGE = 6, CARD_EDGE_WIDTH = 8;
    static constexpr float BUTTON_SHADOW_DROP = 10, CARD_SHADOW_DROP = 18, CARD_SHADOW_BLUR = 40;
    static constexpr float CLOSE_SIZE = 120, CLOSE_INSET = 28; // the close cross at a card's corner
    static constexpr float ICON_SHARE = 0.6f; // an icon's size inside its round button
};

} // namespace tolvane
