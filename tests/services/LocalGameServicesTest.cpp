/*
 * Exercises LocalGameServices against real files in a temporary folder. Each test opens the
 * services through GameServicesSetup::Create on a store path, then checks progress on the same
 * object, on a second one opened on that path, or through the game's own screen views. Progress
 * changes as soon as a request is made, but its completion runs from Pump(), so a result captured
 * by a lambda means something only after a pump. Apart from the switched-off case, the tests sign
 * in first, because a signed-out player's requests fail.
 */
#include "game/services/LocalGameServices.h"

#include "game/services/GameServicesSetup.h"
#include "game/services/LeaderboardIds.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace tolvane {
namespace {

class LocalServices : public ::testing::Test {
protected:
    // Works on the same path each time, so a second Open() within a test stands for a restart of
    // the game over the files the first one left.
    std::unique_ptr<LocalGameServices> Open(bool available = true) {
        auto s = GameServicesSetup::Create(dir.path() / "store.db", available);
        s->Init();
        return s;
    }
    // The completion writes to a local of this function, so the pump has to happen before it
    // returns. ASSERT_TRUE leaves only this helper on failure; the calling test carries on.
    static void SignIn(LocalGameServices& s) {
        bool result = false;
        s.Authenticate([&](bool ok) { result = ok; });
        s.Pump();
        ASSERT_TRUE(result);
    }
    test::TempFolder dir;
};

TEST_F(LocalServices, DataLivesBesideTheStoreAndSurvivesARestart) {
    {
        // The inner scope destroys this instance before the next Open(), so the values checked
        // below can only have come from disk.
        auto s = Open();
        SignIn(*s);
        s->IncrementAchievement("POOPS_CLEANER", 3, {});
        s->UnlockAchievement("EVOLUTION_FIRST_BABY", {});
        s->ReportScore(std::string(LeaderboardIds::WEALTH), 1350, {});
        // A lower second score separates the three figures: best stays at 1350, last becomes 900
        // and submissions counts both reports.
        s->ReportScore(std::string(LeaderboardIds::WEALTH), 900, {});
        s->Pump();
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "store.services" / "achievements.json"));
    auto s = Open();
    EXPECT_EQ(s->Achievement("POOPS_CLEANER").steps, 3);
    EXPECT_FALSE(s->Achievement("POOPS_CLEANER").unlocked);
    EXPECT_TRUE(s->Achievement("EVOLUTION_FIRST_BABY").unlocked);
    const auto wealth = s->Score(std::string(LeaderboardIds::WEALTH));
    EXPECT_EQ(wealth.best, 1350);
    EXPECT_EQ(wealth.last, 900);
    EXPECT_EQ(wealth.submissions, 2);
    EXPECT_EQ(s->PlayerName(), "Player");
}

TEST_F(LocalServices, CompletionsWaitForThePump) {
    auto s = Open();
    SignIn(*s);
    std::vector<std::string> order;
    s->IncrementAchievement("POOPS_CLEANER", 1, [&](bool ok) { order.push_back(ok ? "inc ok" : "inc failed"); });
    // An unknown id is refused through the same queue as a success, so the failure is also held
    // until Pump() and arrives in the order of the requests.
    s->UnlockAchievement("no-such-achievement", [&](bool ok) { order.push_back(ok ? "unlock ok" : "unlock failed"); });
    EXPECT_TRUE(order.empty());
    s->Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"inc ok", "unlock failed"}));
}

TEST_F(LocalServices, IncrementsUnlockAtTheirStepCount) {
    auto s = Open();
    SignIn(*s);
    // The spender entries count in tens: 5000 spent is 500 steps.
    s->IncrementAchievement("RUNNER_SPENDER_LVL1", 499, {});
    EXPECT_FALSE(s->Achievement("RUNNER_SPENDER_LVL1").unlocked);
    // 499 + 50 would be 549, but the steps stop at the target of 500, and reaching it unlocks the
    // achievement without a separate unlock call.
    s->IncrementAchievement("RUNNER_SPENDER_LVL1", 50, {});
    EXPECT_TRUE(s->Achievement("RUNNER_SPENDER_LVL1").unlocked);
    EXPECT_EQ(s->Achievement("RUNNER_SPENDER_LVL1").steps, 500);

    // Starts as true so that the check for false also proves the completion ran; a completion that
    // was never delivered would leave it true.
    bool result = true;
    s->IncrementAchievement("EVOLUTION_FIRST_BABY", 1, [&](bool ok) { result = ok; }); // not incremental
    s->Pump();
    EXPECT_FALSE(result);
}

