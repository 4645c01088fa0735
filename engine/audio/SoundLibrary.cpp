/*
 * Hands out clips by name from a cache, filling it from a registered maker or else from the
 * synthesiser. One mutex guards both maps and is released while a clip is being made, so slow
 * synthesis does not hold up other lookups. The background worker fills the cache through the same
 * Get.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundSynth.h"

#include <vector>

namespace engine {

SoundLibrary& SoundLibrary::Instance() {
    static SoundLibrary library;
    return library;
}

SoundLibrary::~SoundLibrary() {
    // The worker uses this object, so it must finish before the members go.
    if (worker_.joinable()) worker_.join();
}

ClipPtr SoundLibrary::Get(std::string_view name) {
    {
        std::lock_guard lock(mutex_);
        if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    }
    // Made outside the lock; if another thread made it meanwhile, its copy is kept.
    std::function<ClipPtr()> maker;
    {
        std::lock_guard lock(mutex_);
        if (auto it = makers_.find(name); it != makers_.end()) maker = it->second;
    }
    // A registered maker wins over a built-in sound of the same name.
    ClipPtr c = maker ? maker() : SoundSynth::Make(std::string(name));
    if (!c) return nullptr;
    // A clip answers to the name it is kept under, whatever its maker called it.
    if (c->name != name) {
        auto renamed = std::make_shared<AudioClip>(*c);
        renamed->name = std::string(name);
        c = std::move(renamed);
    }
    std::lock_guard lock(mutex_);
    return clips_.emplace(std::string(name), c).first->second;
}

ClipPtr SoundLibrary::GetIfReady(std::string_view name) {
    if (preloading_) {
        std::lock_guard lock(mutex_);
        auto it = clips_.find(name);
        return it != clips_.end() ? it->second : nullptr;
    }
    return Get(name);
}

void SoundLibrary::Add(std::string name, ClipPtr clip) {
    std::lock_guard lock(mutex_);
    // With the maker gone, the added clip is what the name now gives.
    makers_.erase(name);
    clips_[std::move(name)] = std::move(clip);
}

void SoundLibrary::AddMaker(std::string name, std::function<ClipPtr()> maker) {
    std::lock_guard lock(mutex_);
    clips_.erase(name);
    makers_[std::move(name)] = std::move(maker);
}

void SoundLibrary::Preload() {
    for (const std::string& n : SoundSynth::Names()) Get(n);
    // Names are collected first because Get locks the same non-recursive mutex.
    std::vector<std::string> registered;
    {
        std::lock_guard lock(mutex_);
        for (const auto& [n, maker] : makers_) registered.push_back(n);
    }
    for (const std::string& n : registered) Get(n);
}

void SoundLibrary::PreloadInBackground() {
    if (worker_.joinable()) return;
    // Set before the thread starts, so a GetIfReady straight after this call already declines to
    // synthesise.
    preloading_ = true;
    worker_ = std::thread([this] {
        Preload();
        preloading_ = false;
    });
}

} // namespace engine
