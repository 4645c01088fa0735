#pragma once
#include "engine/core/Component.h"
#include "engine/core/WeakRef.h"
#include "game/pet/GameMode.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

namespace tolvane {

// The home scene's controller: charges real time to the dragon's needs (on open, every 15 s and on
// return from the background), makes and restores droppings, offers the evolution when it is due,
// holds the scene's mode and leaves for the menu on the back key.
class Game : public engine::Component {
public:
    static constexpr float MAKE_ACTION_DELAY = 120.0f;
    static constexpr float FIRST_ACTION_DELAY = 10.0f;
    // The most droppings the home holds: the stored list beyond it (a damaged or hand-made
    // store) is not shown, and no new one falls while it is full.
    static constexpr size_t MAX_POOPS = 500;
    // A check drops when floor(hunger * roll) reaches DROPPING_ROLL (roll in 0..1), so only a
    // dragon fed above that many points ever drops; none below MIN_HUNGER_FOR_DROPPINGS.
    static constexpr float DROPPING_ROLL = 50.0f;
    static constexpr float MIN_HUNGER_FOR_DROPPINGS = 20.0f;
    static constexpr float EVOLUTION_BUTTON_DELAY = 8.0f;

    // Scene content: templates and the HUD's evolution button (inactive until offered).
    std::string poop;
    std::string fartSound;
    std::string evolutionEffect;
    engine::WeakRef<engine::GameObject> dragonEvolutionButton;
    // Where droppings' dice come from (tests fix it); uniform 0..1.
    std::function<float()> random;

    // The wall clock every stored time uses.
    static int64_t GetTime();

    void setGameMode(GameMode mode) { mode_ = mode; }
    GameMode getGameMode() const { return mode_; }

    void UpdateDragonParams();
    void gameUpdateActions();
    void MakePoop();
    engine::GameObject* CreatePoop(const glm::vec3& position);
    // Whether a spot of the ground shows on screen, clear of the interface (the bottom panel).
    // Without a camera or an interface every spot counts as shown.
    bool ShowsOnScreen(const glm::vec3& spot) const;
    void redrawPoops();
    void TryToEvolveDragon();
    void StartEvolutionProcess();
    void resetScene();
    void loadEggScene();
    static void UpdateGameState();

    // Fixes the droppings' dice of every home controller made from now on (scenarios, tests), and
    // the other dice of the game's places (the ball field's coins, the exploration's chests).
    static void SeedRandom(uint32_t seed);
    // The seed fixed above, or a fresh random one.
    static uint32_t NextSeed();

    // Registers the process-wide "scene unloaded -> store the anchor" handler once per run.
    static void EnsureSceneUnloadedHook();

    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    float Roll();
    GameMode mode_ = GameMode::REGULAR;
    std::mt19937 rng_{NextSeed()};
};

} // namespace tolvane
