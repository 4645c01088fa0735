#pragma once
#include "engine/core/Component.h"
#include "engine/render/TextureHandle.h"
#include "game/minigames/arena/BattleEvents.h"
#include "game/minigames/arena/BattleSequencer.h"
#include "game/minigames/arena/Enemy.h"

#include <glm/vec2.hpp>

#include <array>
#include <random>
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {
class FillBar;
class Label;
class Panel;
class Widget;
} // namespace engine

namespace tolvane {

// The arena's battle on screen: the 7 x 7 board of gems under the dragon and the monster, with
// their health bars and the monster's countdown. It feeds taps, flicks and both clocks to its
// BattleSequencer and animates what that reports: slides, bursts, stars, falls, blows. When the
// battle ends it applies the outcome once and opens the result panel.
class GameSystem : public engine::Component, public BattleEvents {
public:
    static constexpr std::string_view TAG = "ArenaGameSystem";
    static constexpr float CELL = 140.0f;
    static constexpr float GEM_SIZE = 124.0f;
    static constexpr float SWAP_TIME = 0.2f;
    static constexpr float FALL_TIME = 0.5f;
    static constexpr float STAR_TIME = 0.8f;

    // The interface the board is built into (a full-screen widget of the scene).
    engine::Widget* root = nullptr;
    // The dice of the start board and the refills; 0: from the wall clock.
    uint32_t seed = 0;

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void OnClickAction(TilePoint p);
    void OnFlickAction(TilePoint p, Direction direction);
    void PauseGame();
    void ResumeGame();
    void FinishGame();
    bool IsPaused() const { return battle_.State() == GameState::PAUSED; }
    bool IsStarted() const { return battle_.State() == GameState::STARTED; }
    bool IsFinished() const { return battle_.IsFinished(); }
    GameState getCurrentGameState() const { return battle_.State(); }
    // The pause panel's way out: the battle counts neither way and nothing more lands.
    void GiveUp();

    const BattleSequencer& Battle() const { return battle_; }
    const Enemy& CurrentEnemy() const { return enemy_; }
    // Where the gem at p sits on the canvas (its centre), once laid out.
    glm::vec2 GemCentre(TilePoint p) const;

    // What the battle reports.
    void OnSelected(TilePoint p, bool withSound) override;
    void OnDeselected() override;
    void OnSwapped(TilePoint a, TilePoint b, bool back) override;
    void OnDestroyed(const MatchList& gems) override;
    void OnRefilled(const MatchBoard::RefillRows& rows) override;
    void OnDragonAttack() override;
    void OnMonsterHit(float damage, bool died) override;
    void OnMonsterAttack() override;
    void OnDragonHit(float damage, bool died) override;
    void OnCountdown(int64_t seconds) override;
    void OnBattleEnd(BattleResult result) override;

private:
    // One gem's picture and its current slide.
    struct GemView {
        engine::Panel* picture = nullptr;
        // The idle sparkle over it: a glow on violet gems, a flash on the others.
        engine::Panel* shine = nullptr;
        glm::vec2 from{0.0f}, to{0.0f};
        float start = 0, duration = 0;
        float shineAt = -10, nextShine = 0;
        bool bounce = false;
    };
    // A short-lived picture: a burst, a flying star, a damage number.
    struct Effect {
        engine::Widget* widget = nullptr;
        glm::vec2 from{0.0f}, to{0.0f}, size{0.0f};
        float start = 0, duration = 0;
        float grow = 0;
    };
    void Build();
    glm::vec2 CellPosition(TilePoint p) const;
    void Slide(int32_t gem, glm::vec2 to, float duration, bool bounce);
    void AddEffect(engine::Widget& w, glm::vec2 from, glm::vec2 to, float duration, float grow);
    void Shake(engine::Widget* w, float lunge);
    void Animate();
    void UpdateBars();
    // A fighter's four pictures: ready, striking, hurt, beaten (one beaten stays down).
    struct Looks {
        engine::Panel* picture = nullptr;
        std::array<engine::TextureHandle, 4> textures{};
        int shown = 0;
        float until = 0;
    };
    enum Look { READY = 0, STRIKE = 1, HURT = 2, BEATEN = 3 };
    // Shows the look for `seconds`, then the ready one again.
    void Show(Looks& who, Look look, float seconds);

    BattleSequencer battle_{1};
    Enemy enemy_;
    float clock_ = 0;
    std::minstd_rand sparkle_{7};
    std::array<GemView, MatchBoard::GEMS> gems_{};
    std::vector<Effect> effects_;
    engine::Widget* stage_ = nullptr;
    engine::Widget* board_ = nullptr;
    engine::Panel* marker_ = nullptr;
    engine::Panel* dragon_ = nullptr;
    engine::Panel* monster_ = nullptr;
    engine::FillBar* dragonBar_ = nullptr;
    engine::FillBar* monsterBar_ = nullptr;
    engine::Label* dragonHealth_ = nullptr;
    engine::Label* monsterHealth_ = nullptr;
    std::vector<engine::Label*> countdown_;
    glm::vec2 dragonHome_{0.0f}, monsterHome_{0.0f};
    float dragonLunge_ = 0, monsterLunge_ = 0, dragonLungeAt_ = -10, monsterLungeAt_ = -10;
    float monsterFlashAt_ = -10, dragonFlashAt_ = -10;
    bool ended_ = false;
    Looks dragonLooks_, monsterLooks_;
};

} // namespace tolvane
