/*
 * Connects the general tween runner to a world's frame loop and to transforms. Each move is turned
 * into a getter and setter that hold a weak reference to the game object, so a tween can outlast
 * its object without touching it. The object's address is the owner key, which is how Stop finds
 * the moves started here.
 */
#include "engine/tween/Tweens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/WorldService.h"

namespace engine {

Tweens::Tweens(World& world) {
    // The hook stores a raw this, so this object must stay at the same address for as long as the
    // world calls it.
    world.AddFrameHook(FramePhase::AfterUpdate,
                       [this] { runner_.Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

Tweens& Tweens::Of(World& world) { return WorldService::Of<Tweens>(world); }

namespace {

struct Binding {
    TweenRunner::Getter get;
    TweenRunner::Setter set;
};

Binding Bind(Transform& t) {
    WeakRef<GameObject> ref = t.gameObject().Weak();
    // Fallback for the getter, so it still returns a position if the object is gone before the
    // move starts.
    const glm::vec3 start = t.localPosition();
    return {[ref, start] { return ref ? ref->transform().localPosition() : start; },
            [ref](const glm::vec3& p) {
                if (ref) ref->transform().SetLocalPosition(p);
            }};
}

// A completion callback only for a move whose object is still there.
void Guard(Transform& t, TweenSettings& settings) {
    // Wrapping an empty callback would make it look set, and calling the empty function inside
    // would throw.
    if (!settings.onComplete) return;
    WeakRef<GameObject> ref = t.gameObject().Weak();
    settings.onComplete = [ref, done = std::move(settings.onComplete)] {
        if (ref) done();
    };
}

} // namespace

TweenRunner::TweenId Tweens::MoveLocal(Transform& transform, const glm::vec3& to, TweenSettings settings) {
    Binding b = Bind(transform);
    Guard(transform, settings);
    return runner_.Move(&transform.gameObject(), std::move(b.get), std::move(b.set), to, std::move(settings));
}

TweenRunner::TweenId Tweens::MoveLocalPath(Transform& transform, std::vector<glm::vec3> points,
                                           TweenSettings settings) {
    Binding b = Bind(transform);
    Guard(transform, settings);
    return runner_.MovePath(&transform.gameObject(), std::move(b.get), std::move(b.set), std::move(points),
                            std::move(settings));
}

// Returns how many moves were stopped, including those started directly on the runner with the
// same object as owner.
int Tweens::Stop(Transform& transform, bool complete) { return runner_.KillOwner(&transform.gameObject(), complete); }

} // namespace engine
