/*
 * Runs the home screen as a set of modes held in mode_: a handler switches panels, cameras and
 * scene objects together and records the new mode. Many button handlers begin with Guard, which
 * claims the tap and plays the click; inner steps such as stopExplorationMode and EndPlayBallMode
 * leave it out, so that handlers can call them once their own tap is accepted. Falling asleep is
 * spread over several seconds by routines that hold weak references. Panel and button pointers are
 * optional and tested before use, while lasting state goes through DragonMemory and GameMemory.
 */
#include "game/pet/UIGame.h"

#include "game/pet/CookingPlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Templates.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "game/pet/AreaEntranceBase.h"
#include "game/pet/Animations.h"
#include "engine/ui/UiElement.h"
#include "game/pet/BallGame.h"
#include "game/core/DelayedTouch.h"
#include "game/core/FeedbackSound.h"
#include "game/core/GameClock.h"
#include "game/core/GameMemory.h"
#include "game/core/Sounds.h"
#include "game/core/Names.h"
#include "game/core/TLMemory.h"
#include "game/core/Tags.h"
#include "game/core/TimeUtils.h"
#include "game/core/TlSceneManager.h"
#include "game/economy/Backpack.h"
#include "game/progression/TrainerProgress.h"
#include "game/pet/BuildingPlots.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonCampfire.h"
#include "game/pet/WaterMarker.h"
#include "game/pet/DragonController.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonTouchMover.h"
#include "game/pet/Dragons.h"
#include "game/pet/Game.h"
#include "game/pet/GameMode.h"
#include "game/pet/InfoPanel.h"
#include "game/pet/MessagePanel.h"
#include "game/pet/NotEnoughEnergyPanel.h"

