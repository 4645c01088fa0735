#pragma once
#include "engine/core/Component.h"
#include "game/core/Names.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace tolvane {

// Day or night over the home, from the player's clock: a bright sky by day; by night a starry sky, a
// dimmer moonlit sun, glowing lanterns and fireflies (the object group named NIGHT_LIGHTS).
class HomeLook : public engine::Component {
public:
    static constexpr std::string_view NIGHT_LIGHTS = Names::NIGHT_LIGHTS;
    static constexpr int NIGHT_FROM_HOUR = 20;
    static constexpr int DAY_FROM_HOUR = 6;

    // Whether a wall-clock time (Unix milliseconds) falls in the night, in the local time zone.
    static bool IsNight(int64_t unixMs);
    // Fixes the look for every home scene from now on (screenshots, the debug controls); nullopt follows the clock.
    static void Force(std::optional<bool> night);

    void Awake() override;
    void Start() override;
    void Apply(bool night);
    bool night() const { return night_; }

private:
    bool night_ = false;
};

} // namespace tolvane
