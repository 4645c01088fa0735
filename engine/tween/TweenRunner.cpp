/*
 * Keeps a list of moves and steps each one through its getter and setter. A move waits out its
 * delay, reads its start value, is written once per update and is finally marked dead and erased.
 * While Update walks the list, additions go to a second list and removals only set the dead flag,
 * because changing the vector would invalidate the loop. Completion callbacks are collected first
 * and run once the lists are settled.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/tween/Easing.h"

#include <algorithm>

namespace engine {

// The getter is not called here; the start value is read by Start once the delay has passed, so a
// delayed move begins from wherever the value is by then.
TweenRunner::TweenId TweenRunner::Move(const void* owner, Getter get, Setter set, const glm::vec3& to,
                                       TweenSettings settings) {
    Tween t;
    t.owner = owner;
    t.get = std::move(get);
    t.set = std::move(set);
    t.settings = std::move(settings);
    t.target = to;
    return Add(std::move(t));
}

TweenRunner::TweenId TweenRunner::MovePath(const void* owner, Getter get, Setter set, std::vector<glm::vec3> points,
                                           TweenSettings settings) {
    Tween t;
    t.owner = owner;
    t.get = std::move(get);
    t.set = std::move(set);
    t.settings = std::move(settings);
    t.isPath = true;
    t.points = std::move(points);
    return Add(std::move(t));
}

TweenRunner::TweenId TweenRunner::Add(Tween t) {
    t.id = nextId_++;
    // Ids count up from 1, so 0 can stand for a refused move and matches no tween in Kill or
    // IsRunning.
    if (!t.get || !t.set) return 0;
    const TweenId id = t.id;
    (updating_ ? pending_ : tweens_).push_back(std::move(t));
    return id;
}

// Must run once per tween: with relative settings it adds the start value to the target, and a
// second run would add it again.
void TweenRunner::Start(Tween& t) {
    t.started = true;
    t.from = t.get();
    if (!t.isPath) {
        if (t.settings.relative) t.target += t.from;
        return;
    }
    std::vector<glm::vec3> pts;
    pts.reserve(t.points.size() + 1);
    // The start value leads the list, so it has at least one point even when the caller passed
    // none.
    pts.push_back(t.from);
    for (const glm::vec3& p : t.points) pts.push_back(t.settings.relative ? t.from + p : p);
    t.path = CatmullRomPath(std::move(pts));
    t.target = t.path.Points().back();
}

glm::vec3 TweenRunner::ValueAt(const Tween& t, float progress) {
    if (progress >= 1.0f) return t.target;
    const float e = Easing::Evaluate(t.settings.ease, progress);
    if (t.isPath) return t.path.Evaluate(e);
    // Eased progress may exceed 1: with OutBack, a move from 0 to 10 stands near 10.9 at half time
    // before settling back.
    return t.from + (t.target - t.from) * e;
}

void TweenRunner::Finish(Tween& t, std::vector<std::function<void()>>& callbacks) {
    t.set(t.target);
    t.dead = true;
    // Moved out of the tween because the tween is erased before the callback runs.
    if (t.settings.onComplete) callbacks.push_back(std::move(t.settings.onComplete));
}

void TweenRunner::Update(float scaledDt, float unscaledDt) {
    std::vector<std::function<void()>> callbacks;
    updating_ = true;
    for (Tween& t : tweens_) {
        if (t.dead) continue;
        float dt = t.settings.unscaledTime ? unscaledDt : scaledDt;
        // Negative or NaN time counts as zero, so a move cannot run backwards.
        if (!(dt > 0.0f)) dt = 0.0f;
        if (!t.started) {
            if (t.settings.delay > dt) {
                t.settings.delay -= dt;
                continue;
            }
            // Time left over after the delay counts towards the move: with a delay of 0.5 and a
            // step of 0.6, it starts with 0.1 already elapsed.
            dt -= std::max(0.0f, t.settings.delay);
            t.settings.delay = 0.0f;
            Start(t);
        }
        t.elapsed += dt;
        // The negated test also catches zero, negative and NaN durations, which keeps them out of
        // the division below.
        if (!(t.settings.duration > 0.0f) || t.elapsed >= t.settings.duration) {
            Finish(t, callbacks);
            continue;
        }
        t.set(ValueAt(t, t.elapsed / t.settings.duration));
    }
    // The order matters from here: with the flag cleared and pending moves merged, a callback that
    // starts a move adds it straight to the main list. Merged moves get their first time step in
    // the next Update.
    updating_ = false;
    std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
    for (Tween& t : pending_) tweens_.push_back(std::move(t));
    pending_.clear();
    for (auto& cb : callbacks) cb();
}

bool TweenRunner::Kill(TweenId id, bool complete) {
    std::vector<std::function<void()>> callbacks;
    bool found = false;
    for (auto* list : {&tweens_, &pending_}) {
        for (Tween& t : *list) {
            if (t.id != id || t.dead) continue;
            found = true;
            if (complete) {
                // A move completed during its delay has no start value yet; without this, a
                // relative target would still be a bare offset.
                if (!t.started) Start(t);
                Finish(t, callbacks);
            }
            t.dead = true;
        }
    }
    // During an update the dead entries stay in place, and Update drops or skips them later.
    if (!updating_) {
        std::erase_if(tweens_, [](const Tween& t) { return t.dead; });
        std::erase_if(pending_, [](const Tween& t) { return t.dead; });
    }
    for (auto& cb : callbacks) cb();
    return found;
}

int TweenRunner::KillOwner(const void* owner, bool complete) {
    // Ids are gathered first because Kill can erase from the very lists being searched.
    std::vector<TweenId> ids;
    for (auto* list : {&tweens_, &pending_}) {
        for (const Tween& t : *list) {
            if (t.owner == owner && !t.dead) ids.push_back(t.id);
        }
    }
    for (TweenId id : ids) Kill(id, complete);
    return static_cast<int>(ids.size());
}

void TweenRunner::Clear() {
    // The loop in Update is still walking this vector, so its tweens are only marked. Their
    // completion callbacks are not run.
    if (updating_) {
        for (Tween& t : tweens_) t.dead = true;
        pending_.clear();
        return;
    }
    tweens_.clear();
    pending_.clear();
}

bool TweenRunner::IsRunning(TweenId id) const {
    for (const auto* list : {&tweens_, &pending_}) {
        for (const Tween& t : *list) {
            if (t.id == id && !t.dead) return true;
        }
    }
    return false;
}

bool TweenRunner::IsMoving(const void* owner) const {
    for (const auto* list : {&tweens_, &pending_}) {
        for (const Tween& t : *list) {
            if (t.owner == owner && !t.dead) return true;
        }
    }
    return false;
}

} // namespace engine
