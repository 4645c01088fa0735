#pragma once
#include "engine/core/FramePhase.h"
#include "engine/core/GameObject.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/RoutineScheduler.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The loaded scene and everything that lives in it: owns the game objects, runs
// their lifecycle and the frame, loads scenes and instantiates templates.
//
// Frame order (Frame): Input hooks; pending Starts; the fixed steps that fit into
// the game time that passed (FixedUpdate, then AfterFixedStep hooks, per step);
// Update; AfterUpdate hooks; invocations then routines; LateUpdate; AfterLateUpdate
// hooks; end of frame (destruction, then a requested scene change); Render hooks.
//
// Destruction: Destroy takes effect at the end of the frame (OnDisable, then
// OnDestroy, then the memory goes), but from the moment it is called the object
// (with its subtree) counts as gone: no find, GetComponent or weak reference
// returns it and it gets no further Update. Raw pointers stay valid to the end of
// the frame.
//
// Finds (Find, FindWithTag, ...) look at objects active in the hierarchy unless
// asked to include inactive ones, and return matches in creation order.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world the app runs (the most recently created one that is still alive).
    static World* Current();

    // ---- objects ----
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // A copy of a registered template, named "<template>(Clone)". With a parent it keeps the
    // template's local placement under it. Unknown names log an error and give nullptr.
    GameObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    GameObject* Instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    void Destroy(GameObject& object) { Destroy(&object); }
    // Destroys the object once delaySeconds of game time have passed (with the invocations of that frame).
    void Destroy(GameObject* object, float delaySeconds);
    void Destroy(Component& component) { Destroy(&component); }
    // Keeps a root object (with its subtree) across scene loads; on a child it applies to its root.
    void DontDestroyOnLoad(GameObject& object);

    GameObject* Find(std::string_view name, bool includeInactive = false) const;
    GameObject* FindWithTag(std::string_view tag, bool includeInactive = false) const;
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
    template <class T> T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_)
            if (Visible(*o, includeInactive))
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (Visible(*o, includeInactive))
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }
    // Every live object in creation order (destroyed ones left out).
    std::vector<GameObject*> Objects(bool includeInactive = true) const;
    std::size_t ObjectCount() const;

    // Objects made while a Batch is alive are awoken together when the outermost batch
    // ends: every Awake first, then every OnEnable. Scene builders and template
    // instantiation run inside one; use it when a component builds several objects that
    // must see each other in Awake.
    class Batch {
    public:
        explicit Batch(World& world);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        World& world_;
    };

    // ---- scenes ----
    // Replaces the current scene at the end of this frame. A name without a builder is
    // logged and changes nothing. If asked twice in one frame the last request wins.
    bool LoadScene(std::string_view name);
    // Loads a scene now (start-up, tests); same as LoadScene followed by the end of a frame.
    // Asked during a frame (or while a scene is being replaced) it waits for the end of the frame.
    bool LoadSceneNow(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }
    bool sceneChangePending() const { return !pendingScene_.empty(); }

    // ---- the frame ----
    void Frame(double realDeltaSeconds);
    using Hook = std::function<void()>;
    int AddFrameHook(FramePhase phase, Hook hook);
    void RemoveFrameHook(int id);

    // The routines and invocations of this world's components (Component::StartRoutine, Invoke).
    RoutineScheduler& routines() { return routines_; }
    InvokeScheduler& invokes() { return invokes_; }

    // ---- application ----
    // Pause: every pause handler runs (OnApplicationPause(true)), then the store is flushed.
    // Resume: OnApplicationPause(false). Repeated calls with the same state do nothing.
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // Asks the app to stop after this frame.
    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    // The final teardown (outside a frame): OnApplicationQuit, then every object is destroyed (OnDisable,
    // OnDestroy), the scene-unloaded event fires, and the store gets its final flush.
    void Shutdown();

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;

    // A component waiting for its Start, with the flag that tells whether it still lives.
    struct PendingRef {
        Component* component;
        std::shared_ptr<Liveness> life;
    };
    // A frame hook and the phase it runs in; the id lets its owner remove it.
    struct HookEntry {
        int id;
        FramePhase phase;
        std::shared_ptr<Hook> hook; // shared, so running it never copies the function
    };

    static bool Visible(const GameObject& o, bool includeInactive) {
        return !o.destroyed() && (includeInactive || o.activeInHierarchy_);
    }

    void OnComponentAdded(Component& c);
    void OnParentChanged(GameObject& o);
    void OnActiveChanged(GameObject& o);
    void UpdateHierarchy(GameObject& root);
    void Activate(Component& c);
    void RefreshEnabled(Component& c);
    void EndBatch();
    void RunHooks(FramePhase phase);
    void RunStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    // One frame step for every live, started and enabled component (objects added meanwhile wait a frame).
    void RunComponents(void (Component::*step)());
    // A snapshot of the components pause and quit go to, so a handler that adds or removes objects is safe.
    std::vector<PendingRef> AwokenActiveComponents() const;
    void EndOfFrame();
    void ProcessDestruction();
    void MarkDestroyed(GameObject& o);
    void SwitchScene(const std::string& name);
    void UnloadAll(bool keepPersistent);
    GameObject* InstantiateInto(std::string_view templateName, Transform* parent);

    std::vector<std::unique_ptr<GameObject>> objects_;
    uint64_t nextSerial_ = 1;
    int batchDepth_ = 0;
    std::vector<PendingRef> batchQueue_;
    // Working lists of UpdateHierarchy, one pair per nesting level (a callback may switch objects
    // in turn), kept so that switching a pooled object on or off allocates nothing.
    struct HierarchyScratch {
        std::vector<GameObject*> changed;
        std::vector<PendingRef> comps;
    };
    std::vector<std::unique_ptr<HierarchyScratch>> hierarchyScratch_;
    size_t hierarchyDepth_ = 0;
    std::vector<PendingRef> startQueue_;
    bool destroyPending_ = false;
    std::vector<HookEntry> hooks_;
    int nextHookId_ = 1;
    std::string sceneName_;
    std::string pendingScene_;
    // An object to destroy once game time reaches `due`.
    struct DelayedDestroy {
        WeakRef<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    void RunDelayedDestroys();
    bool inFrame_ = false;
    bool processing_ = false;
    bool switching_ = false;
    bool paused_ = false;
    bool quitRequested_ = false;
    bool shutDown_ = false;
    World* previousCurrent_ = nullptr;
    InvokeScheduler invokes_;
    RoutineScheduler routines_;
};

} // namespace engine
