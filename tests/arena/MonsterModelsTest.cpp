#include "game/minigames/arena/MonsterModels.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace tolvane {
namespace {

// Every kind in every moment is a model of its own that shows on its picture, under a name of its own.
TEST(MonsterModels, EveryKindInEveryMomentHasAModelAndAPicture) {
    std::set<std::string> names;
    for (int k = 0; k < kEnemyKindCount; ++k)
        for (int s = 0; s < 4; ++s) {
            const auto kind = static_cast<Enemies>(k);
            const auto state = static_cast<MonsterModels::State>(s);
            const auto model = MonsterModels::Build(kind, state);
            ASSERT_TRUE(model) << k << "/" << s;
            EXPECT_GT(model->TriangleCount(), 100u) << k << "/" << s;
            EXPECT_TRUE(names.insert(MonsterModels::PictureName(kind, state)).second)
                << MonsterModels::PictureName(kind, state);
        }
    // A few pictures at a small size: the monster covers a fair part of its square.
    for (Enemies kind : {Enemies::SKELETON, Enemies::SLIME_BLUE, Enemies::RABBIT_RED}) {
        const engine::Image picture = MonsterModels::Draw(kind, MonsterModels::State::IDLE, 48);
        int covered = 0;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) covered += (picture.GetPixel(x, y) & 0xFFu) > 128;
        EXPECT_GT(covered, 48 * 48 / 12) << EnemyName(kind);
    }
    EXPECT_EQ(MonsterModels::PictureName(Enemies::BAT_RED, MonsterModels::State::ATTACK), "monster-bat-red-attack");
}

} // namespace
} // namespace tolvane
