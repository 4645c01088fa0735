/*
 * Opens the book of games and checks which rows it offers, which lock covers a row and what a tap
 * does. Most tests hand a list of MiniGame values to a panel with a bare row template, let it run
 * two frames and read the rows back from the content object. The last one instantiates the
 * registered panel and inspects its widgets on the canvas. Locks depend on the trainer level and
 * on the item levels in the store, so tests set both before the panel opens.
 */
#include "NavigationFixture.h"

#include "game/building/BuildItemLock.h"
#include "game/minigames/GamesBookPanel.h"
#include "game/minigames/MiniGameItem.h"
#include "game/progression/PetTrainer.h"
#include "game/progression/TrainerLock.h"

using namespace tolvane;

namespace {

struct RecordingPlayer : engine::SoundPlayer {
    std::vector<std::string> played;
    // Copies the name into a string, because the view need not outlive the call. The float
    // argument is ignored.
    void PlayOneShot(std::string_view clip, float) override { played.emplace_back(clip); }
};

class GamesBookPanelTest : public NavigationFixture {
protected:
    void SetUp() override {
        NavigationFixture::SetUp();
        // The header names the languages and each row starts with its key. The expected texts are
        // the English column, with {0} replaced by a level: "Lvl {0}" and 5 give "Lvl 5". The base
        // TearDown resets the table.
        engine::Localization::Table().LoadTsv(
            "key\tEnglish\tGerman\n"
            "lvl\tLvl {0}\tLvl. {0}\n"
            "games/runner\tDragon Run\tDrachenlauf\n"
            "games/arena\tArena\tArena\n"
            "youHaveToBuildItFirst\tBuild it first\tErst bauen\n");
        // A row with its two locks, each on a child that covers the row.
        engine::Templates::Register("BookRow", [](engine::GameObject& row) {
            row.AddComponent<MiniGameItem>();
            // The child names matter: the tests find each lock by looking them up under the row.
            row.world().CreateObject("trainerLock", &row.transform()).AddComponent<TrainerLock>();
            row.world().CreateObject("buildLock", &row.transform()).AddComponent<BuildItemLock>();
        });
        world->LoadSceneNow("GameRegular");
        // Created after the scene load and separate from the panel, so the rows can still be read
        // once the panel has been switched off.
        content = &world->CreateObject("listContent");
        world->CreateObject("stale row", &content->transform());
    }
    // Fills in every field before the first frame, so the panel finds its list, template and sound
    // when it starts. Two frames pass before the caller reads any rows.
    GamesBookPanel& OpenPanel(std::vector<MiniGame> games) {
        auto& panel = world->CreateObject("BookOfGamesPanel").AddComponent<GamesBookPanel>();
        panel.miniGames = std::move(games);
        panel.listItem = "BookRow";
        panel.listContent = content->Weak();
        panel.audioSource = &player;
        panel.openSound = "pageFlip";
        Step();
        Step();
        return panel;
    }
    // Follows the child order, which is the order on screen. Destroyed children can still be
    // listed under their parent and are passed over.
    std::vector<MiniGameItem*> Rows() {
        std::vector<MiniGameItem*> rows;
        for (engine::Transform* child : content->transform().children())
            if (!child->gameObject().destroyed())
                if (auto* item = child->gameObject().GetComponent<MiniGameItem>()) rows.push_back(item);
        return rows;
    }
    // False for a missing lock as well as for an inactive one.
    static bool LockShown(MiniGameItem* row, const char* name) {
        engine::Transform* lock = row->transform().Find(name);
        return lock && lock->gameObject().activeSelf();
    }

    engine::GameObject* content = nullptr;
    // The panel holds a plain pointer to this player. TearDown destroys the world before the
    // fixture's members go, so the pointer stays valid for as long as the panel exists.
    RecordingPlayer player;
};

// An empty dependsOn starts with its terminator, so the game then depends on no building. The
// pointer must not be null. The icon comes from the title: "games/runner" gives
// "games/runner-icon".
MiniGame Game(const char* title, TlScenes scene, int level, const char* dependsOn = "") {
    MiniGame g;
    g.title = title;
    g.icon = std::string(title) + "-icon";
    g.trainerLevel = level;
    g.isDependentOnBuiltItem = *dependsOn != 0;
    g.dependentItemId = dependsOn;
    g.scene = scene;
    return g;
}

} // namespace

TEST_F(GamesBookPanelTest, RowsFollowTheListAndTheirLocks) {
    // Level 3 satisfies the runner's 2 but not the arena's 5, so each of the two rows ends up with
    // a different reason to be locked.
    PetTrainer::SetLevel(3);
    OpenPanel({
        Game("games/runner", TlScenes::DRAGON_RUNNER_MENU, 2, "ITEM_003_DRAGON_RUNNER_ENTRANCE"),
        Game("games/fire", TlScenes::FIRE_SHOOTER, 1),
        Game("games/arena", TlScenes::ARENA_MENU, 5),
    });
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 2u); // the stale row is gone and no fire-shooter row is offered
    EXPECT_EQ(rows[0]->TitleText(), "Dragon Run");
    EXPECT_EQ(rows[0]->IconName(), "games/runner-icon");
    EXPECT_EQ(rows[1]->TitleText(), "Arena");
    EXPECT_EQ(player.played, std::vector<std::string>{"pageFlip"});

    // The runner waits for its entrance to be built; the trainer lock is left alone.
    EXPECT_TRUE(LockShown(rows[0], "buildLock"));
    EXPECT_EQ(rows[0]->transform().Find("buildLock")->gameObject().GetComponent<BuildItemLock>()->Slot(),
              "ITEM_003_DRAGON_RUNNER_ENTRANCE");
    // The arena needs trainer level 5; the trainer is at 3.
    auto* trainerLock = rows[1]->transform().Find("trainerLock")->gameObject().GetComponent<TrainerLock>();
    EXPECT_TRUE(LockShown(rows[1], "trainerLock"));
    // The label shows the level the game requires, not the trainer's present one.
    EXPECT_EQ(trainerLock->LabelText(), "Lvl 5");
}

