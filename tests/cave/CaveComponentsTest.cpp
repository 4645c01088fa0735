/*
 * Runs the treasure cave's components in a test world: the thrown pebble, the heap of treasures
 * and the leaderboard button. Collisions and presses are delivered by direct calls, while
 * starting, delayed sounds and wallet changes take effect in the frames that Frames plays. Results
 * are read from recorded sounds, recorded service calls and the objects left in the world. The
 * wallet is shared state behind ResourcesMemory, and both the heap and the leaderboard score
 * derive from it.
 */
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Collision.h"
#include "engine/core/Templates.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Tags.h"
#include "game/economy/ResourcesMemory.h"
#include "game/minigames/cave/CaveDragon.h"
#include "game/minigames/cave/TouchProjectile.h"
#include "game/minigames/cave/TreasuresManager.h"
#include "game/minigames/cave/TreasuryMainUI.h"
#include "game/services/GPGServicesMissingPanel.h"
#include "game/services/LeaderboardIds.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

using namespace tolvane;

namespace {

struct RecordingPlayer : engine::SoundPlayer {
    std::vector<std::string> played;
    // The volume is ignored; the tests compare which clips were played and in what order.
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

class CaveTest : public test::GameFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }
    engine::GameObject& Tagged(std::string_view tag) {
        engine::GameObject& o = world.CreateObject(std::string(tag));
        o.SetTag(std::string(tag));
        return o;
    }
    RecordingPlayer sound;
};

// Fills in just the other object and the impulse. The impulse lies along one axis, so its length
// equals the strength given.
engine::Collision Contact(engine::GameObject& other, float strength) {
    engine::Collision c;
    c.gameObject = &other;
    c.impulse = glm::vec3(0.0f, strength, 0.0f);
    return c;
}

} // namespace

TEST_F(CaveTest, APebbleAngersTheDragonOnlyWhenItHitsHardSplashesOnceAndKnocksOnFirmBounces) {
    engine::GameObject& dragonObject = Tagged(Tags::DRAGON);
    auto& dragon = dragonObject.AddComponent<CaveDragon>();
    // The dragon gets a player of its own, so its growl cannot mix with the pebble's sounds in the
    // lists compared below.
    RecordingPlayer growls;
    dragon.aud = &growls;
    engine::GameObject& water = Tagged(Tags::WATER);
    engine::GameObject& rock = Tagged(Tags::TERRAIN);
    engine::GameObject& pebbleObject = world.CreateObject("Pebble");
    auto& pebble = pebbleObject.AddComponent<TouchProjectile>();
    pebble.audioSource = &sound;
    // With one clip in each list, whichever way a clip is picked the result is known.
    pebble.onHitSfx = {"hit"};
    pebble.onWaterHitSfx = {"splash"};
    Frames(1);

    const struct {
        engine::GameObject* other;
        float strength;
        // Sounds are not cleared between contacts, so each row lists all that has been heard so
        // far. A row equal to the one before it means that its contact was silent.
        std::vector<std::string> heard;
    } contacts[] = {
        {&dragonObject, 12.0f, {}}, // exactly 12 is no hard hit, and the dragon is no rock
        {&dragonObject, 12.5f, {"hit"}},
        {&water, 0.1f, {"hit", "splash"}}, // the first touch of water splashes, however soft
        {&water, 30.0f, {"hit", "splash"}}, // later ones do nothing
        {&rock, 4.0f, {"hit", "splash"}}, // a bounce of 4 or less is silent
        {&rock, 4.5f, {"hit", "splash", "hit"}},
    };
    for (const auto& c : contacts) {
        // No frame runs between these calls, so the delayed growl cannot sound before the loop
        // ends.
        pebble.OnCollisionEnter(Contact(*c.other, c.strength));
        EXPECT_EQ(sound.played, c.heard) << c.other->tag() << " at " << c.strength;
    }
    EXPECT_EQ(pebble.collisionsWithWater, 1);
    // The one hard hit growls half a second later.
    EXPECT_TRUE(growls.played.empty());
    // 32 frames at 60 a second are about 0.53 s, just past the half second of delay.
    Frames(32);
    ASSERT_EQ(growls.played.size(), 1u);
    // rfind with position 0 finds the prefix only at the very start. The rest of the name is left
    // open, as the growl may be any of several.
    EXPECT_EQ(growls.played[0].rfind("cave/growl-", 0), 0u);
}

