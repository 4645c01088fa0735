/*
 * Puts a battle on the screen and passes the player's input to the sequencer that holds the rules.
 * Start creates the battle before Build, because Build reads the board, stats and countdown from
 * it. After that the sequencer's callbacks mostly record what should move, flash or change,
 * stamped with clock_, and Animate turns those records into positions, tints and sizes every
 * frame. A picture belongs to a gem index and not to a cell, so PointOf and GemAt link pictures to
 * the model as gems move. Time scale 0 freezes both the battle's game time and the animations.
 */
#include "game/minigames/arena/GameSystem.h"

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Easing.h"
#include "engine/ui/Button.h"
#include "engine/ui/FillBar.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/PointerData.h"
#include "game/care/BattleDragon.h"
#include "game/care/ElementsHelper.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/PlayerText.h"
#include "game/core/UiKit.h"
#include "game/core/Utils.h"
#include "game/minigames/arena/ArenaMemory.h"
#include "game/minigames/arena/ArenaPictures.h"
#include "game/minigames/arena/MonsterModels.h"
#include "game/minigames/arena/ArenaSound.h"
#include "game/minigames/arena/BattleOutcome.h"
#include "game/minigames/arena/BattleResultPanelHandler.h"
#include "game/minigames/arena/EnemiesGenerator.h"
#include "game/minigames/arena/PausePanelHandler.h"
#include "game/minigames/explorer/ExplorerMemory.h"
#include "game/models/DragonPortrait.h"
#include "game/pet/DragonMemory.h"

#include <cmath>
#include <string>

