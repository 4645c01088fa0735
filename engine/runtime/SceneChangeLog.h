#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What a player waits for at each scene change, for the frame report: the CPU time of the frame that
// built the new scene, of the scene's first frame, and of its slowest frame over the next two seconds
// (a hitch after the first frame shows there).
class SceneChangeLog {
public:
    static constexpr int kLaterFrames = 120;
    struct Change {
        std::string from, to;
        double buildMs = 0.0; // the frame at whose end the scene was replaced
        double firstMs = -1.0; // below 0 until the new scene has played a frame
        double slowestLaterMs = 0.0;
        int slowestLaterFrame = 0; // counted from the first frame (0)
        int laterFrames = 0;
    };

    // One frame: its CPU time and the scene the world holds after it.
    void Frame(double cpuMs, std::string_view scene);
    const std::vector<Change>& Changes() const { return changes_; }
    // One line per change; empty without any.
    std::string Report() const;

private:
    std::string scene_;
    bool started_ = false;
    std::vector<Change> changes_;
};

} // namespace engine
