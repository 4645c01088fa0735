#pragma once
#include <string_view>

namespace engine {

// Something that plays a named sound clip once (an object's audio source). The
// game's sound rules decide what to play; the mixer behind this makes it heard.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void PlayOneShot(std::string_view clipName, float volume = 1.0f) = 0;
};

} // namespace engine