namespace tolvane {

using engine::Color;
using engine::RectTransform;

namespace {
constexpr float BOARD_LEFT = 50.0f;
constexpr float BOARD_TOP = 790.0f;
constexpr float PORTRAIT = 380.0f;

// A box whose centre sits at `centre` from the parent's top-left corner.
RectTransform Centred(glm::vec2 centre, glm::vec2 size) {
    RectTransform t = RectTransform::At({0, 0}, centre, size);
    t.pivot = {0.5f, 0.5f};
    return t;
}

// Rounds up, so a fighter with 0.2 health left reads 1 and not 0 while it still lives; health
// below zero reads 0. Damage numbers go through here too, so a blow of 6.3 shows as 7.
std::string Whole(float health) { return std::to_string(static_cast<int>(std::ceil(std::max(health, 0.0f)))); }
} // namespace

void GameSystem::Start() {
    // The time scale is global, and a pause or a finished battle leaves it at 0. Without this
    // reset, the new battle would start frozen.
    engine::Time::setTimeScale(1.0f);
    ArenaSound::Register();
    enemy_ = EnemiesGenerator::GetCurrentEnemy();
    BattleSequencer::Dragon dragon;
    dragon.atk = BattleDragon::GetAtk();
    dragon.def = BattleDragon::GetDef();
    dragon.element = BattleDragon::GetElement();
    // In the exploration the dragon enters with the health it has stored there; otherwise the
    // struct's default of 100 stands.
    if (ArenaMemory::GetCurrentMode() == ArenaMode::EXPLORATOR) dragon.health = ExplorerMemory::GetHealth();
    // A non-zero seed is used as given, and zero takes the low 32 bits of the clock. This object
    // is registered for events before Build has made any widgets, which is one reason the handlers
    // test their pointers.
    battle_ = BattleSequencer(seed != 0 ? seed : static_cast<uint32_t>(GameClock::GetTime()), this);
    battle_.Start(dragon, enemy_, GameClock::GetTime());
    Build();
}

glm::vec2 GameSystem::CellPosition(TilePoint p) const {
    // Positions count from the board's top-left corner to the middle of the cell: column 2, row 0
    // lies 2.5 cells right and half a cell down.
    return {CELL * static_cast<float>(p.x) + CELL * 0.5f, CELL * static_cast<float>(p.y) + CELL * 0.5f};
}

glm::vec2 GameSystem::GemCentre(TilePoint p) const {
    if (!board_) return {};
    const auto& r = board_->WorldRect();
    return glm::vec2(r.x, r.y) + CellPosition(p);
}

void GameSystem::Build() {
    // Without a root there are no pictures, yet Update keeps running the battle, so code outside
    // Build must accept null widgets.
    if (!root) return;
    // The callbacks below hold this weak reference, so a click or stroke arriving after the scene
    // is gone does nothing.
    auto self = Weak(this);
    // Everything but the pause button stands on a stage at the bottom of the screen, so a taller
    // screen only adds sky above it.
    stage_ = &root->Add<engine::Widget>("arena-stage");
    stage_->transform = RectTransform::At({0.5f, 1}, {0, -60}, {1080, 1790});

    // The two fighters face each other over the board, each with a health bar and its element.
    const DragonStadium stage = DragonMemory::getDragonStadium();
    dragon_ = &UiKit::Icon(*stage_, "arena-dragon", DragonPortrait::NameOf(stage), PORTRAIT);
    dragonHome_ = {60.0f, 300.0f};
    dragon_->transform = RectTransform::At({0, 0}, dragonHome_, {PORTRAIT, PORTRAIT});
    dragon_->transform.pivot = {0, 0};
    dragon_->raycastTarget = false;
    monster_ = &UiKit::Icon(*stage_, "arena-monster", MonsterModels::PictureName(enemy_.enemyType), PORTRAIT - 40.0f);
    monsterHome_ = {-80.0f, 320.0f};
    monster_->transform = RectTransform::At({1, 0}, monsterHome_, {PORTRAIT - 40.0f, PORTRAIT - 40.0f});
    monster_->transform.pivot = {1, 0};
    monster_->raycastTarget = false;
    // Both fighters' pictures for their moments; the dragon takes its battle stance a second in.
    monsterLooks_.picture = monster_;
    dragonLooks_.picture = dragon_;
    // The look number indexes the textures and is also cast to the monster's State and used in
    // BATTLE_MOMENTS, so these orders must stay in step with READY, HURT and the rest. A sprite
    // that fails to load leaves its slot as it was.
    for (int look = 0; look < 4; ++look) {
        if (auto sprite = engine::Assets::LoadSprite(
                MonsterModels::PictureName(enemy_.enemyType, static_cast<MonsterModels::State>(look))))
            monsterLooks_.textures[look] = sprite->texture;
        if (auto sprite =
                engine::Assets::LoadSprite(DragonPortrait::BattleNameOf(stage, DragonPortrait::BATTLE_MOMENTS[look])))
            dragonLooks_.textures[look] = sprite->texture;
    }
    monsterLooks_.picture->texture = monsterLooks_.textures[READY];
    // -1 is neither READY nor BEATEN, so the last loop of Animate switches the dragon to READY
    // once clock_ reaches 1.
    dragonLooks_.shown = -1;
    dragonLooks_.until = 1.0f;

    // One builder serves both sides: anchorX 0 hangs the bar 140 units in from the left edge, and
    // 1 mirrors it from the right. The label goes back through `text` because UpdateBars rewrites
    // it later.
    const auto bar = [&](const char* name, float anchorX, uint32_t top, uint32_t bottom, engine::Label** text) {
        auto& b = stage_->Add<engine::FillBar>(name);
        b.transform = RectTransform::At({anchorX, 0}, {anchorX == 0 ? 140.0f : -140.0f, 200.0f}, {400, 70});
        b.transform.pivot = {anchorX, 0};
        b.fillColor = Color::FromRgb(top);
        b.fillBottomColor = Color::FromRgb(bottom);
        b.trackColor = Color(0, 0, 0, 0.45f);
        b.value = 1.0f;
        auto& label = UiKit::Text(b, std::string(name) + "-value", "", 40, 0xFFFFFF);
        label.transform = RectTransform::Stretch();
        label.shadowed = true;
        *text = &label;
        return &b;
    };
    dragonBar_ = bar("arena-dragon-health", 0.0f, 0x7CE08A, 0x2FA84F, &dragonHealth_);
    monsterBar_ = bar("arena-monster-health", 1.0f, 0xFF7A6A, 0xD83A3A, &monsterHealth_);
    const auto element = [&](const char* name, Elements e, float anchorX) {
        const std::string_view icon = ElementsHelper::GetFileName(e);
        auto& p = UiKit::Icon(*stage_, name, icon, 96);
        p.transform = RectTransform::At({anchorX, 0}, {anchorX == 0 ? 30.0f : -30.0f, 190.0f}, {96, 96});
        p.transform.pivot = {anchorX, 0};
        // An element without an icon name gets a hidden widget in place of an empty picture.
        p.active = !icon.empty();
        p.raycastTarget = false;
    };
    element("arena-dragon-element", battle_.DragonSide().element, 0.0f);
    element("arena-monster-element", battle_.MonsterSide().element, 1.0f);
    // The player's own name for the dragon, shown as typed (cut with an ellipsis when too long).
    auto& name =
        UiKit::Text(*stage_, "arena-dragon-name", PlayerText::ShownName(DragonMemory::getDragonName()), 40, 0xFFFFFF);
    name.style.literal = true;
    name.transform = RectTransform::At({0, 0}, {140, 140}, {400, 56});
    name.transform.pivot = {0, 0};
    name.shadowed = true;
    name.style.wrap = false;
    name.style.minSize = 24;
    auto& monsterNr = UiKit::Text(*stage_, "arena-monster-number", std::to_string(enemy_.enemyNr + 1), 44, 0xFFFFFF);
    monsterNr.transform = RectTransform::At({1, 0}, {-140, 140}, {400, 56});
    monsterNr.transform.pivot = {1, 0};
    monsterNr.shadowed = true;
    auto& clockBadge = stage_->Add<engine::Panel>("arena-countdown-badge");
    clockBadge.Card(Color(0.1f, 0.05f, 0.15f, 0.7f), 40, Color(0, 0, 0, 0));
    // Between the two fighters: the seconds to the monster's next blow.
    clockBadge.transform = RectTransform::At({0.5f, 0}, {30, 450}, {160, 80});
    clockBadge.raycastTarget = false;
    // One label per second the clock can show, each set once: the countdown then only switches
    // which is shown, so a battle frame lays out no text and touches no heap.
    const int64_t longest = battle_.MonsterSide().timeToAtkInMilis / 1000;
    // A label's index must equal the second it shows, as OnCountdown compares the two. A clock of
    // 10000 ms makes eleven labels, 0 to 10.
    for (int64_t second = 0; second <= longest; ++second) {
        auto& digits = UiKit::Text(clockBadge, "arena-countdown", std::to_string(second), 50, 0xFFE58A);
        digits.transform = RectTransform::Stretch();
        digits.active = second == battle_.Countdown();
        countdown_.push_back(&digits);
    }
    UiKit::Icon(clockBadge, "arena-countdown-icon", "ui-sword", 56).transform =
        RectTransform::At({0, 0.5f}, {-40, 0}, {56, 56});

    // The board and its gems, one picture per gem for the whole battle.
    auto& board = stage_->Add<engine::Panel>("arena-board");
    board.Card(Color(0.16f, 0.1f, 0.24f, 0.85f), 36, Color(0, 0, 0, 0.35f));
    board.outlineColor = Color::FromRgb(0xF6C542).WithAlpha(0.8f);
    board.outlineWidth = 5;
    board.transform = RectTransform::At({0, 0}, {BOARD_LEFT, BOARD_TOP - 70.0f}, {CELL * 7, CELL * 7});
    board.transform.pivot = {0, 0};
    board_ = &board;
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 7; ++y) {
            auto& tile = board.Add<engine::Panel>("arena-cell");
            tile.Card((x + y) % 2 ? Color(1, 1, 1, 0.06f) : Color(1, 1, 1, 0.12f), 20, Color(0, 0, 0, 0));
            tile.transform = Centred(CellPosition({x, y}), {CELL - 6, CELL - 6});
            tile.raycastTarget = false;
        }
    marker_ = &board.Add<engine::Panel>("arena-selection");
    marker_->Card(Color(1, 1, 1, 0.25f), 30, Color(0, 0, 0, 0));
    marker_->outlineColor = Color::FromRgb(0xFFF3A0);
    marker_->outlineWidth = 8;
    marker_->transform = Centred({0, 0}, {CELL, CELL});
    marker_->raycastTarget = false;
    // Hidden until OnSelected moves it to a cell; the position given above is just a placeholder.
    marker_->active = false;
    const MatchBoard& model = battle_.Board();
    for (int32_t g = 0; g < MatchBoard::GEMS; ++g) {
        const TilePoint p = model.PointOf(g);
        auto& gem = UiKit::Icon(board, "gem", ArenaPictures::Gem(model.TypeOf(g)), GEM_SIZE);
        gem.transform = Centred(CellPosition(p), {GEM_SIZE, GEM_SIZE});
        gem.raycastTarget = true;
        // The cell is looked up at the moment of the click. Capturing the starting point instead
        // would send taps to the wrong cell after the gem's first move.
        gem.onClick = [self, g] {
            if (self) self->OnClickAction(self->battle_.Board().PointOf(g));
        };
        // A flick is a quick stroke of at least 60 units; its longer side gives the way.
        gem.onBeginDrag = [](const engine::PointerData&) {};
        gem.onEndDrag = [self, g](const engine::PointerData& e) {
            if (!self) return;
            const glm::vec2 d = e.position - e.pressPosition;
            // A stroke is dropped only when both sides are short, so (-80, 30) passes and gives
            // LEFT. When both sides are equally long the vertical way wins: (70, 70) gives DOWN.
            if (std::abs(d.x) < 60.0f && std::abs(d.y) < 60.0f) return;
            // Canvas y grows downwards: a stroke down the screen is DOWN.
            const Direction way = std::abs(d.x) > std::abs(d.y) ? (d.x < 0 ? Direction::LEFT : Direction::RIGHT)
                                                                : (d.y > 0 ? Direction::DOWN : Direction::UP);
            self->OnFlickAction(self->battle_.Board().PointOf(g), way);
        };
        auto& shine = gem.Add<engine::Panel>("gem-shine");
        shine.Card(Color(1, 1, 1, 0), GEM_SIZE * 0.5f, Color(0, 0, 0, 0));
        shine.transform = RectTransform::Stretch(34, 34, 34, 34);
        shine.raycastTarget = false;
        gems_[g].picture = &gem;
        gems_[g].shine = &shine;
        // With both ends of the slide on the gem's own cell, Animate holds it in place until the
        // first Slide.
        gems_[g].from = gems_[g].to = CellPosition(p);
        // Random first times keep the gems from sparkling in unison.
        gems_[g].nextShine = std::uniform_real_distribution<float>(1.0f, 3.0f)(sparkle_);
    }

