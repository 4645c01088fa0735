#pragma once
#include "engine/audio/AudioClip.h"

#include <map>
#include <string>
#include <string_view>

namespace engine {

// The sound clips the game loads by name. Synthesised clips are made on first use and kept;
// the game may add its own (loaded files) under any name.
class SoundLibrary {
public:
    static SoundLibrary& Instance();

    // The clip of that name, synthesising it when it is one of the built-in sounds; nullptr otherwise.
    ClipPtr Get(std::string_view name);
    void Add(std::string name, ClipPtr clip);
    // Makes every built-in sound now (start-up of the window build, so nothing stalls later).
    void Preload();

private:
    std::map<std::string, ClipPtr, std::less<>> clips_;
};

} // namespace engine
