#pragma once
#include "engine/tween/CatmullRomPath.h"
#include "engine/tween/TweenSettings.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Runs every position move of a scene on game time; components ask it to move things and forget about them.
class TweenRunner {
public:
    using TweenId = uint64_t;
    using Getter = std::function<glm::vec3()>;
    using Setter = std::function<void(const glm::vec3&)>;

    // Moves a value in a straight line to `to` (an offset when settings.relative).
    // `owner` groups the moves of one object so they can be stopped together; it is never dereferenced.
    TweenId Move(const void* owner, Getter get, Setter set, const glm::vec3& to, TweenSettings settings);
    // Moves a value along a smooth curve from where it is through every point (offsets when settings.relative).
    TweenId MovePath(const void* owner, Getter get, Setter set, std::vector<glm::vec3> points, TweenSettings settings);

    // Advances every move; completion callbacks run after the move is gone, so they may start new moves.
    void Update(float scaledDt, float unscaledDt);
    void Update(float dt) { Update(dt, dt); }

    // Stops a move where it is; with `complete` it jumps to its end and runs its callback.
    bool Kill(TweenId id, bool complete = false);
    // Stops every move of an owner (an object being destroyed must call this).
    int KillOwner(const void* owner, bool complete = false);
    void Clear();

    bool IsRunning(TweenId id) const;
    bool IsMoving(const void* owner) const;
    size_t Count() const { return tweens_.size() + pending_.size(); }

private:
    struct Tween {
        TweenId id = 0;
        const void* owner = nullptr;
        Getter get;
        Setter set;
        TweenSettings settings;
        bool isPath = false;
        glm::vec3 target{0.0f};
        std::vector<glm::vec3> points;
        bool started = false;
        glm::vec3 from{0.0f};
        CatmullRomPath path;
        float elapsed = 0.0f;
        bool dead = false;
    };

    TweenId Add(Tween t);
    static void Start(Tween& t);
    static glm::vec3 ValueAt(const Tween& t, float progress);
    void Finish(Tween& t, std::vector<std::function<void()>>& callbacks);

    std::vector<Tween> tweens_;
    std::vector<Tween> pending_; // added while updating
    bool updating_ = false;
    TweenId nextId_ = 1;
};

} // namespace engine