    // The pause button, and the back key that pauses too.
    auto& pause = UiKit::IconButton(*root, "ButtonPause", "ui-pause", UiKit::BLUE, UiKit::BLUE_DARK, 130);
    pause.transform = RectTransform::At({0.5f, 0}, {0, 40}, {130, 130});
    pause.transform.pivot = {0.5f, 0};
    pause.onClick = [self] {
        if (!self || !DelayedTouch::TryTouch()) return;
        FeedbackSound::Button(self->world());
        self->PauseGame();
    };
    // The bars start full and their labels empty, so this fills in the real values before the
    // first frame.
    UpdateBars();
}

void GameSystem::UpdateBars() {
    const auto& d = battle_.DragonSide();
    const auto& m = battle_.MonsterSide();
    // The dragon's bar is measured against the fixed maximum of 100, so one entering with 40
    // health starts at 0.4. The clamp keeps a blow larger than the remaining health from giving a
    // negative fill.
    if (dragonBar_) dragonBar_->value = std::clamp(d.health / BattleSequencer::DRAGON_MAX_HEALTH, 0.0f, 1.0f);
    if (monsterBar_) monsterBar_->value = std::clamp(m.health / m.maxHealth, 0.0f, 1.0f);
    if (dragonHealth_) dragonHealth_->SetText(Whole(d.health));
    if (monsterHealth_) monsterHealth_->SetText(Whole(m.health));
}

