/*
 * Checks the dragon from its rigs to its motion. The model tests look at the parts, material slots
 * and sizes of each form and at which growth stage shows which form. The animator tests load the
 * real controller asset, confirm that the parameters the game sets exist in it, and play triggers
 * and flags through whole sequences. The last test joins both sides: every state of the controller
 * needs a procedural pose that visibly differs from idle.
 */
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorRuntime.h"
#include "game/models/DragonModel.h"
#include "game/models/DragonPose.h"
#include "game/models/DragonPoser.h"
#include "game/pet/Animations.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

using namespace tolvane;

namespace {

// Loaded on first use and then shared by the tests. It is const; the progress of a playback lives
// in the AnimatorRuntime built on it.
std::shared_ptr<const engine::AnimatorController> DragonController() {
    static const auto controller = engine::AnimatorController::Load(std::string(TOLVANE_SOURCE_DIR) + "/assets/" +
                                                                    std::string(Animations::CONTROLLER_ASSET));
    return controller;
}

// Plays the animator in small steps for `seconds`.
void Play(engine::AnimatorRuntime& a, float seconds) {
    // Small steps let the animator pass through the states in between, as it would in frames,
    // instead of jumping over them in one update. The time played can exceed the request by less
    // than one step.
    for (float t = 0.0f; t < seconds; t += 0.05f) a.Update(0.05f);
}

} // namespace

TEST(DragonModel, EveryFormHasTheNamedPartsInParentOrder) {
    for (auto form : {DragonModel::Form::BABY, DragonModel::Form::TEEN, DragonModel::Form::ADULT}) {
        const DragonRig& rig = DragonModel::Get(form);
        for (std::string_view name : {DragonModel::HEAD, DragonModel::NECK, DragonModel::TAIL, DragonModel::JAW,
                                      DragonModel::WING_LEFT, DragonModel::WING_RIGHT, DragonModel::LEG_BACK_RIGHT})
            EXPECT_GE(rig.Find(name), 0) << name;
        std::set<int> slots;
        for (std::size_t i = 0; i < rig.bones.size(); ++i) {
            // A parent always comes before its children, so one forward pass over the bones can
            // place them all. For the first bone this means a negative parent, that is, none.
            EXPECT_LT(rig.bones[i].parent, int(i)) << rig.bones[i].name;
            if (rig.bones[i].model)
                for (const auto& sub : rig.bones[i].model->submeshes) slots.insert(sub.materialSlot);
        }
        // The three colour slots and the fixed eye slot are all in use.
        EXPECT_EQ(slots, (std::set<int>{0, 1, 2, 3}));
        EXPECT_GT(rig.TriangleCount(), 1000u);
        EXPECT_LT(rig.TriangleCount(), 40000u);
    }
    // Each stage is bigger than the one before.
    EXPECT_LT(DragonModel::Get(DragonModel::Form::BABY).colliderSize.y,
              DragonModel::Get(DragonModel::Form::TEEN).colliderSize.y);
    EXPECT_LT(DragonModel::Get(DragonModel::Form::TEEN).colliderSize.y,
              DragonModel::Get(DragonModel::Form::ADULT).colliderSize.y);
}

TEST(DragonModel, StagesWithoutAModelOfTheirOwnShowTheBaby) {
    using F = DragonModel::Form;
    // The stages before BABY fall back to the baby form, and ADULT_WITH_EGG shares the adult one.
    const std::pair<DragonStadium, F> cases[] = {
        {DragonStadium::NO_DRAGON, F::BABY},
        {DragonStadium::EGG, F::BABY},
        {DragonStadium::NEWBORN, F::BABY},
        {DragonStadium::BABY, F::BABY},
        {DragonStadium::TEEN, F::TEEN},
        {DragonStadium::ADULT, F::ADULT},
        {DragonStadium::ADULT_WITH_EGG, F::ADULT},
    };
    for (auto [stage, form] : cases) EXPECT_EQ(DragonModel::FormOf(stage), form) << DragonStadiumName(stage);
}

TEST(DragonAnimator, ControllerHasEveryParameterTheGameUses) {
    const auto controller = DragonController();
    ASSERT_TRUE(controller);
    // Resolve runs on a copy, since the shared controller is const and other tests use it.
    engine::AnimatorController copy = *controller;
    EXPECT_TRUE(copy.Resolve()) << "a transition names an unknown state or parameter";
    using K = engine::AnimatorParameterKind;
    std::vector<std::string_view> triggers = {
        Animations::eatHash,      Animations::sleepHash,    Animations::initialSleepHash, Animations::wakeUpHash,
        Animations::flyHash,      Animations::landHash,     Animations::nagateHash,       Animations::walkHash,
        Animations::EATING_START, Animations::HAPPY6_ANGRY, Animations::TO_CAULDRON,      Animations::TO_FOOD};
    for (auto n : Animations::idleHash) triggers.push_back(n);
    for (auto n : Animations::happyHash) triggers.push_back(n);
    // The kind is part of the lookup: a name such as "Sleep" is used both as a trigger and as a
    // flag, and each has to exist separately.
    for (auto n : triggers) EXPECT_GE(controller->FindParameter(K::Trigger, n), 0) << n;
    for (auto n : {Animations::EATING, Animations::WALK, Animations::SLEEP_FLAG, Animations::INITIAL_SLEEP_FLAG,
                   Animations::FLY_FLAG})
        EXPECT_GE(controller->FindParameter(K::Bool, n), 0) << n;
    engine::AnimatorRuntime a(controller);
    // An update of zero seconds enters the default state without moving time on.
    a.Update(0.0f);
    EXPECT_TRUE(a.CurrentState().IsName(Animations::STATE_IDLE));
}

