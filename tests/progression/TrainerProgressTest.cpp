/*
 * Checks that the HUD ring picks up stored experience when it is created from its template and
 * then follows grants made through PetTrainer.
 */
#include "game/progression/TrainerProgress.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/ProgressionTemplates.h"
#include "game/progression/TrainerRingView.h"
#include "support/GameFixture.h"

namespace tolvane {
namespace {

using Ring = test::GameFixture;

TEST_F(Ring, HudRingFollowsTrainerExperience) {
    // The template must be registered before Instantiate can find it.
    ProgressionTemplates::RegisterTemplates();
    PetTrainer::SetExp(100);
    engine::GameObject* hud = world.Instantiate(ProgressionTemplates::TRAINER_PROGRESS);
    ASSERT_NE(hud, nullptr);
    auto* ring = hud->GetComponent<TrainerProgress>();
    ASSERT_NE(ring->view(), nullptr);
    EXPECT_FLOAT_EQ(ring->view()->targetProgress(), 100.0f);
    EXPECT_FLOAT_EQ(ring->view()->max(), 500.0f);

    // 100 + 450 - 500 leaves 50 at level 2.
    PetTrainer::AddExp(450); // level 2 with 50
    EXPECT_EQ(ring->view()->trainerLevelLabel().Text(), "2");
    // No frame has run since the level-up reset, so the ring still stands at 0 and only its target
    // has moved.
    EXPECT_FLOAT_EQ(ring->view()->currentValue(), 0.0f);
    EXPECT_FLOAT_EQ(ring->view()->targetProgress(), 50.0f);
    EXPECT_FLOAT_EQ(ring->view()->max(), 732.0f);
}

} // namespace
} // namespace tolvane
