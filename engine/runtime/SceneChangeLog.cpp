/*
 * Measures the CPU cost of scene changes: the frame in which the name changed, the first frame
 * after it and the slowest of a limited number that follow. Frame expects one call per played
 * frame and files each time under the newest change. Report turns the collected figures into text.
 */
#include "engine/runtime/SceneChangeLog.h"

#include <algorithm>
#include <cstdio>

namespace engine {

void SceneChangeLog::Frame(double cpuMs, std::string_view scene) {
    if (!started_ || scene != scene_) {
        // The first scene seen has no predecessor, so it is not logged as a change.
        if (started_) changes_.push_back({scene_, std::string(scene), cpuMs});
        scene_ = scene;
        started_ = true;
        return;
    }
    if (changes_.empty()) return;
    Change& c = changes_.back();
    // A negative firstMs means that no frame has followed the change yet; Report shows it as 0.
    if (c.firstMs < 0.0) {
        c.firstMs = cpuMs;
    } else if (c.laterFrames < kLaterFrames) {
        ++c.laterFrames;
        if (cpuMs > c.slowestLaterMs) {
            c.slowestLaterMs = cpuMs;
            c.slowestLaterFrame = c.laterFrames;
        }
    }
}

std::string SceneChangeLog::Report() const {
    std::string out;
    char buf[320];
    for (const Change& c : changes_) {
        std::snprintf(buf, sizeof buf,
                      "scene change %s -> %s: built in a frame of %.1f ms, first frame %.1f ms (%.1f ms together), "
                      "slowest of the next %d frames %.1f ms (frame %d after the first)\n",
                      c.from.c_str(), c.to.c_str(), c.buildMs, std::max(0.0, c.firstMs),
                      c.buildMs + std::max(0.0, c.firstMs), c.laterFrames, c.slowestLaterMs, c.slowestLaterFrame);
        out += buf;
    }
    return out;
}

} // namespace engine