TEST_F(LocalServices, SwitchedOffItAnswersLikeAMissingService) {
    auto s = Open(/*available*/ false);
    EXPECT_FALSE(s->IsSupported());
    bool signedIn = true;
    s->Authenticate([&](bool ok) { signedIn = ok; });
    bool incremented = true;
    s->IncrementAchievement("POOPS_CLEANER", 1, [&](bool ok) { incremented = ok; });
    s->Pump();
    EXPECT_FALSE(signedIn);
    EXPECT_FALSE(incremented);
    EXPECT_FALSE(s->IsAuthenticated());
    // Requests refused while the services are off must not leave a progress file behind for a
    // later run to load.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "store.services" / "achievements.json"));
}

TEST_F(LocalServices, SignedOutPlayerMakesNoProgress) {
    auto s = Open();
    SignIn(*s);
    // Signing out takes effect without a pump, so the increment that follows is already refused:
    // its completion gets false and the steps stay at 0.
    s->SignOut();
    bool result = true;
    s->IncrementAchievement("POOPS_CLEANER", 1, [&](bool ok) { result = ok; });
    s->Pump();
    EXPECT_FALSE(result);
    EXPECT_EQ(s->Achievement("POOPS_CLEANER").steps, 0);
}

TEST_F(LocalServices, SavedGameSlotsAreFilesInAFolder) {
    auto s = Open();
    SignIn(*s);
    // An ofstream does not create missing folders, so the slot folder has to exist before the test
    // writes a slot file by hand.
    std::filesystem::create_directories(s->SavesFolder());
    { std::ofstream(s->SavesFolder() / "Snapshot-0") << "{\"a\":1}"; }

    SavedGameMetadata opened;
    SavedGameStatus status = SavedGameStatus::Failure;
    s->OpenSavedGame("Snapshot-0", {}, [&](SavedGameStatus st, const SavedGameMetadata& m) {
        status = st;
        opened = m;
    });
    s->Pump();
    ASSERT_EQ(status, SavedGameStatus::Success);
    // The text {"a":1} is 7 bytes long, so the size reported on opening is that of the file
    // itself.
    EXPECT_EQ(opened.sizeBytes, 7);
    std::string text;
    s->ReadSavedGame(opened, [&](SavedGameStatus st, const GameServices::Bytes& b) {
        status = st;
        text.assign(b.begin(), b.end());
    });
    s->Pump();
    EXPECT_EQ(status, SavedGameStatus::Success);
    EXPECT_EQ(text, "{\"a\":1}");

    // A slot never written opens empty.
    s->OpenSavedGame("Snapshot-1", {}, [&](SavedGameStatus st, const SavedGameMetadata& m) {
        status = st;
        opened = m;
    });
    s->Pump();
    EXPECT_EQ(status, SavedGameStatus::Success);
    // A non-empty starting value shows that the read really delivered zero bytes rather than never
    // calling back.
    text = "x";
    s->ReadSavedGame(opened, [&](SavedGameStatus, const GameServices::Bytes& b) { text.assign(b.begin(), b.end()); });
    s->Pump();
    EXPECT_EQ(text, "");
}

TEST_F(LocalServices, SlotNamesCannotLeaveTheFolder) {
    // Refused names cover path separators, the empty name, the two dot entries and a space; a
    // letter, digit and hyphen name such as Snapshot-0 passes.
    for (const char* bad : {"../store.db", "a/b", "", ".", "..", "Snapshot 0"})
        EXPECT_FALSE(LocalGameServices::IsValidSlotName(bad)) << bad;
    EXPECT_TRUE(LocalGameServices::IsValidSlotName("Snapshot-0"));
    auto s = Open();
    SignIn(*s);
    SavedGameStatus status = SavedGameStatus::Success;
    // The same rule holds on the request path: a bad name is answered with Failure through the
    // completion.
    s->OpenSavedGame("../store", {}, [&](SavedGameStatus st, const SavedGameMetadata&) { status = st; });
    s->Pump();
    EXPECT_EQ(status, SavedGameStatus::Failure);
}