void GameSystem::Update() {
    const float dt = engine::Time::deltaTime();
    // clock_ moves before the battle does, so an event raised in this update is stamped with the
    // current frame's time and Animate can draw it straight away. The wall clock is passed
    // separately because the time scale does not slow it.
    clock_ += dt;
    battle_.Update(dt, GameClock::GetTime());
    Animate();
}

void GameSystem::OnApplicationPause(bool paused) {
    if (paused && IsStarted()) PauseGame();
}

void GameSystem::OnClickAction(TilePoint p) { battle_.Tap(p); }
void GameSystem::OnFlickAction(TilePoint p, Direction direction) { battle_.Flick(p, direction); }

namespace {
// The scene's music: silent while paused and once the battle is over.
void Music(engine::World& world, bool on) {
    // The music is muted, not stopped, so resuming just raises the volume again. A world without a
    // BackgroundMusic object is accepted.
    if (auto* music = world.FindObjectOfType<BackgroundMusic>()) music->SetRelativeVolume(on ? 1.0f : 0.0f);
}
} // namespace

void GameSystem::PauseGame() {
    // The sequencer refuses unless the battle is running, so a second call, or one after the end,
    // opens no panel and leaves the time scale alone.
    if (!battle_.Pause()) return;
    Music(world(), false);
    PausePanelHandler::Open(world(), Weak(this));
    engine::Time::setTimeScale(0.0f);
}