TEST(DragonAnimator, TriggersLeadThroughTheirStatesBackToIdle) {
    // A null trigger or flag means that nothing is set in that step. The state is checked after
    // playing for the given seconds, and time adds up over the steps of one flow.
    struct Step {
        const char* trigger;
        const char* flagOn;
        const char* expect;
        float after;
        const char* flagOff;
    };
    struct Flow {
        const char* name;
        std::vector<Step> steps;
    };
    // In the flight flow, for example, "Eat" is fired while "Fly" is still on, so after 2.2
    // seconds the dragon is flying again; only "Land" with the flag cleared brings it to idle.
    // "InitialSleep" has to reach sleep within 0.05 seconds, with no time for falling asleep
    // first.
    const Flow flows[] = {
        {"walk", {{nullptr, "Walk", "walk", 0.5f, nullptr}, {nullptr, nullptr, "idle", 0.5f, "Walk"}}},
        {"happy", {{"Happy3", nullptr, "happy3", 0.3f, nullptr}, {nullptr, nullptr, "idle", 3.0f, nullptr}}},
        {"idle variant", {{"Idle3", nullptr, "idle3", 0.5f, nullptr}, {nullptr, nullptr, "idle", 3.5f, nullptr}}},
        {"refusal", {{"Negation", nullptr, "negation", 0.4f, nullptr}, {nullptr, nullptr, "idle", 2.0f, nullptr}}},
        {"eating",
         {{"StartEating", "Eating", "eating", 1.2f, nullptr},
          {nullptr, nullptr, "eating", 3.0f, nullptr},
          {nullptr, nullptr, "idle", 0.6f, "Eating"}}},
        {"sleep",
         {{"Sleep", "Sleep", "sleep", 3.0f, nullptr},
          {nullptr, nullptr, "sleep", 10.0f, nullptr},
          {"WakeUp", nullptr, "idle", 2.5f, "Sleep"}}},
        {"initial sleep", {{"InitialSleep", "InitialSleep", "sleep", 0.05f, nullptr}}},
        {"flight",
         {{"Fly", "Fly", "fly", 1.5f, nullptr},
          {"Eat", nullptr, "fly", 2.2f, nullptr},
          {"Land", nullptr, "idle", 1.8f, "Fly"}}},
    };
    for (const Flow& flow : flows) {
        // A new runtime for each flow keeps flags and unused triggers from reaching the next one.
        engine::AnimatorRuntime a(DragonController());
        a.Update(0.0f);
        for (const Step& s : flow.steps) {
            // Flags are set before the trigger and before any time passes, so the first update
            // sees the complete input.
            if (s.flagOn) a.SetBool(s.flagOn, true);
            if (s.flagOff) a.SetBool(s.flagOff, false);
            if (s.trigger) a.SetTrigger(s.trigger);
            Play(a, s.after);
            EXPECT_EQ(std::string(a.CurrentState().name), s.expect) << flow.name;
        }
    }
}

TEST(DragonAnimator, EveryStateHasAPoseOfItsOwn) {
    const auto controller = DragonController();
    const DragonRig& rig = DragonModel::Get(DragonModel::Form::BABY);
    // Compared mid-state with idle at the same moment, so breathing alone never counts as a motion.
    auto distance = [&](const DragonPose& x, const DragonPose& y) {
        const auto a = DragonPoser::Place(rig, x);
        const auto b = DragonPoser::Place(rig, y);
        float d = 0.0f;
        for (std::size_t i = 0; i < a.size(); ++i)
            d += glm::length(a[i].euler - b[i].euler) + 20.0f * glm::length(a[i].position - b[i].position) +
                 20.0f * glm::length(a[i].scale - b[i].scale);
        return d;
    };
    for (const auto& state : controller->layers[0].states) {
        EXPECT_TRUE(DragonPoses::Knows(state.name)) << state.name;
        // Idle is the yardstick, so its distance from itself would be zero.
        if (state.name == Animations::STATE_IDLE) continue;
        float most = 0.0f;
        // Samples at 30, 50 and 70 percent and keeps the largest distance, so a motion that passes
        // through the idle pose at one moment still counts. For a state of 2 seconds the first
        // sample is at 0.6 seconds.
        for (float n : {0.3f, 0.5f, 0.7f}) {
            const float t = n * state.length;
            most =
                std::max(most, distance(DragonPoses::Evaluate(state.name, t, n), DragonPoses::Evaluate("idle", t, n)));
        }
        EXPECT_GT(most, 15.0f) << state.name << " looks like idle";
    }
}