namespace tolvane {

namespace {
constexpr std::string_view kEvolutionButtons[] = {Names::EVOLUTION_BUTTON, Names::DRAGON_EVOLUTION_BUTTON};

// The yawn: idle variant 1 a second after the yawn sound.
engine::Routine YawnRoutine(engine::WeakRef<engine::GameObject> dragon) {
    co_await engine::WaitForSeconds(1.0f);
    // The weak reference is resolved only after the wait, since the dragon can be destroyed in the
    // meantime.
    if (engine::GameObject* d = dragon.get()) Dragons::playIdle(*d, 1);
}

// The falling-asleep routine: the flag is stored at once, the dragon drops off after 3 s and the
// sleeping actions appear 5 s later.
engine::Routine SleepRoutine(engine::WeakRef<UIGame> self, engine::WeakRef<engine::GameObject> dragon) {
    co_await engine::WaitForSeconds(3.0f);
    // The screen can be gone after either wait, so self is tested after both. Without a dragon
    // object only the stored state is set.
    if (!self) co_return;
    if (engine::GameObject* d = dragon.get())
        Dragons::goSleep(*d);
    else
        DragonMemory::putDragonToSleep();
    co_await engine::WaitForSeconds(5.0f);
    if (self) self->FinishFallingAsleep();
}
} // namespace

// Moves one stage up, BABY to TEEN or TEEN to ADULT. Any other stage comes back as it is, so an
// ADULT stays an ADULT.
DragonStadium UIGame::NextStage(DragonStadium stage) {
    switch (stage) {
    case DragonStadium::TEEN: return DragonStadium::ADULT;
    case DragonStadium::BABY: return DragonStadium::TEEN;
    default: return stage;
    }
}

void UIGame::Awake() {
    // Rewritten in the store itself, so later reads of the stage find ADULT.
    if (DragonMemory::getDragonStadium() == DragonStadium::ADULT_WITH_EGG)
        DragonMemory::setDragonStadium(DragonStadium::ADULT);
    GameMemory::VisitGameplay();
}

void UIGame::Start() {
    // Time scaling is reset first, so an acceleration set before this screen started does not
    // carry over.
    DecelerateTime();
    if (DragonMemory::isDragonSleeping()) {
        NightSettings();
        ShowSleepingPanels();
        mode_ = Mode::SLEEPING;
        // The dragon is loaded by now or within the frame; it lies down without the sequence.
        Invoke(
            [this] {
                // The mode is tested again when the call runs: a wake-up in between changes it and
                // must not be undone.
                if (engine::GameObject* d = Dragon(); d && mode_ == Mode::SLEEPING) GoToSleepInstantly(d);
            },
            0.0f);
    } else {
        DaySettings();
    }
    if (accelerationButton) accelerationButton->active = false;
}

// True when the tap is accepted, with the click already played; a refused tap stays silent.
// Callers return on false before they change anything.
bool UIGame::Guard() {
    if (!DelayedTouch::TryTouch()) return false;
    Feedback();
    return true;
}

void UIGame::Feedback() { FeedbackSound::Button(world()); }

void UIGame::ComingSoon() { MessagePanel::ShowComingSoon(world()); }

engine::GameObject* UIGame::Dragon() const { return world().FindWithTag(Tags::DRAGON); }

// Null when the trainer or its element is missing. Callers may pass the result on untested, as
// TogglePanels skips null entries.
engine::Widget* UIGame::TrainerRing() const {
    auto* trainer = world().FindObjectOfType<TrainerProgress>();
    auto* element = trainer ? trainer->GetComponent<engine::UiElement>() : nullptr;
    return element ? element->Root() : nullptr;
}

void UIGame::SetGameMode(int mode) {
    // Without a tagged Game object the call has no effect. The number is cast without a range
    // test, so it has to be a GameMode value.
    if (engine::GameObject* g = world().FindWithTag(Tags::GAME))
        if (Game* game = g->GetComponent<Game>()) game->setGameMode(static_cast<GameMode>(mode));
}

void UIGame::HandleOpenInfoPanel() {
    if (!Guard()) return;
    InfoPanel::Open(world());
}

void UIGame::OpenTrainerPage() {
    if (InfoPanel* panel = InfoPanel::Open(world())) panel->ShowTrainerPage();
}

void UIGame::openBookOfGamesDialog() {
    if (!Guard()) return;
    // The energy must be above the minimum: a dragon at exactly MIN_ENERGY_FOR_GAMES gets the
    // no-energy panel.
    if (DragonMemory::getEnergy() > MIN_ENERGY_FOR_GAMES) {
        if (world().Find(Names::BOOK_OF_GAMES_PANEL)) return;
        // The book's back button returns to the home.
        TlSceneManager::UpdatePreviousScene(TlSceneManager::GAME_REGULAR);
        // The direct load is the fallback for when the fade-out reports that it did not start.
        if (!TlSceneManager::PlayFadeOut(TlScenes::GAMES_BOOK)) TlSceneManager::Load(TlScenes::GAMES_BOOK);
    } else {
        OpenNoEnergyPanel();
    }
}

void UIGame::OpenNoEnergyPanel() {
    // This test finds the panel by the name given to it below, so a second call while it is open
    // adds no second one.
    if (world().Find(Names::NO_ENERGY_PANEL)) return;
    if (engine::GameObject* panel = world().Instantiate(NotEnoughEnergyPanel::TEMPLATE))
        panel->SetName(std::string(Names::NO_ENERGY_PANEL));
}

void UIGame::OpenBallShop() {
    if (!Guard()) return;
    if (world().Find(Names::BALLS_SHOP_PANEL)) return;
    if (engine::GameObject* panel = world().Instantiate(ballsShopPrefab))
        panel->SetName(std::string(Names::BALLS_SHOP_PANEL));
}

void UIGame::OpenDresser() {
    if (!Guard()) return;
    TlSceneManager::PlayFadeOut(TlScenes::DRESSER);
}

void UIGame::OpenBackpack() {
    if (!Guard()) return;
    Backpack::Open(world());
}

// Building starts on the map, with the dragon on its way to the nearest free plot; a tap on
// another plot sends it there instead.
void UIGame::OpenBuilding() {
    // Has to come first, as it creates the touch mover that is looked up below.
    startExplorationMode();
    engine::GameObject* dragon = Dragon();
    engine::GameObject* mover = world().FindWithTag(Tags::TOUCH_MOVER);
    const auto* plots = world().FindObjectOfType<BuildingPlots>();
    if (!dragon || !mover || !plots) return;
    if (auto spot = plots->NearestFreePlot(dragon->transform().position()))
        if (auto* walker = mover->GetComponent<DragonTouchMover>()) walker->WalkTo(*spot);
}

void UIGame::HandleOnBackToMenuButton() {
    if (!Guard()) return;
    // A game of fetch left this way ends as its own Back ends it, so the trainer is paid for its coins.
    if (mode_ == Mode::PLAY_BALL) EndPlayBallMode();
    TlSceneManager::LoadScene(TlSceneManager::MAIN_MENU, {});
}

void UIGame::HandleFeedButton() {
    if (Guard()) StartFeeding();
}

void UIGame::HandlePlayBallButton() {
    if (Guard()) startPlayBallMode();
}

void UIGame::StartFeeding() {
    engine::GameObject* feeder = world().FindWithTag(Tags::FEEDER);
    // Tested before anything changes, so a home without a feeder only shows the notice and keeps
    // its mode.
    if (!feeder) return ComingSoon();
    // Exploration is left first because that brings back the details camera and REGULAR; done
    // later, it would undo the feeding camera and mode set below.
    if (mode_ == Mode::EXPLORATION) stopExplorationMode();
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->PrepareForFeederMode();
    HidePanels(hiddenPanelsWhenFeeding);
    HidePanels({TrainerRing()});
    DestroyAreaActivationButton();
    HideAccelerationButtons();
    DecelerateTime();
    mode_ = Mode::FEEDING;
    if (auto* cooking = feeder->GetComponent<CookingPlace>()) cooking->StartFeeding();
}

void UIGame::StopFeeding() {
    // Shows the same list that StartFeeding hid, plus the trainer ring, which is looked up anew.
    ShowPanels(hiddenPanelsWhenFeeding);
    ShowPanels({TrainerRing()});
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->PrepareForDetailsMode();
    mode_ = Mode::REGULAR;
    if (engine::GameObject* feeder = world().FindWithTag(Tags::FEEDER))
        if (auto* cooking = feeder->GetComponent<CookingPlace>()) cooking->StopFeeding();
}

void UIGame::startRaining() {
    if (!Guard()) return;
    if (stopRainingButton) stopRainingButton->active = true;
    if (startRainingButton) startRainingButton->active = false;
    if (mainActionsPanel) mainActionsPanel->active = false;
    if (spongePanel) spongePanel->active = true;
    // Rain is made only from a template that exists and while no object carries the SHOWER_RAIN
    // tag; stopRaining finds it by that tag.
    if (!rain.empty() && engine::Templates::Has(rain) && !world().FindWithTag(Tags::SHOWER_RAIN)) {
        if (engine::GameObject* r = world().Instantiate(rain)) {
            r->SetTag(std::string(Tags::SHOWER_RAIN));
            // The position is set once, 9 units above the dragon, and is not updated here
            // afterwards.
            if (engine::GameObject* d = Dragon())
                r->transform().SetLocalPosition(d->transform().position() + glm::vec3(0.0f, 9.0f, 0.0f));
        }
    }
    mode_ = Mode::WASHING;
}

void UIGame::stopRaining() {
    if (!Guard()) return;
    if (stopRainingButton) stopRainingButton->active = false;
    if (startRainingButton) startRainingButton->active = true;
    if (mainActionsPanel) mainActionsPanel->active = true;
    if (spongePanel) spongePanel->active = false;
    if (engine::GameObject* r = world().FindWithTag(Tags::SHOWER_RAIN)) world().Destroy(r);
    mode_ = Mode::REGULAR;
}

void UIGame::startExplorationMode() {
    if (!Guard()) return;
    if (mainActionsPanel) mainActionsPanel->active = false;
    if (explorationActionsPanel) explorationActionsPanel->active = true;
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->PrepareForObserverMode();
    // Movers left from an earlier start are removed, so that two of them do not answer the same
    // tap.
    for (engine::GameObject* old : world().FindGameObjectsWithTag(Tags::TOUCH_MOVER)) world().Destroy(old);
    engine::GameObject& mover = world().CreateObject("TouchMover");
    mover.SetTag(std::string(Tags::TOUCH_MOVER));
    auto& touch = mover.AddComponent<DragonTouchMover>();
    touch.selectCircle = std::string(DragonTouchMover::SELECT_CIRCLE);
    touch.soundTarget = DragonTouchMover::TARGET_SOUND;
    // Where the water is, for a new player looking for a drink.
    mover.AddComponent<WaterMarker>();
    // The Game object keeps a mode of its own beside mode_, so entering and leaving exploration
    // set both.
    SetGameMode(static_cast<int>(GameMode::EXPLORATION));
    mode_ = Mode::EXPLORATION;
}

void UIGame::HandleStopExplorationButton() {
    if (!Guard()) return;
    stopExplorationMode();
}

void UIGame::stopExplorationMode() {
    if (mainActionsPanel) mainActionsPanel->active = true;
    if (explorationActionsPanel) explorationActionsPanel->active = false;
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->PrepareForDetailsMode();
    SetGameMode(static_cast<int>(GameMode::REGULAR));
    // With the mover gone, taps on the map no longer steer the dragon, and its destination mark
    // goes too.
    for (std::string_view tag : {Tags::TOUCH_MOVER, Tags::DESTINATION_CIRCLE})
        for (engine::GameObject* o : world().FindGameObjectsWithTag(tag)) world().Destroy(o);
    if (engine::GameObject* flare = world().Find("CollectStickFlare(Clone)")) world().Destroy(flare);
    // The dragon stops where it stands, and the walk it was on will not call back.
    if (engine::GameObject* d = Dragon()) {
        if (auto* walker = d->GetComponentInChildren<DragonController>(true)) walker->Cancel();
        if (engine::Animator* a = d->GetComponentInChildren<engine::Animator>(true)) a->SetBool("Walk", false);
    }
    HideAccelerationButtons();
    DecelerateTime();
    mode_ = Mode::REGULAR;
}

void UIGame::startPlayBallMode() {
    engine::GameObject* fetch = world().FindWithTag(Tags::FETCHING_BALL_GAME);
    BallGame* game = fetch ? fetch->GetComponent<BallGame>() : nullptr;
    if (!game) return ComingSoon();
    if (mode_ == Mode::EXPLORATION) stopExplorationMode();
    if (mainActionsPanel) mainActionsPanel->active = false;
    if (playBallActionsPanel) playBallActionsPanel->active = true;
    mode_ = Mode::PLAY_BALL;
    game->StartTrowingBall();
    HideAccelerationButtons();
    DecelerateTime();
}

void UIGame::stopPlayBallMode() {
    if (Guard()) EndPlayBallMode();
}

// The part of leaving the ball game that asks for no tap: HandleOnBackToMenuButton has already
// passed Guard when it calls this, and a second guard could refuse the same tap.
void UIGame::EndPlayBallMode() {
    if (mainActionsPanel) mainActionsPanel->active = true;
    if (playBallActionsPanel) playBallActionsPanel->active = false;
    if (engine::GameObject* d = Dragon())
        if (engine::Animator* a = d->GetComponentInChildren<engine::Animator>()) {
            // The trigger starts the landing, and both motion flags are cleared so that neither
            // keeps the dragon flying or walking.
            a->SetTrigger(Animations::landHash);
            a->SetBool(Animations::FLY_FLAG, false);
            a->SetBool(Animations::WALK, false);
        }
    if (engine::GameObject* ball = world().Find(Names::FETCHING_BALL)) world().Destroy(ball);
    if (engine::GameObject* fetch = world().FindWithTag(Tags::FETCHING_BALL_GAME))
        if (BallGame* game = fetch->GetComponent<BallGame>()) game->StopThrowingBall();
    HideAccelerationButtons();
    DecelerateTime();
    mode_ = Mode::REGULAR;
}

void UIGame::ChangeTimeSpeed() {
    // Drops a second press within 0.05 s, so that one press arriving twice does not switch the
    // speed there and back.
    if (isChangeTimeSpeedPressed) return;
    isChangeTimeSpeedPressed = true;
    if (isTimeAccelerated)
        DecelerateTime();
    else
        AccelerateTime();
    Invoke([this] { isChangeTimeSpeedPressed = false; }, 0.05f);
}

void UIGame::AccelerateTime() {
    TimeUtils::AccelerateFetchBall();
    isTimeAccelerated = true;
    // isTimeAccelerated has to be set before this call, as the icons are derived from it.
    RefreshSpeedIcon();
    if (!speedUpClip.empty())
        if (FeedbackSound* s = FeedbackSound::Find(world())) s->Play(speedUpClip, 0.4f);
}

void UIGame::DecelerateTime() {
    TimeUtils::ResetTimeAccelerations();
    isTimeAccelerated = false;
    RefreshSpeedIcon();
}

void UIGame::ShowAccelerationButtons() {
    if (accelerationButton) accelerationButton->active = true;
    RefreshSpeedIcon();
}

void UIGame::HideAccelerationButtons() {
    if (accelerationButton) accelerationButton->active = false;
    RefreshSpeedIcon();
}

void UIGame::RefreshSpeedIcon() {
    // The button shows the speed it switches to.
    if (accelerationNormalSpeedIcon) accelerationNormalSpeedIcon->active = isTimeAccelerated;
    if (accelerationHighSpeedIcon) accelerationHighSpeedIcon->active = !isTimeAccelerated;
}

void UIGame::goToSleep() {
    if (!Guard()) return;
    NightSettings();
    if (mainActionsPanel) mainActionsPanel->active = false;
    // The mode is SLEEPING from here on, but the sleeping panel follows only about 8 s later,
    // after the routine's waits of 3 s and 5 s. Until then mainActionsPanel stays hidden.
    mode_ = Mode::SLEEPING;
    // A dragon with Sounds yawns in its own voice; otherwise the general feedback sound plays the
    // yawn.
    if (Sounds* voice = Dragon() ? Dragon()->GetComponentInChildren<Sounds>() : nullptr)
        voice->yawn();
    else if (FeedbackSound* s = FeedbackSound::Find(world()))
        s->Play("yawn");
    // Stored now and not at the end of the routine, so a player who leaves within the first 3 s
    // still finds a sleeping dragon in Start.
    DragonMemory::putDragonToSleep();
    engine::WeakRef<engine::GameObject> dragon;
    if (engine::GameObject* d = Dragon()) dragon = d->Weak();
    StartRoutine(YawnRoutine(dragon));
    StartRoutine(SleepRoutine(Weak(this), dragon));
}

void UIGame::FinishFallingAsleep() {
    // A wake-up during the waits has set another mode, and then the sleeping panel must not appear
    // over the main actions.
    if (mode_ == Mode::SLEEPING) ShowSleepingPanels();
}

void UIGame::wakeUp() {
    if (!Guard()) return;
    DaySettings();
    if (sleepingDragonActionsPanel) sleepingDragonActionsPanel->active = false;
    if (mainActionsPanel) mainActionsPanel->active = true;
    if (engine::GameObject* d = Dragon())
        Dragons::wakeUp(*d);
    else
        DragonMemory::wakeUpDragon();
    mode_ = Mode::REGULAR;
}

// Serves a dragon that is already asleep on loading: no yawn, no waits, and the panels change at
// once. With null, the stored state, lighting and panels are still set.
void UIGame::GoToSleepInstantly(engine::GameObject* dragon) {
    if (dragon)
        Dragons::goSleepInstantly(*dragon);
    else
        DragonMemory::putDragonToSleep();
    NightSettings();
    ShowSleepingPanels();
    mode_ = Mode::SLEEPING;
}

void UIGame::ShowSleepingPanels() {
    if (mainActionsPanel) mainActionsPanel->active = false;
    if (sleepingDragonActionsPanel) sleepingDragonActionsPanel->active = true;
}

void UIGame::NightSettings() {
    night_ = true;
    engine::RenderSettings& current = engine::RenderSettings::Current();
    // Night() replaces the whole settings object, so the fog is saved and put back, and then only
    // its colour is changed.
    const engine::FogSettings fog = current.fog;
    current = engine::RenderSettings::Night();
    current.fog = fog;
    current.fog.color = engine::Color::FromRgb(0x22324A);
    current.sun.enabled = false;
    // The lights found all get one fixed value, whatever they had before. DaySettings sets 0.85 in
    // the same way, so individual intensities are not restored.
    for (engine::Light* light : world().FindObjectsOfType<engine::Light>(true)) light->intensity = 0.35f;
    if (engine::GameObject* d = Dragon())
        if (auto* fire = d->GetComponentInChildren<DragonCampfire>(true)) fire->Show();
    if (engine::GameObject* lights = world().Find(Names::NIGHT_LIGHTS, true)) lights->SetActive(true);
}

void UIGame::DaySettings() {
    night_ = false;
    engine::RenderSettings& current = engine::RenderSettings::Current();
    const engine::FogSettings fog = current.fog;
    current = engine::RenderSettings::Day();
    current.fog = fog;
    for (engine::Light* light : world().FindObjectsOfType<engine::Light>(true)) light->intensity = 0.85f;
    if (engine::GameObject* d = Dragon())
        if (auto* fire = d->GetComponentInChildren<DragonCampfire>(true)) fire->Hide();
    if (engine::GameObject* lights = world().Find(Names::NIGHT_LIGHTS, true)) lights->SetActive(false);
}

void UIGame::makeDay() {
    Feedback();
    if (makeNightButton) makeNightButton->active = true;
    if (makeDayButton) makeDayButton->active = false;
}

void UIGame::makeNight() {
    Feedback();
    if (makeNightButton) makeNightButton->active = false;
    if (makeDayButton) makeDayButton->active = true;
}

void UIGame::HandleEvolutionButton() {
    // The buttons are hidden first, so the evolution cannot be asked for again before the scene
    // reloads.
    for (std::string_view name : kEvolutionButtons)
        if (engine::GameObject* button = world().Find(name)) button->SetActive(false);
    DragonMemory::setDragonStadium(NextStage(DragonMemory::getDragonStadium()));
    DragonMemory::setEvolutionProgress(0.0f);
    GameMemory::setLastGameRunTime(GameClock::GetTime());
    // Flushed before the home scene is loaded again, since Awake reads the stage back from the
    // store.
    TLMemory::flush();
    TlSceneManager::LoadScene(TlSceneManager::GAME_REGULAR, {});
}

void UIGame::TogglePanels(bool active, const std::vector<engine::Widget*>& list) {
    for (engine::Widget* w : list)
        if (w) w->active = active;
}

void UIGame::DestroyAreaActivationButton() {
    // Found by the fixed name from AreaEntranceBase, so no pointer to the button has to be kept
    // here.
    if (engine::GameObject* b = world().Find(AreaEntranceBase::ACTIVATION_BUTTON_NAME)) world().Destroy(b);
}

} // namespace tolvane
