/*
 * Runs the home scene on two repeating timers: one updates the dragon's parameters and then checks
 * for evolution, the other rolls for a new dropping. Start restores the stored droppings before it
 * sets the timers, and MakePoop saves the scene's droppings after adding one. Pausing the
 * application or unloading a scene stores the current time in GameMemory, and resuming updates the
 * parameters again. The back key closes an open top panel first and leads to the main menu only
 * when there is none.
 */
#include "game/pet/Game.h"

#include "engine/anim/Animator.h"
#include "engine/core/Routine.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/BackKey.h"
#include "engine/render/CameraComponent.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/UiRoot.h"
#include "game/core/FogUtils.h"
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/core/Names.h"
#include "game/core/Tags.h"
#include "game/core/TlSceneManager.h"
#include "game/core/TopPanelCloser.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonParams.h"
#include "game/pet/Dragons.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <optional>
#include <vector>

namespace tolvane {

namespace {
// The button is held weakly because it may be destroyed during the wait.
engine::Routine ShowAfter(engine::WeakRef<engine::GameObject> button, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    if (engine::GameObject* b = button.get()) b->SetActive(true);
}
} // namespace

namespace {
std::optional<uint32_t> fixedSeed;
} // namespace

void Game::SeedRandom(uint32_t seed) { fixedSeed = seed; }

// With a fixed seed each new controller starts the same sequence again; without one each call
// draws a new seed.
uint32_t Game::NextSeed() { return fixedSeed ? *fixedSeed : std::random_device{}(); }

int64_t Game::GetTime() { return GameClock::GetTime(); }

void Game::EnsureSceneUnloadedHook() {
    // The flag lasts for the whole process, so coming back to the home scene does not add a second
    // handler.
    static bool registered = false;
    if (registered) return;
    registered = true;
    // Time in other scenes is never charged: leaving any scene moves the anchor to now.
    engine::Scenes::AddUnloadedHandler([](const std::string&) { UpdateGameState(); });
}

void Game::UpdateGameState() { GameMemory::setLastGameRunTime(GetTime()); }

void Game::Start() {
    // The time scale is global, so a speed-up left on before this scene would carry over.
    engine::Time::setTimeScale(1.0f);
    engine::FogSettings& fog = engine::RenderSettings::Current().fog;
    FogUtils::EnableFog(fog);
    FogUtils::SetDefaultDistances(fog);
    DragonParams::Update();
    redrawPoops();
    // The first run has no delay, so a due evolution is noticed on opening the scene.
    InvokeRepeating(
        "UpdateDragonParams", [this] { UpdateDragonParams(); }, 0.0f,
        DragonParams::GAME_PARAMS_UPDATE_FREQUENCY_IN_SECONDS);
    // With these delays the checks come at about 10, 130 and 250 seconds.
    InvokeRepeating(
        "gameUpdateActions", [this] { gameUpdateActions(); }, FIRST_ACTION_DELAY, MAKE_ACTION_DELAY);
    mode_ = GameMode::REGULAR;
    EnsureSceneUnloadedHook();
    // Drops a back key release left from before, which would otherwise be taken by the first
    // Update.
    engine::BackKey::Clear();
}

void Game::Update() {
    if (engine::BackKey::ConsumeRelease() && !TopPanelCloser::CloseTopmost(world()))
        TlSceneManager::PlayFadeOut(TlScenes::MAIN_MENU);
}

void Game::OnApplicationPause(bool paused) {
    if (paused)
        UpdateGameState();
    else
        DragonParams::Update();
}

// The parameters are updated first, so the evolution check sees the new values.
void Game::UpdateDragonParams() {
    DragonParams::Update();
    TryToEvolveDragon();
}

void Game::gameUpdateActions() {
    if (DragonMemory::getDragonStadium() != DragonStadium::EGG) MakePoop();
}

float Game::Roll() {
    if (random) return random();
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_);
}

