/*
 * Runs a feeding from the empty pot to the eaten meal, with models, panel and camera following the
 * phases of meal_. Control goes from StartFeeding through AddFood, PrepareForLadleSpinning and
 * UpdateSpinningProgress to the bell; SummonDragon then sends the dragon, and its arrival starts
 * Eating or Disappointment. Foods leave the wallet as they go into the pot, so both ways out,
 * StopFeeding and OnDisable, settle an eaten meal and then refund. Scene objects are held weakly
 * and checked at each use.
 */
#include "game/care/Feeder.h"

#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/care/BellHandler.h"
#include "game/care/CareSound.h"
#include "game/care/CauldronHelper.h"
#include "game/care/CauldronMemory.h"
#include "game/care/MeshCylinder.h"
#include "game/care/FallingFood.h"
#include "game/care/FeederCameraAnimator.h"
#include "game/care/FeederUI.h"
#include "game/pet/AreaEntranceBase.h"
#include "game/core/Names.h"
#include "game/core/Sounds.h"
#include "game/core/Tags.h"
#include "game/core/Utils.h"
#include "game/economy/Granter.h"
#include "game/pet/AnimateRegular.h"
#include "game/pet/CameraManager.h"
#include "game/pet/DragonMemory.h"
#include "game/pet/DragonMover.h"
#include "game/progression/PetPointsRewards.h"
#include "game/progression/StatsMemory.h"