TEST_F(CaveTest, TheHeapFollowsTheWalletEveryFrameAndIsMadeAgainEvenOnTheSameLevel) {
    int made = 0;
    for (int i = 0; i < 3; ++i)
        engine::Templates::Register("test-cave/heap-" + std::to_string(i), [&made](engine::GameObject&) { ++made; });
    engine::GameObject& o = world.CreateObject("Treasures");
    auto& manager = o.AddComponent<TreasuresManager>();
    manager.treasureLayouts = {"test-cave/heap-0", "test-cave/heap-1", "test-cave/heap-2"};
    Frames(1);
    ASSERT_NE(manager.currentLayout(), nullptr);
    // Level 1 of three templates takes index 1, not 0; TreasuresManager::LayoutIndex holds that
    // rule.
    EXPECT_EQ(manager.currentLayout()->name(), "heap-1(Clone)");
    EXPECT_EQ(made, 1);
    Frames(3);
    EXPECT_EQ(made, 1); // nothing changed, nothing made

    ResourcesMemory::AddResource(Resource::COINS, 1000); // still level 1
    Frames(1);
    // The level is the same, but the change in the wallet alone has the heap built again.
    EXPECT_EQ(made, 2);
    EXPECT_EQ(manager.data().level, 1);
    ResourcesMemory::AddResource(Resource::DIAMONDS, 1); // 1050: level 2
    Frames(1);
    EXPECT_EQ(manager.currentLayout()->name(), "heap-2(Clone)");
    // Another frame runs before the count, so that the removal of the replaced heap has taken
    // effect.
    Frames(1);
    EXPECT_EQ(o.transform().children().size(), 1u); // the old heap is gone

    // No templates at all: no heap, and nothing breaks.
    manager.treasureLayouts.clear();
    manager.CreateLayout(3);
    EXPECT_EQ(manager.currentLayout(), nullptr);
}

TEST_F(CaveTest, TheLeaderboardButtonFollowsTheServicesThreeCases) {
    engine::GameObject& o = world.CreateObject("CaveUI");
    // Templates are registered for the whole program, so an existing entry is kept and an empty
    // one stands in otherwise.
    if (!engine::Templates::Has(GPGServicesMissingPanel::TEMPLATE))
        engine::Templates::Register(GPGServicesMissingPanel::TEMPLATE, [](engine::GameObject&) {});
    auto& ui = o.AddComponent<TreasuryMainUI>();
    ui.audioSource = &sound;
    Frames(1);
    ResourcesMemory::SetResource(Resource::COINS, 1200);
    ResourcesMemory::SetResource(Resource::DIAMONDS, 3);
    const std::string board(LeaderboardIds::WEALTH);
    auto press = [&] {
        // Clears the touch state left by the press before, which could otherwise hold back this
        // one. The recorded calls are cleared as well, so each case sees its own.
        DelayedTouch::Reset();
        services.calls.clear();
        ui.OpenTreasureLeaderboard();
        Frames(1);
    };

    // Signed in: the wealth at the moment of the press goes up first, then the board shows.
    services.authenticated = true;
    press();
    // A diamond counts as 50 coins: 1200 + 3 * 50 = 1350. The order matters, since the board
    // should open with the new score already sent.
    EXPECT_EQ(services.calls,
              (std::vector<test::FakeGameServices::Call>{{"score", board, 1350}, {"showLeaderboard", board, 0}}));
    // Supported but signed out: only the click.
    services.authenticated = false;
    press();
    EXPECT_TRUE(services.calls.empty());
    EXPECT_EQ(world.Find(GPGServicesMissingPanel::OBJECT_NAME), nullptr);
    // No services on the device: the missing-services panel.
    services.supported = false;
    press();
    EXPECT_TRUE(services.calls.empty());
    EXPECT_NE(world.Find(GPGServicesMissingPanel::OBJECT_NAME), nullptr);
    // The click sounds at all three presses, whatever the services allow.
    EXPECT_EQ(sound.played.size(), 3u);
}