void GameSystem::ResumeGame() {
    // Time runs again even when Resume refuses, while the music returns only for a battle that
    // really resumed.
    engine::Time::setTimeScale(1.0f);
    if (battle_.Resume()) Music(world(), true);
}

void GameSystem::FinishGame() {
    // The check leaves a battle that already has its result untouched.
    if (!battle_.IsFinished()) battle_.GiveUp();
}

void GameSystem::GiveUp() { battle_.GiveUp(); }

void GameSystem::Slide(int32_t gem, glm::vec2 to, float duration, bool bounce) {
    GemView& v = gems_[gem];
    // Starts from where the picture is now, not from its old cell, so a slide that interrupts
    // another carries on without a jump.
    v.from = v.picture ? v.picture->transform.anchoredPosition : to;
    v.to = to;
    v.start = clock_;
    v.duration = duration;
    v.bounce = bounce;
}

void GameSystem::AddEffect(engine::Widget& w, glm::vec2 from, glm::vec2 to, float duration, float grow) {
    // Effects fly over the board, and a tap must reach the gem beneath them.
    w.raycastTarget = false;
    w.transform.anchoredPosition = from;
    // The widget's present size is stored as the base for growth, so callers set its transform
    // before this call. From here on Animate moves the widget and destroys it when its time is up.
    effects_.push_back({&w, from, to, w.transform.sizeDelta, clock_, duration, grow});
}

