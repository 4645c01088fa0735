#pragma once
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <string>
#include <string_view>

namespace engine {

// The sound clips the game loads by name. Synthesised clips are made on first use and kept;
// the game may add its own (loaded files) under any name. Safe to use from several threads.
class SoundLibrary {
public:
    static SoundLibrary& Instance();
    ~SoundLibrary();

    // The clip of that name, synthesising it when it is one of the built-in sounds; nullptr otherwise.
    ClipPtr Get(std::string_view name);
    // Like Get, but while the background preload runs it returns nullptr instead of making the clip on the
    // calling thread, so a frame never waits for synthesis; ask again later.
    ClipPtr GetIfReady(std::string_view name);
    void Add(std::string name, ClipPtr clip);
    // Registers a clip made by `maker` on first use (or by the background preload), so start-up does not wait
    // for it. Adding a made clip under the same name later replaces it.
    void AddMaker(std::string name, std::function<ClipPtr()> maker);
    // Makes every built-in sound now.
    void Preload();
    // The same on a worker thread, so the window opens without waiting (joined when the library goes).
    void PreloadInBackground();

private:
    std::mutex mutex_;
    std::map<std::string, ClipPtr, std::less<>> clips_;
    std::map<std::string, std::function<ClipPtr()>, std::less<>> makers_;
    std::thread worker_;
    std::atomic<bool> preloading_{false};
};

} // namespace engine