TEST_F(GamesBookPanelTest, BuiltEntranceFallsBackToTheTrainerLevel) {
    // An item counts as built through its stored level. The key is the lock's prefix plus the item
    // id, and it has to be written before the panel opens.
    store.SetInt(std::string(BuildItemLock::ITEM_LEVEL_PREFIX) + "ITEM_003_DRAGON_RUNNER_ENTRANCE", 1);
    PetTrainer::SetLevel(3);
    OpenPanel({Game("games/runner", TlScenes::DRAGON_RUNNER_MENU, 2, "ITEM_003_DRAGON_RUNNER_ENTRANCE")});
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    // With the building in place the level decides: 3 is at least the required 2, so the row is
    // free and a click loads its scene.
    EXPECT_FALSE(LockShown(rows[0], "trainerLock"));
    rows[0]->OnClick();
    Step();
    EXPECT_EQ(world->sceneName(), "DragonRunnerMenu");
}

TEST_F(GamesBookPanelTest, ClosingPlaysTheSoundAgainAndBuildLockShowsItsMessage) {
    auto& panel = OpenPanel({Game("games/runner", TlScenes::DRAGON_RUNNER_MENU, 0, "ITEM_003_DRAGON_RUNNER_ENTRANCE")});
    panel.gameObject().SetActive(false);
    // One sound from opening and one from closing. The second comes directly from
    // SetActive(false), with no frame in between.
    EXPECT_EQ(player.played.size(), 2u);

    auto* lock = Rows()[0]->transform().Find("buildLock")->gameObject().GetComponent<BuildItemLock>();
    EXPECT_FALSE(lock->MessageVisible());
    lock->HandleOnClick();
    EXPECT_TRUE(lock->MessageVisible());
    EXPECT_EQ(lock->MessageText(), "Build it first");
    // The message goes away by itself as frames run. Just over three seconds are enough for that.
    StepFor(3.1);
    EXPECT_FALSE(lock->MessageVisible());
}

#include "engine/ui/Label.h"
#include "engine/ui/UiRoot.h"
#include "game/core/DelayedTouch.h"
#include "game/core/Names.h"

TEST_F(GamesBookPanelTest, BookPanelOnTheInterfaceLocksAndOpensItsGames) {
    // Has to follow SetUp, which clears the registered templates.
    GamesBookPanel::RegisterTemplates();
    PetTrainer::SetLevel(3);
    engine::UiCanvas& canvas = engine::UiRoot::Of(*world).Canvas();
    engine::GameObject* panel = world->Instantiate(Names::BOOK_OF_GAMES_PANEL);
    ASSERT_NE(panel, nullptr);
    StepFor(0.1);
    canvas.Layout();

    // Asks for activity in the hierarchy, so a lock under a hidden parent does not count as shown.
    // A row or lock that cannot be found gives false too.
    auto shown = [&](const char* row, const char* lock) {
        engine::Widget* r = canvas.FindByName(row);
        engine::Widget* l = r ? r->Find(lock) : nullptr;
        return l && l->ActiveInHierarchy();
    };
    ASSERT_NE(canvas.FindByName("book-row-DragonRunnerMenu"), nullptr);
    // This test writes no item level to the store, so the runner's entrance counts as not built.
    EXPECT_TRUE(shown("book-row-DragonRunnerMenu", "build-lock")); // its entrance is not built
    EXPECT_FALSE(shown("book-row-ArenaMenu", "trainer-lock")); // level 3 reached
    EXPECT_TRUE(shown("book-row-Explorer", "trainer-lock")); // needs level 5
    auto* lockText =
        dynamic_cast<engine::Label*>(canvas.FindByName("book-row-Explorer")->Find("trainer-lock")->Find("lock-text"));
    ASSERT_NE(lockText, nullptr);
    EXPECT_EQ(lockText->Text(), "Lvl 5");

    // A tap on a locked row is the lock's: the scene stays, the build lock says why.
    canvas.FindByName("book-row-DragonRunnerMenu")->Find("build-lock")->onClick();
    Step();
    EXPECT_EQ(world->sceneName(), "GameRegular");
    auto* message = dynamic_cast<engine::Label*>(
        canvas.FindByName("book-row-DragonRunnerMenu")->Find("build-lock")->Find("lock-text"));
    EXPECT_EQ(message->Text(), "Build it first");

    // Puts more than the tap guard's 50 ms between the tap on the lock and the tap on the next
    // row.
    StepFor(0.1);
    canvas.FindByName("book-row-ArenaMenu")->onClick();
    Step();
    EXPECT_EQ(world->sceneName(), "ArenaMenu");
}