void GameSystem::Animate() {
    for (GemView& v : gems_) {
        if (!v.picture) continue;
        // The clamp parks a finished slide at its target, and a zero duration counts as finished,
        // which also avoids dividing by zero.
        const float t = v.duration > 0 ? std::clamp((clock_ - v.start) / v.duration, 0.0f, 1.0f) : 1.0f;
        const float e = engine::Easing::Evaluate(v.bounce ? engine::Ease::OutBounce : engine::Ease::OutQuad, t);
        v.picture->transform.anchoredPosition = v.from + (v.to - v.from) * e;
        // Every one to three seconds each gem sparkles: violet ones glow, the others flash.
        if (clock_ >= v.nextShine) {
            v.shineAt = clock_;
            v.nextShine = clock_ + std::uniform_real_distribution<float>(1.0f, 3.0f)(sparkle_);
        }
        if (v.shine) {
            const float s = clock_ - v.shineAt;
            // The gem's index is recovered from its address, which relies on gems_ being
            // contiguous and in the model's gem order. The kind is asked for anew each frame
            // because a refill can change it.
            const bool glow = battle_.Board().TypeOf(static_cast<int32_t>(&v - gems_.data())) == TileTypes::Violet;
            const float length = glow ? 0.8f : 0.35f;
            // Half a sine wave fades the shine in and out: a violet gem peaks at alpha 0.3 after
            // 0.4 seconds, and the others at 0.4 after 0.175.
            const float a = s < length ? std::sin(s / length * 3.14159f) * (glow ? 0.3f : 0.4f) : 0.0f;
            v.shine->color = glow ? Color::FromRgb(0xE6C8FF).WithAlpha(a) : Color(1, 1, 1, a);
        }
    }
    for (size_t i = 0; i < effects_.size();) {
        Effect& fx = effects_[i];
        const float t = fx.duration > 0 ? (clock_ - fx.start) / fx.duration : 1.0f;
        if (t >= 1.0f) {
            fx.widget->Destroy();
            // The last effect fills the gap and i stays put, so the moved one is handled in this
            // same pass. The order of effects changes, which nothing here depends on.
            effects_[i] = effects_.back();
            effects_.pop_back();
            continue;
        }
        fx.widget->transform.anchoredPosition = fx.from + (fx.to - fx.from) * t;
        const float scale = 1.0f + fx.grow * t;
        // Scales the stored size, not the current one, so growth does not compound from frame to
        // frame. With a grow of 0.6, the halfway point is 1.3 times the start.
        fx.widget->transform.sizeDelta = fx.size * scale;
        // The fade starts slowly: alpha is still 0.75 halfway through. Widgets that are not panels
        // keep their colour.
        if (auto* p = dynamic_cast<engine::Panel*>(fx.widget)) p->tint = Color(1, 1, 1, 1.0f - t * t);
        ++i;
    }
    // Lunges and flashes of the two fighters.
    const auto lunge = [this](engine::Panel* who, glm::vec2 home, float at, float dx, float flashAt) {
        if (!who) return;
        // The push goes out and back within 0.35 seconds, and the sign of dx sends each fighter
        // towards the other. A time stamp in the past simply gives no push.
        const float t = (clock_ - at) / 0.35f;
        const float push = t >= 0 && t < 1 ? std::sin(t * 3.14159f) * dx : 0.0f;
        const float shake = clock_ - flashAt < 0.3f ? std::sin((clock_ - flashAt) * 60.0f) * 14.0f : 0.0f;
        // Push and shake are added to the home position afresh each frame, so no drift builds up
        // when they overlap or end midway.
        who->transform.anchoredPosition = home + glm::vec2(push + shake, 0);
        who->tint = clock_ - flashAt < 0.3f ? Color(1, 0.45f, 0.45f, 1) : Color(1, 1, 1, 1);
    };
    lunge(dragon_, dragonHome_, dragonLungeAt_, 120.0f, dragonFlashAt_);
    lunge(monster_, monsterHome_, monsterLungeAt_, -120.0f, monsterFlashAt_);
    // A passing look returns to READY when its time is up. A beaten fighter is left out, so it
    // stays down for the rest of the battle.
    for (Looks* who : {&dragonLooks_, &monsterLooks_})
        if (who->shown != READY && who->shown != BEATEN && clock_ >= who->until) Show(*who, READY, 0.0f);
}

void GameSystem::Show(Looks& who, Look look, float seconds) {
    // BEATEN is final: a strike or hurt look arriving later must not put the fighter back on its
    // feet.
    if (who.shown == BEATEN || !who.picture) return;
    who.shown = look;
    who.until = clock_ + seconds;
    who.picture->texture = who.textures[look];
}

void GameSystem::OnSelected(TilePoint p, bool withSound) {
    if (marker_) {
        marker_->transform.anchoredPosition = CellPosition(p);
        marker_->active = true;
    }
    if (withSound) ArenaSound::Play(ArenaSound::SELECT);
}