namespace tolvane {

using engine::GameObject;

void Feeder::Awake() {
    // A run killed while foods waited in the cauldron left them there.
    CauldronMemory::ReturnLeftovers();
    if (!GetComponent<FeederCameraAnimator>()) gameObject().AddComponent<FeederCameraAnimator>();
    GameObject* system = world().Instantiate(feederSystemTemplate, &transform());
    // Without the template the ladle and cauldron references stay empty, and the later steps skip
    // them.
    if (!system) return;
    system_ = system->Weak();
    auto child = [system](const char* name) {
        engine::Transform* t = system->transform().Find(name);
        return t ? t->gameObject().Weak() : engine::WeakRef<GameObject>{};
    };
    ladle_ = child("Ladle");
    auto& helper = gameObject().AddComponent<CauldronHelper>();
    helper.cauldronLiquid = child("CauldronLiquid");
    helper.steamEffects = child("CauldronSteamBurst");
    // The centre lies 0.4 below the soup's surface: 2.55 above the origin with the default
    // cauldronTop of 2.95.
    helper.boundsCentre = {0.0f, cauldronTop - 0.4f, 0.0f};
    cauldronHelper_ = helper.Weak(&helper);
    if (!GetComponent<MeshCylinder>()) gameObject().AddComponent<MeshCylinder>();
    ShowSystem(false);
}

// The dragon is searched for by tag only while the weak reference is empty, so one that was
// replaced is found again. Null when the scene has none.
GameObject* Feeder::Dragon() {
    if (!dragonObj_) {
        if (GameObject* d = world().FindWithTag(Tags::DRAGON)) dragonObj_ = d->Weak();
    }
    return dragonObj_.get();
}

void Feeder::ShowSystem(bool show) {
    if (GameObject* s = system_.get()) s->SetActive(show);
    // The bell is told here whether a feeding is on, so its flag changes together with the
    // system's visibility.
    if (auto* bell = GetComponentInChildren<BellHandler>(true)) bell->isFeederProcess = show;
}

void Feeder::ShowEntrance(bool show) {
    // The cauldron's own button makes no sense while cooking at it.
    if (engine::Transform* t = transform().Find(FEEDER_ENTRANCE)) t->gameObject().SetActive(show);
    // An activation button already in the world is a separate object, so hiding the entrance alone
    // would leave it there.
    if (!show)
        if (GameObject* button = world().Find(AreaEntranceBase::ACTIVATION_BUTTON_NAME)) world().Destroy(button);
}

void Feeder::StartFeeding() {
    if (IsFeeding()) return;
    // One panel per feeding: a stale one is replaced.
    if (GameObject* old = world().Find(Names::FEEDER_UI)) world().Destroy(old);
    if (GameObject* panel = world().Instantiate(feederUIPanel)) {
        panel->SetName(std::string(Names::FEEDER_UI));
        if (auto* ui = panel->GetComponent<FeederUI>()) {
            ui->feeder = this;
            feederUI_ = ui->Weak(ui);
        }
    }
    meal_.Start(DragonMemory::getDragonStadium());
    ShowEntrance(false);
    ShowSystem(true);
    // Needs feederUI_ and the meal set up above, as it prepares the panel through that reference.
    PrepareCauldronFillingPhase();

    if (GameObject* dragon = Dragon()) {
        GameObject* start = world().Find(Names::FEEDER_START_POINT);
        GameObject* dest = world().Find(Names::FEEDER_DESTINATION_POINT);
        if (start) {
            const glm::vec3 at = start->transform().position();
            dragon->transform().SetPosition(at);
            // The agent is moved along with the transform, so that the later walk starts from this
            // same place.
            if (auto* agent = dragon->GetComponent<engine::NavMeshAgent>()) agent->Warp(at);
        }
        if (dest) dragon->transform().LookAt(dest->transform().position());
        if (DragonMemory::getDragonStadium() == DragonStadium::BABY) {
            // The dragon's own scale is kept for RestoreDragon: a baby at 0.5 is shown at 0.65 and
            // goes back to 0.5.
            dragonScale_ = dragon->transform().localScale();
            dragon->transform().SetLocalScale(dragonScale_ * BABY_FEEDING_SCALE);
            scaledDragon_ = true;
        }
    }
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->PrepareForFeederMode();
    CareSound::Play(introClip, 0.75f);
}

// Resets only the look of pot, ladle and panel, not meal_. It runs at the start and again after an
// eaten meal, so the player can cook once more.
void Feeder::PrepareCauldronFillingPhase() {
    if (CauldronHelper* c = cauldronHelper_.get()) {
        c->HideLiquid();
        c->HideSteamEffects();
    }
    if (GameObject* l = ladle_.get()) l->SetActive(false);
    if (FeederUI* ui = feederUI_.get()) ui->PrepareForCauldronFilling();
}

void Feeder::AddFood(const FoodDescription& food) {
    // A food the meal refuses costs nothing and drops no model.
    if (!meal_.AddFood(food)) return;
    // The food is taken before its model is made, so it is paid for even when the prefab gives no
    // object.
    CauldronMemory::TakeFromWallet(food.resource, meal_.foods());
    Utils::Log("Feeder | food is being added into Cauldron: " + food.title);
    // The food starts 6 above the surface. With an upright feeder it falls 6.1 to its floor, which
    // at FallingFood's gravity of 18 takes about 0.8 seconds.
    const glm::vec3 top = transform().position() + transform().up() * (cauldronTop + 6.0f);
    if (GameObject* model = world().Instantiate(food.prefabPath, top, glm::quat(1, 0, 0, 0))) {
        model->transform().SetLocalScale(model->transform().localScale() * 0.9f);
        auto& fall = model->AddComponent<FallingFood>();
        fall.floorY = transform().position().y + cauldronTop - 0.1f;
        fall.centre = transform().position();
        fall.surface = GetComponent<MeshCylinder>();
        // New models go to the back, so the front is the oldest, the one that stirring removes
        // first.
        instantiatedFoods_.push_back(model->Weak());
    }
    // The first food goes into a broth; the pot stays empty until then.
    if (CauldronHelper* c = cauldronHelper_.get(); c && !c->IsLiquidActive()) c->ShowLiquid();
    if (FeederUI* ui = feederUI_.get()) ui->UpdateProgress(meal_.foods());
}

void Feeder::PrepareForLadleSpinning() {
    // Stirring can begin only from FILLING, so a repeated call does not restart it.
    if (meal_.phase() != FeederMeal::Phase::FILLING) return;
    // The meal gets the number of models, which is lower than the number of foods when a prefab
    // could not be made.
    meal_.StartStirring(FoodModels());
    if (auto* cam = GetComponent<FeederCameraAnimator>()) cam->SetTrigger(FeederCameraAnimator::TO_CAULDRON);
    if (GameObject* l = ladle_.get()) l->SetActive(true);
    if (FeederUI* ui = feederUI_.get()) ui->PrepareForLadleSpinning();
}

// Turns each bit of stirring into what the meal asks for. One call removes at most one food model,
// and steam or liquid change only in a call that removes none. The bell is checked apart from
// these, so it can follow in the same call.
void Feeder::UpdateSpinningProgress(float spinning, float) {
    if (meal_.phase() != FeederMeal::Phase::STIRRING) return;
    const FeederMeal::SpinStep step = meal_.Spin(spinning, FoodModels());
    if (step.crunchOldest && !instantiatedFoods_.empty()) {
        if (GameObject* oldest = instantiatedFoods_.front().get()) world().Destroy(oldest);
        instantiatedFoods_.pop_front();
    } else if (CauldronHelper* c = cauldronHelper_.get()) {
        // Steam goes before liquid. Once steam is on, later calls can get to the liquid.
        if (step.showSteam && !c->IsSteamActive())
            c->ShowSteamEffects();
        else if (step.showLiquid && !c->IsLiquidActive())
            c->ShowLiquid();
    }
    if (step.toBell) PrepareBellPhase();
}

void Feeder::PrepareBellPhase() {
    meal_.EnterBell();
    if (auto* cam = GetComponent<FeederCameraAnimator>()) cam->SetTrigger(FeederCameraAnimator::TO_FOOD);
    if (GameObject* l = ladle_.get()) l->SetActive(false);
    if (FeederUI* ui = feederUI_.get()) ui->PrepareBellPhase();
}

void Feeder::SummonDragon() {
    if (!meal_.Ring()) return;
    Utils::Log("Feeder | Summon dragon");
    GameObject* dragon = Dragon();
    GameObject* dest = world().Find(Names::FEEDER_DESTINATION_POINT);
    auto* mover = dragon ? dragon->GetComponent<DragonMover>() : nullptr;
    if (!mover || !dest) {
        // Ring() has already begun the summon; with nobody to walk or nowhere to go no arrival
        // would come to end it, so it is cancelled here.
        meal_.CancelSummon();
        return;
    }
    const glm::vec3 to = dest->transform().position();
    // The camera steps back so the player watches the dragon come and eat.
    if (auto* cam = GetComponent<FeederCameraAnimator>()) cam->SetTrigger(FeederCameraAnimator::TO_MEAL);
    // The summon goes on in OnArrival, which the mover calls back.
    mover->SetDestinationPoint(to, transform().position(), Guard([this] { OnArrival(); }));
}

void Feeder::OnArrival() {
    Utils::Log("Dragon has got to Cauldron");
    // The steam would hide its face.
    if (CauldronHelper* c = cauldronHelper_.get()) c->HideSteamEffects();
    switch (meal_.Arrive()) {
    case FeederMeal::Arrival::EAT: StartRoutine(Eating()); break;
    case FeederMeal::Arrival::DISAPPOINTED: StartRoutine(Disappointment(false)); break;
    case FeederMeal::Arrival::ANGRY: StartRoutine(Disappointment(true)); break;
    case FeederMeal::Arrival::IGNORED: break;
    }
}

// The eating sound and animation start at 0.5 seconds, the meal counts as eaten at 2.5 and the
// animation stops at 4.85. The dragon is looked up again after the long wait, as it may be gone by
// then.
engine::Routine Feeder::Eating() {
    co_await engine::WaitForSeconds(0.5f);
    CareSound::Play(eatingFromCauldron, 1.0f);
    GameObject* dragon = Dragon();
    if (auto* anim = dragon ? dragon->GetComponentInChildren<AnimateRegular>() : nullptr) anim->StartEating();
    co_await engine::WaitForSeconds(2.0f);
    // From here the meal is eaten: it is paid even if feeding stops before the end.
    meal_.ConsumeMeal();
    CauldronMemory::Clear();
    ClearModels();
    // Must be set before HungerFill starts, or its loop would end at once. As a member it also
    // lets Settle see how much is still to fill.
    hungerStepsLeft_ = FeederMeal::HungerFillSteps(DragonMemory::getHunger());
    if (FeederUI* ui = feederUI_.get()) ui->ShowHungerAttributePanel();
    // Runs beside this routine. At 2/47 of a second a step, 47 steps take 2 seconds and end within
    // the wait below; from 56 steps on the fill outlasts it.
    StartRoutine(HungerFill());
    co_await engine::WaitForSeconds(2.35f);
    dragon = Dragon();
    if (auto* anim = dragon ? dragon->GetComponentInChildren<AnimateRegular>() : nullptr) anim->StopEating();
    meal_.FinishSummon();
    if (auto* cam = GetComponent<FeederCameraAnimator>()) cam->SetTrigger(FeederCameraAnimator::TO_FOOD);
    PrepareCauldronFillingPhase();
    // With nothing owed the rewards must not be granted again.
    if (!meal_.PayOutOwed()) co_return;
    // The hunger fill may still be running; the rest of the pay-out goes now.
    meal_.Settle();
    // Settle() grants the same two rewards but also pays the remaining hunger at once, so a change
    // to the rewards belongs in both places.
    Granter::grantTrainerExp(PetPointsRewards::PREPARE_MEAL);
    StatsMemory::IncrementStat(Stat::FOODS_PREPARED, 1);
}

engine::Routine Feeder::HungerFill() {
    while (hungerStepsLeft_ > 0) {
        co_await engine::WaitForSeconds(HUNGER_STEP_SECONDS);
        // The count is read again after the wait because Settle may have paid the rest and set it
        // to zero meanwhile.
        if (hungerStepsLeft_ <= 0) break;
        --hungerStepsLeft_;
        DragonMemory::updateHunger(1.0f);
    }
    if (FeederUI* ui = feederUI_.get()) ui->HideHungerAttributePanel();
}

// The dragon tastes for a second, then loses 20 happiness in 20 steps of 0.1 seconds, about 2
// seconds in all, and only then shakes its head or gets angry. The meal is not consumed and the
// models stay in the pot.
engine::Routine Feeder::Disappointment(bool angry) {
    co_await engine::WaitForSeconds(0.5f);
    // Looked up at each use, because the dragon may disappear during any of the waits.
    auto anim = [this] {
        GameObject* d = Dragon();
        return d ? d->GetComponentInChildren<AnimateRegular>() : nullptr;
    };
    if (auto* a = anim()) a->StartEating();
    co_await engine::WaitForSeconds(1.0f);
    if (auto* a = anim()) a->StopEating();
    co_await engine::WaitForSeconds(0.5f);
    if (FeederUI* ui = feederUI_.get()) ui->ShowHappinessAttributePanel();
    for (int32_t i = 0; i < HAPPINESS_LOSS_STEPS; ++i) {
        co_await engine::WaitForSeconds(HAPPINESS_STEP_SECONDS);
        DragonMemory::updateHappiness(-1.0f);
    }
    if (FeederUI* ui = feederUI_.get()) ui->HideHappinessAttributePanel();
    if (!angry) {
        if (auto* a = anim()) a->Negation();
        co_await engine::WaitForSeconds(0.3f);
        co_await engine::WaitForSeconds(0.2f);
    } else {
        if (auto* a = anim()) a->PlayAngry();
        co_await engine::WaitForSeconds(0.7f);
        if (GameObject* d = Dragon())
            if (auto* voice = d->GetComponentInChildren<Sounds>()) voice->PlayAngry();
        co_await engine::WaitForSeconds(0.2f);
    }
    meal_.FinishSummon();
    if (auto* cam = GetComponent<FeederCameraAnimator>()) cam->SetTrigger(FeederCameraAnimator::TO_FOOD);
}

// Models already destroyed leave empty references, which are skipped. Clearing the list also
// brings FoodModels() back to 0.
void Feeder::ClearModels() {
    for (auto& f : instantiatedFoods_)
        if (GameObject* o = f.get()) world().Destroy(o);
    instantiatedFoods_.clear();
}

void Feeder::Refund() {
    // Whatever foods Stop() returns go to CauldronMemory to be given back. Both callers run
    // Settle() first, while the meal still knows whether it owes a pay-out.
    CauldronMemory::GiveBack(meal_.Stop());
    ClearModels();
}

void Feeder::Settle() {
    // Pays the unfinished fill in one go: with 12 steps left hunger gets 12 at once. Zeroing the
    // count keeps a second call from paying it again.
    if (hungerStepsLeft_ > 0) {
        DragonMemory::updateHunger(float(hungerStepsLeft_));
        hungerStepsLeft_ = 0;
    }
    if (!meal_.Settle()) return;
    Granter::grantTrainerExp(PetPointsRewards::PREPARE_MEAL);
    StatsMemory::IncrementStat(Stat::FOODS_PREPARED, 1);
}

void Feeder::RestoreDragon() {
    GameObject* dragon = Dragon();
    if (!dragon) return;
    // The walk is cancelled before the dragon is put back, or the mover could still lead it to the
    // pot and report an arrival.
    if (auto* mover = dragon->GetComponent<DragonMover>()) mover->Cancel();
    if (GameObject* start = world().Find(Names::FEEDER_START_POINT)) {
        const glm::vec3 at = start->transform().position();
        dragon->transform().SetPosition(at);
        if (auto* agent = dragon->GetComponent<engine::NavMeshAgent>()) agent->Warp(at);
    }
    if (scaledDragon_) {
        dragon->transform().SetLocalScale(dragonScale_);
        // Cleared so that a later call does not put this old scale on a dragon that has since
        // changed.
        scaledDragon_ = false;
    }
    if (auto* anim = dragon->GetComponentInChildren<AnimateRegular>()) anim->StopEating();
}

void Feeder::StopFeeding() {
    // Goes on even when idle if a pay-out is owed or the panel is still open, so the panel is
    // closed and the scene put back.
    if (!IsFeeding() && !meal_.PayOutOwed() && !feederUI_) return;
    // Nothing of this feeding runs on: the walk, the timed steps, the panel.
    StopAllRoutines();
    RestoreDragon();
    // An eaten meal is paid first; the refund then ends the meal.
    Settle();
    Refund();
    if (FeederUI* ui = feederUI_.get()) world().Destroy(&ui->gameObject());
    feederUI_ = {};
    ShowSystem(false);
    ShowEntrance(true);
    if (auto* cam = GetComponent<FeederCameraAnimator>()) cam->Restore();
    if (CameraManager* cameras = CameraManager::Find(world())) cameras->PrepareForDetailsMode();
}

// Settles the player's account when the component goes away in mid-feeding. Unlike StopFeeding it
// leaves dragon, panel, entrance and camera as they are.
void Feeder::OnDisable() {
    if (!IsFeeding() && !meal_.PayOutOwed()) return;
    StopAllRoutines();
    Settle();
    Refund();
}

} // namespace tolvane