void Game::MakePoop() {
    const float hunger = DragonMemory::getHunger();
    // Rolled before the checks below, so each call uses one number of the sequence even when
    // nothing drops.
    const float r = Roll();
    engine::GameObject* dragon = world().FindWithTag(Tags::DRAGON);
    // Without the container CreatePoop would make nothing, yet the sound would still play.
    if (!dragon || !world().Find(Names::POOPS)) return;
    auto* animator = dragon->GetComponentInChildren<engine::Animator>();
    if (!animator) return;
    // Hunger counts fullness here: at 80 a roll of 0.7 gives 56 and passes the next check, while
    // 0.6 gives 48 and fails. The dragon must also be in its idle state.
    const bool idle = animator->GetCurrentAnimatorStateInfo(0).IsName(Animations::STATE_IDLE);
    // A well-fed dragon drops now and then (probability 1 - 50/h per check), never a hungry one.
    if (!(std::floor(hunger * r) >= DROPPING_ROLL && hunger >= MIN_HUNGER_FOR_DROPPINGS && idle)) return;
    if (world().FindGameObjectsWithTag(Tags::POOP).size() >= MAX_POOPS) return;

    glm::vec3 forward = dragon->transform().forward();
    const float length = glm::length(forward);
    forward = length > 1e-5f ? forward / length : glm::vec3(0.0f);
    // Five units behind the dragon; where the interface hides that spot (the dragon faces away
    // from the camera, so its back is under the bottom panel), beside or in front of it instead.
    const glm::vec3 at = dragon->transform().position();
    // The level direction at right angles to forward: facing (0, 0, 1) gives (1, 0, 0), so the
    // spots in order are z -5, x +5, x -5 and z +5 from the dragon.
    const glm::vec3 side(forward.z, 0.0f, -forward.x);
    const glm::vec3 spots[] = {at - forward * 5.0f, at + side * 5.0f, at - side * 5.0f, at + forward * 5.0f};
    // The spot behind stays the choice when none of the four shows on screen.
    glm::vec3 spot = spots[0];
    for (const glm::vec3& s : spots)
        if (ShowsOnScreen(s)) {
            spot = s;
            break;
        }
    CreatePoop(spot);
    if (!fartSound.empty()) world().Instantiate(fartSound, dragon->transform().position(), glm::quat(1, 0, 0, 0));
    // Saved after the creation, since the list is read from the objects in the scene.
    Dragons::SaveDragonPoops(world());
}

bool Game::ShowsOnScreen(const glm::vec3& spot) const {
    engine::CameraComponent* camera = engine::CameraComponent::Main(world());
    engine::UiRoot* ui = engine::UiRoot::Find(world());
    if (!camera || !ui) return true;
    const glm::vec2 size = ui->Canvas().Size();
    const std::optional<glm::vec2> p = camera->WorldToScreenPoint(spot, size);
    // A margin keeps the whole dropping in view, not just its middle.
    constexpr float kMargin = 60.0f;
    // On a canvas 1000 wide, x has to lie between 60 and 940. A spot with no screen point counts
    // as hidden.
    if (!p || p->x < kMargin || p->y < kMargin || p->x > size.x - kMargin || p->y > size.y - kMargin) return false;
    return !ui->Canvas().IsOverUi(*p);
}

engine::GameObject* Game::CreatePoop(const glm::vec3& position) {
    engine::GameObject* container = world().Find(Names::POOPS, true);
    // The result is null without a container or a template.
    if (!container || poop.empty()) return nullptr;
    const glm::quat rotation = glm::angleAxis(glm::radians(-90.0f), glm::vec3(1, 0, 0));
    engine::GameObject* made = world().Instantiate(poop, position, rotation);
    if (!made) return nullptr;
    made->SetName(std::string(Names::POOP));
    made->transform().SetParent(&container->transform(), true);
    return made;
}

void Game::redrawPoops() {
    const std::vector<glm::vec3> stored = DragonMemory::GetPoopsPositions();
    // Only creates objects and writes nothing back, so the stored list is unchanged by the cap
    // here.
    for (size_t i = 0; i < stored.size() && i < MAX_POOPS; ++i) CreatePoop(stored[i]);
}

void Game::TryToEvolveDragon() {
    // A sleeping dragon is passed over; the timer asks again, so the offer can follow once it is
    // awake.
    if (DragonMemory::IsEvolutionAtMax() && DragonMemory::IsDragonEvolveable() && !DragonMemory::isDragonSleeping())
        StartEvolutionProcess();
}

void Game::StartEvolutionProcess() {
    // The effect object doubles as the sign that the offer has been made, which keeps the
    // repeating timer from starting it twice.
    if (world().Find(Names::EVOLUTION_EFFECT)) return;
    engine::GameObject* effect = evolutionEffect.empty() ? nullptr : world().Instantiate(evolutionEffect);
    // With no effect template an empty object takes its place, so the check above still works.
    if (!effect) effect = &world().CreateObject(std::string(Names::EVOLUTION_EFFECT));
    // The name has to be set here because the check above searches by it.
    effect->SetName(std::string(Names::EVOLUTION_EFFECT));
    StartRoutine(ShowAfter(dragonEvolutionButton, EVOLUTION_BUTTON_DELAY));
}

void Game::resetScene() { world().LoadScene(TlSceneManager::GAME_REGULAR); }

void Game::loadEggScene() { world().LoadScene(TlSceneManager::GAME_EGG); }

} // namespace tolvane