// Whatever stands where a services file should be, the start goes on: it is set aside as it
// is and the services begin that file afresh.
TEST_F(LocalServices, AnUnreadableFileIsSetAsideAndServicesStartAfresh) {
    namespace fs = std::filesystem;
    // One kind of obstacle: make puts it at the given path, and what names it in the failure
    // trace. The lambdas capture nothing, which lets them convert to a plain function pointer.
    struct Case {
        const char* what;
        void (*make)(const fs::path&);
    };
    // The link's target is its own bare file name, which resolves relative to its folder and so
    // leads back to itself. Opening a pipe for reading normally waits for a writer, so a start
    // that simply opened the file would hang.
    const Case cases[] = {
        {"damaged text", [](const fs::path& f) { std::ofstream(f) << "{ not json"; }},
        {"JSON that is not an object", [](const fs::path& f) { std::ofstream(f) << "[1, 2]"; }},
        {"a folder", [](const fs::path& f) { fs::create_directories(f / "inside"); }},
        {"a link to itself (cannot be opened)", [](const fs::path& f) { fs::create_symlink(f.filename(), f); }},
        {"a pipe (would block a reader)", [](const fs::path& f) { ASSERT_EQ(mkfifo(f.c_str(), 0600), 0); }},
    };
    const fs::path services = dir.path() / "store.services";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one temporary folder. Without this, a .damaged entry from the previous
        // case could satisfy the check below.
        fs::remove_all(services);
        fs::create_directories(services);
        for (const char* name : {"achievements.json", "profile.json", "leaderboards.json"}) c.make(services / name);
        auto s = Open();
        SignIn(*s);
        EXPECT_EQ(s->Achievement("POOPS_CLEANER").steps, 0);
        // symlink_status looks at the entry itself. Following the link, as exists() does, could
        // report a link that was set aside as missing when its target is not there.
        EXPECT_NE(fs::symlink_status(services / "achievements.json.damaged").type(), fs::file_type::not_found);
        s->IncrementAchievement("POOPS_CLEANER", 2, {});
        s->ReportScore(std::string(LeaderboardIds::WEALTH), 70, {});
        s->Pump();
        // The first instance is still alive here, so the new progress must have reached the disk
        // by the pump and not by its destructor.
        auto again = Open();
        EXPECT_EQ(again->Achievement("POOPS_CLEANER").steps, 2);
        EXPECT_EQ(again->Score(std::string(LeaderboardIds::WEALTH)).best, 70);
    }
}

} // namespace
} // namespace tolvane

#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/VerticalLayout.h"
#include "game/core/LanguageSettings.h"
#include "game/services/GameServicesScreenView.h"

namespace tolvane {
namespace {

TEST_F(LocalServices, OwnScreensShowWhatTheServicesHold) {
    // The localization state is shared by the whole process, so it is cleared before the texts
    // load and again at the end; otherwise German would stay current for later tests.
    engine::Localization::Reset();
    ASSERT_TRUE(LanguageSettings::LoadTexts());
    engine::Localization::SetCurrentLanguage("English");
    auto s = Open();
    SignIn(*s);
    s->IncrementAchievement("POOPS_CLEANER", 7, {});
    s->ReportScore(std::string(LeaderboardIds::WEALTH), 1350, {});
    std::vector<std::pair<GameServicesScreen, std::string>> asked;
    // The handler is called directly from the Show methods: both requests are checked without a
    // pump.
    s->SetScreenHandler(
        [&](GameServicesScreen screen, const std::string& detail) { asked.emplace_back(screen, detail); });
    s->ShowAchievementsUI();
    s->ShowLeaderboard(std::string(LeaderboardIds::WEALTH));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].second, LeaderboardIds::WEALTH);

    // Reads the label named "value" in row i. The lookup result is dereferenced at once, so the
    // row must exist and contain such a label.
    auto rowValue = [](const GameServicesScreenView& view, size_t i) {
        return view.rows().Children()[i]->FindAs<engine::Label>("value")->Text();
    };
    GameServicesScreenView achievements(*s, GameServicesScreen::Achievements, "", [] {});
    ASSERT_EQ(achievements.rows().Children().size(), 50u);
    EXPECT_EQ(rowValue(achievements, 13), "7/250"); // the droppings row
    GameServicesScreenView one(*s, GameServicesScreen::Leaderboard, std::string(LeaderboardIds::WEALTH), [] {});
    ASSERT_EQ(one.rows().Children().size(), 1u);
    EXPECT_EQ(rowValue(one, 0), "1,350");
    GameServicesScreenView all(*s, GameServicesScreen::Leaderboards, "", [] {});
    ASSERT_EQ(all.rows().Children().size(), 8u);
    // The first row belongs to a board other than the one that received 1350, so it shows the
    // placeholder text.
    EXPECT_EQ(rowValue(all, 0), "No score yet");
    // Scores are grouped as the player's language writes numbers.
    engine::Localization::SetCurrentLanguage("German");
    // A new view is built after the language switch, so its text is made under German rules and
    // 1350 reads 1.350 instead of 1,350.
    GameServicesScreenView german(*s, GameServicesScreen::Leaderboard, std::string(LeaderboardIds::WEALTH), [] {});
    EXPECT_EQ(rowValue(german, 0), "1.350");
    engine::Localization::Reset();
}

} // namespace
} // namespace tolvane
