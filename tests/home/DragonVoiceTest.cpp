// The dragon's motions are heard: steps while it walks, wing beats while it flies, snores while
// it sleeps (ten seconds apart), each at its own pace.
#include "../navigation/NavigationFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "game/core/Sounds.h"
#include "game/pet/Animations.h"
#include "game/pet/DragonSoundDriver.h"

#include <algorithm>

using namespace tolvane;

namespace {

class DragonVoice : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        world->LoadSceneNow("GameRegular");
        engine::GameObject& dragon = world->CreateObject("dragon");
        animator = &dragon.AddComponent<engine::Animator>(engine::AnimatorController::Load(
            std::string(TOLVANE_SOURCE_DIR) + "/assets/" + std::string(Animations::CONTROLLER_ASSET)));
        voice = &dragon.AddComponent<Sounds>();
        voice->UseBuiltInClips();
        dragon.AddComponent<DragonSoundDriver>();
        Step();
    }
    size_t Heard(std::string_view prefix) const {
        return size_t(std::count_if(voice->Played().begin(), voice->Played().end(),
                                    [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
    }
    engine::Animator* animator = nullptr;
    Sounds* voice = nullptr;
};

TEST_F(DragonVoice, EachMotionAtItsOwnPace) {
    struct Case {
        std::string_view flag;
        float seconds;
        std::string_view clip;
        size_t atLeast, atMost;
    };
    const Case cases[] = {
        {Animations::WALK, 1.0f, "step", 3, 4}, // a footfall every 0.32 s
        {Animations::FLY_FLAG, 1.5f, "wings", 3, 3}, // a wing beat every 0.6 s
        {Animations::SLEEP_FLAG, 9.0f, "snore", 1, 1}, // one snore in nine seconds
    };
    for (const Case& c : cases) {
        const size_t before = Heard(c.clip);
        animator->SetBool(c.flag, true);
        StepFor(c.seconds);
        animator->SetBool(c.flag, false);
        const size_t heard = Heard(c.clip) - before;
        EXPECT_GE(heard, c.atLeast) << c.clip;
        EXPECT_LE(heard, c.atMost) << c.clip;
    }
    // Standing still, it is quiet.
    const size_t total = voice->Played().size();
    StepFor(2.0);
    EXPECT_EQ(voice->Played().size(), total);
}

} // namespace