void GameSystem::OnDeselected() {
    if (marker_) marker_->active = false;
}

void GameSystem::OnSwapped(TilePoint a, TilePoint b, bool back) {
    // The wrong-move sound belongs to the swap that undoes a move, not to the first one.
    if (back) ArenaSound::Play(ArenaSound::WRONG);
    const MatchBoard& model = battle_.Board();
    // The model has to be changed before this event: the gem now at a slides into a's cell, and
    // likewise for b. The same two lines therefore serve the swap and its undoing.
    Slide(model.GemAt(a), CellPosition(a), SWAP_TIME, false);
    Slide(model.GemAt(b), CellPosition(b), SWAP_TIME, false);
}

void GameSystem::OnDestroyed(const MatchList& gems) {
    const MatchBoard& model = battle_.Board();
    for (const MatchList::Entry& e : gems) {
        // The kind comes from the match entry, so it does not depend on what the board's cell
        // holds by now.
        ArenaSound::Play(ArenaPictures::GemSound(e.type));
        // The picture is hidden and not destroyed, because OnRefilled shows it again under the
        // same gem index.
        if (auto* picture = gems_[model.GemAt(e.point)].picture) picture->active = false;
        if (!board_ || !stage_) continue;
        const glm::vec2 at = CellPosition(e.point);
        auto& burst = UiKit::Icon(*board_, "arena-burst", "ui-burst", GEM_SIZE);
        burst.transform = Centred(at, {GEM_SIZE, GEM_SIZE});
        // Start and end are the same point: the burst stays on its cell and swells to 1.6 times
        // its size while fading.
        AddEffect(burst, at, at, 0.4f, 0.6f);
        // A star of the gem's kind flies from its place to the monster.
        const auto& r = board_->WorldRect();
        const auto& rootRect = stage_->WorldRect();
        // The star is a child of the stage while the cell position counts from the board, so the
        // offset between their two corners is added.
        const glm::vec2 start = glm::vec2(r.x - rootRect.x, r.y - rootRect.y) + at;
        auto& star = UiKit::Icon(*stage_, "arena-star", ArenaPictures::Gem(e.type), GEM_SIZE * 0.6f);
        star.transform = Centred(start, {GEM_SIZE * 0.6f, GEM_SIZE * 0.6f});
        // The target is measured from the stage's right edge, where the monster stands, and the
        // star shrinks to half its size on the way.
        AddEffect(star, start, glm::vec2(rootRect.w - 250.0f, 480.0f), STAR_TIME, -0.5f);
    }
}

void GameSystem::OnRefilled(const MatchBoard::RefillRows& rows) {
    const MatchBoard& model = battle_.Board();
    for (int32_t g = 0; g < MatchBoard::GEMS; ++g) {
        GemView& v = gems_[g];
        if (!v.picture) continue;
        if (rows[g] != MatchBoard::NOT_REFILLED) {
            // A new gem: its new kind, shown above the board, falling in.
            const TilePoint p = model.PointOf(g);
            v.picture->active = true;
            // If the sprite is missing, the gem keeps its former picture but still falls into
            // place.
            if (auto sprite = engine::Assets::LoadSprite(ArenaPictures::Gem(model.TypeOf(g))))
                v.picture->Icon(sprite->texture, 1.0f);
            // This must come before Slide, which takes the present position as its start. A start
            // row of -2 puts the gem 1.5 cells above the board's top edge, and keeping its column
            // makes it fall straight down.
            v.picture->transform.anchoredPosition = CellPosition({p.x, rows[g]});
        }
        // Surviving gems slide too: those above a gap drop to their new cells, and those that did
        // not move get a slide with equal ends.
        Slide(g, CellPosition(model.PointOf(g)), FALL_TIME, true);
    }
}

void GameSystem::OnDragonAttack() {
    // This only starts the lunge; health, bars and the damage number wait for OnMonsterHit, when
    // the blow lands.
    dragonLungeAt_ = clock_;
    Show(dragonLooks_, STRIKE, 0.7f);
    ArenaSound::Play(ArenaSound::SLASH);
}

