#pragma once
#include "engine/core/Collision.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Liveness.h"
#include "engine/core/Routine.h"
#include "engine/core/WeakRef.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Transform;
class World;
class Collider;

// The base of every behaviour placed on a game object. The world calls the
// lifecycle hooks below; override the ones you need.
//
// Lifecycle (see World.h for the frame order):
// - Awake: once, when the object is first active in the hierarchy. Inside a batch
//   (a scene load, a template instantiation, a World::Batch) every Awake of the
//   batch runs first, then every OnEnable, all before any Start.
// - OnEnable / OnDisable: whenever the component becomes / stops being enabled on
//   an object active in the hierarchy (after Awake; OnDisable also before OnDestroy).
// - Start: once, at the start of the first frame in which the component is enabled
//   and active, before that frame's FixedUpdate and Update.
// - FixedUpdate per fixed step, Update and LateUpdate per frame, only once started
//   and while enabled and active.
// - OnDestroy: at the end of the frame in which the component or its object was
//   destroyed, for components that had awoken.
// - OnApplicationPause(true/false): the app goes to / comes back from the background;
//   sent to awoken components on active objects, enabled or not.
// - OnApplicationQuit: before the final teardown.
// - Trigger and collision callbacks: called by the physics layer.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component();

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    World& world() const;

    // The component's own switch. Disabled components get no Update and no OnEnable.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, awoken and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const { return onEnabled_; }
    // True from the moment Destroy was called on it or its object.
    bool destroyed() const { return !life_->alive; }

    // A reference that becomes empty when this component is destroyed.
    template <class Self> WeakRef<Self> Weak(Self* self) const { return WeakRef<Self>(self, life_); }
    std::shared_ptr<const Liveness> liveness() const { return life_; }
    // Wraps a callback handed to other objects (arrival actions, panel callbacks) so that
    // it does nothing once this component is destroyed.
    template <class F> std::function<void()> Guard(F action) const {
        return [life = std::weak_ptr<const Liveness>(life_), action = std::move(action)]() mutable {
            auto l = life.lock();
            if (l && l->alive) action();
        };
    }

    // Shortcuts to the owner's lookups (see GameObject).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    // Routines (see Routine.h): run from now up to the first wait, then once per frame.
    // Starting one on an inactive or destroyed object logs a warning and runs nothing.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Calls on game time: once after delay seconds, or first after `first` seconds and then
    // every `period` seconds (period > 0). A name lets CancelInvoke/IsInvoking pick them out.
    // They keep running while the component is disabled or inactive and end with it.
    using InvokeId = InvokeScheduler::Id;
    InvokeId Invoke(std::function<void()> action, float delay);
    InvokeId Invoke(std::string name, std::function<void()> action, float delay);
    InvokeId InvokeRepeating(std::function<void()> action, float first, float period);
    InvokeId InvokeRepeating(std::string name, std::function<void()> action, float first, float period);
    void CancelInvoke();
    void CancelInvoke(std::string_view name);
    void CancelInvoke(InvokeId id);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationQuit() {}

    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}

private:
    friend class World;
    friend class GameObject;
    GameObject* owner_ = nullptr;
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
    bool enabled_ = true;
    bool awoken_ = false;
    bool onEnabled_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool finalized_ = false; // OnDisable/OnDestroy done, waiting to be freed
};

} // namespace engine

// The lookups shortcuts above are defined in GameObject.h.
#include "engine/core/GameObject.h"
