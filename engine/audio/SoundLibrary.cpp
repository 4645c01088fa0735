#include "engine/audio/SoundLibrary.h"

#include "engine/audio/SoundSynth.h"

namespace engine {

SoundLibrary& SoundLibrary::Instance() {
    static SoundLibrary library;
    return library;
}

ClipPtr SoundLibrary::Get(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    ClipPtr c = SoundSynth::Make(std::string(name));
    if (c) clips_.emplace(std::string(name), c);
    return c;
}

void SoundLibrary::Add(std::string name, ClipPtr clip) { clips_[std::move(name)] = std::move(clip); }

void SoundLibrary::Preload() {
    for (const std::string& n : SoundSynth::Names()) Get(n);
}

} // namespace engine