void GameSystem::OnMonsterHit(float damage, bool died) {
    monsterFlashAt_ = clock_;
    // The half second applies to HURT; BEATEN ignores it because Animate never ends that look.
    Show(monsterLooks_, died ? BEATEN : HURT, 0.5f);
    ArenaSound::Play(ArenaSound::HIT);
    // The bars read the sequencer's health, so it must already include this blow.
    UpdateBars();
    if (!stage_) return;
    auto& number = UiKit::Text(*stage_, "arena-damage", "-" + Whole(damage), 70, 0xFFE040);
    number.shadowed = true;
    number.transform = Centred({0, 0}, {300, 100});
    // The number climbs 120 units in 0.9 seconds at a constant size, placed from the right edge to
    // stay by the monster.
    AddEffect(number, glm::vec2(stage_->WorldRect().w - 270.0f, 420.0f),
              glm::vec2(stage_->WorldRect().w - 270.0f, 300.0f), 0.9f, 0.0f);
}

void GameSystem::OnMonsterAttack() {
    monsterLungeAt_ = clock_;
    Show(monsterLooks_, STRIKE, 0.7f);
    ArenaSound::Play(ArenaSound::SLASH);
}

void GameSystem::OnDragonHit(float damage, bool died) {
    dragonFlashAt_ = clock_;
    // A hit replaces a strike look still showing, so the dragon is seen hurt even in the middle of
    // its own attack.
    Show(dragonLooks_, died ? BEATEN : HURT, 0.5f);
    ArenaSound::Play(ArenaSound::HIT);
    UpdateBars();
    if (!stage_) return;
    auto& number = UiKit::Text(*stage_, "arena-damage", "-" + Whole(damage), 70, 0xFF5050);
    number.shadowed = true;
    number.transform = Centred({0, 0}, {300, 100});
    // The dragon stands at the left edge, so a fixed x will do here without the stage's width.
    AddEffect(number, glm::vec2(250.0f, 420.0f), glm::vec2(250.0f, 300.0f), 0.9f, 0.0f);
}

void GameSystem::OnCountdown(int64_t seconds) {
    // A value beyond the last label, or below zero, matches none and leaves the badge without
    // digits.
    for (size_t i = 0; i < countdown_.size(); ++i) countdown_[i]->active = static_cast<int64_t>(i) == seconds;
}

void GameSystem::OnBattleEnd(BattleResult result) {
    // The sequencer ends a battle once; this guard keeps the outcome to one even so.
    if (ended_) return;
    // Set before the work below, so a repeated call during it cannot apply the reward twice.
    ended_ = true;
    Utils::Log("showEndGamePanel | result=" + std::string(BattleResultName(result)) +
               " currentMode=" + std::string(ArenaModeName(ArenaMemory::GetCurrentMode())));
    // Fetched before Apply, so the panel and the outcome receive the same reward.
    const Enemy enemy = EnemiesGenerator::GetCurrentEnemy();
    BattleOutcome::Battle b;
    b.result = result;
    b.reward = enemy.reward;
    b.enemyNr = enemy.enemyNr;
    // The remaining health goes along with the result, since the sequencer holds the only
    // up-to-date value.
    b.dragonHealth = battle_.DragonSide().health;
    b.collectedJewels = battle_.CollectedJewels();
    b.collectedJewelTypes = battle_.CollectedJewelTypes();
    Music(world(), false);
    // The panel first, so a level-up the reward brings opens over it.
    BattleResultPanelHandler::Open(world(), result, enemy.reward);
    BattleOutcome::Apply(b);
    ArenaSound::Play(result == BattleResult::WON ? ArenaSound::WON : ArenaSound::LOST);
    // Stops game time behind the result panel, which also holds running slides and effects where
    // they are; the next Start sets the scale back to 1.
    engine::Time::setTimeScale(0.0f);
}

} // namespace tolvane
