#pragma once
#include <string>
#include <string_view>

namespace tolvane {

// The ball game's templates: the ball shop panel, the ball in play, the seven ball models, the
// field's coin and the hit effects.
class FetchTemplates {
public:
    static constexpr std::string_view FETCHING_BALL = "fetch/fetchingBall";
    static constexpr std::string_view COIN = "fetch/coin";
    static constexpr std::string_view COIN_SPARKLE = "fetch/coinSparkle";
    static constexpr std::string_view HIT_EFFECT = "fetch/hit";
    static constexpr std::string_view BOMB_EFFECT = "fetch/bombHit";

    // The template of a ball's model.
    static std::string ModelName(std::string_view ballName);
    static void Register();
};

} // namespace tolvane
