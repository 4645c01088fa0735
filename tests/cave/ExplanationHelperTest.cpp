/*
 * Follows a tutorial through its life: it starts in its first frame, turns pages by NextPage, and
 * after the last page marks itself as seen and leaves the world. The seen mark outlives the
 * object, so a second helper with the same tutorialId removes itself unless it was opened by hand.
 * The log collects the start and finish callbacks of all helpers in a test, which is how a start
 * too many would show.
 */
#include "engine/core/Templates.h"
#include "game/minigames/explorer/ExplanationHelper.h"
#include "support/GameFixture.h"

#include <string>
#include <vector>

using namespace tolvane;

namespace {

class ExplanationHelperTest : public test::GameFixture {
protected:
    void SetUp() override {
        // The base set-up has to run as well, since overriding SetUp replaces it.
        GameFixture::SetUp();
        for (const char* page : {"test-help/a", "test-help/b"})
            engine::Templates::Register(page, [](engine::GameObject&) {});
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Frame(1.0 / 60.0);
    }
    ExplanationHelper& Make() {
        auto& helper = world.CreateObject("Tutorial").AddComponent<ExplanationHelper>();
        // These fields are filled in after AddComponent but before the first frame, in which the
        // helper starts and reads them. A caller therefore has to play a frame before expecting a
        // page.
        helper.tutorialId = "Test";
        helper.tutorialPages = {"test-help/a", "test-help/b"};
        helper.onStartAction = [this] { log.push_back("start"); };
        helper.onFinishAction = [this] { log.push_back("finish"); };
        return helper;
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(ExplanationHelperTest, ShowsItsPagesInTurnOnceAndAgainWhenOpenedByHand) {
    ExplanationHelper& first = Make();
    Frames(1);
    ASSERT_NE(first.currentPage(), nullptr);
    EXPECT_EQ(first.currentPage()->name(), "a(Clone)");
    // The page turns within the call; no frame is needed before looking at the new one.
    first.NextPage();
    EXPECT_EQ(first.currentPage()->name(), "b(Clone)");
    // Moving on from the last page finishes the tutorial. After the next frame the object is gone,
    // so the reference must not be used again.
    first.NextPage();
    Frames(1);
    EXPECT_EQ(world.Find("Tutorial"), nullptr);
    EXPECT_TRUE(ExplanationHelper::WasSeen("Test"));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "finish"}));

    // Seen once: it removes itself when it starts...
    Make();
    Frames(2);
    EXPECT_EQ(world.Find("Tutorial"), nullptr);
    // Still the two entries of the first helper: one that removes itself calls neither callback.
    EXPECT_EQ(log.size(), 2u);
    // ...unless a help button opens it, and then it starts only once.
    ExplanationHelper& again = Make();
    // Opened before its first frame, the helper is already running when its normal start comes
    // round, and that start must not log a second "start".
    again.OpenTutorialManually();
    Frames(2);
    ASSERT_NE(again.currentPage(), nullptr);
    EXPECT_EQ(again.currentPage()->name(), "a(Clone)");
    EXPECT_EQ(log, (std::vector<std::string>{"start", "finish", "start"}));
}
