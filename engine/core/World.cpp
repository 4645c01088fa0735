/*
 * Keeps the game objects of one world and drives them through creation, activation, frames,
 * destruction and scene changes. Creation and activation changes end in Activate and
 * RefreshEnabled, which compare a component's state flags with what is wanted and run just the
 * callbacks that are due. Since a callback may create, destroy or switch objects in turn, work is
 * first collected in queues whose entries carry a shared life flag, checked before most callbacks.
 * Destroy merely marks; the memory goes in ProcessDestruction, at the end of a frame or while a
 * scene is unloaded.
 */
#include "engine/core/World.h"

#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/store/KeyValueStore.h"

#include <algorithm>

namespace engine {

namespace {
World* g_current = nullptr;

// The part after the last slash: "props/crate" gives "crate", and a path without a slash is
// returned whole. The result is a view into the argument, so it lives no longer than that does.
std::string_view BaseName(std::string_view path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Appends the object and its whole subtree, parents before children. ProcessDestruction runs its
// callbacks in this order.
void Preorder(GameObject& o, std::vector<GameObject*>& out) {
    out.push_back(&o);
    for (Transform* c : o.transform().children()) Preorder(c->gameObject(), out);
}
} // namespace

// The newest world becomes the current one and remembers the one before it, which the destructor
// puts back.
World::World() : previousCurrent_(g_current) { g_current = this; }

World::~World() {
    if (g_current == this) g_current = previousCurrent_;
    // Plain teardown without callbacks; Shutdown() is the orderly one.
    routines_.Clear();
    invokes_.Clear();
    // The objects are freed one by one, so the child lists are emptied first and none of them
    // points at an object already freed.
    for (auto& o : objects_) o->transform_.children_.clear();
    objects_.clear();
}

World* World::Current() { return g_current; }

// ---------------------------------------------------------------- objects

GameObject& World::CreateObject(std::string name, Transform* parent) {
    // The list holds pointers, so the reference returned here stays valid when later creations
    // make the vector grow.
    objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nextSerial_++)));
    GameObject& o = *objects_.back();
    // Local values are kept, so a new object with default placement sits exactly at its parent's
    // origin.
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

// Callers hold a Batch around this, so Awake runs after the builder is done and sees the final
// name and parent.
GameObject* World::InstantiateInto(std::string_view templateName, Transform* parent) {
    const Templates::Builder* builder = Templates::Find(templateName);
    if (!builder) {
        LogError("Instantiate: no template named \"" + std::string(templateName) + "\"");
        return nullptr;
    }
    GameObject& root = CreateObject(std::string(BaseName(templateName)));
    (*builder)(root);
    // Added to the current name, so a builder that renames its root keeps that name: "props/crate"
    // normally ends as "crate(Clone)".
    root.SetName(root.name() + "(Clone)");
    // Parenting comes after the builder and keeps local values, so the placement the template set
    // becomes an offset from the parent.
    if (parent) root.transform().SetParent(parent, false);
    return &root;
}

GameObject* World::Instantiate(std::string_view templateName, Transform* parent) {
    Batch batch(*this);
    return InstantiateInto(templateName, parent);
}

GameObject* World::Instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation,
                               Transform* parent) {
    // This batch must span the placement below. Going through the other overload would end its
    // batch first, and Awake could run before the position is set.
    Batch batch(*this);
    GameObject* o = InstantiateInto(templateName, parent);
    if (o) o->transform().SetPositionAndRotation(position, rotation);
    return o;
}

// Clears the life flags of the object, its components and its subtree, which empties weak
// references at once. It frees nothing and does not request the cleanup: callers set
// destroyPending_ themselves.
void World::MarkDestroyed(GameObject& o) {
    o.life_->alive = false;
    for (auto& c : o.components_) c->life_->alive = false;
    for (Transform* child : o.transform_.children_) MarkDestroyed(child->gameObject());
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroyed()) return;
    MarkDestroyed(*object);
    destroyPending_ = true;
}

void World::Destroy(Component* component) {
    if (!component || component->destroyed()) return;
    component->life_->alive = false;
    destroyPending_ = true;
}

void World::Destroy(GameObject* object, float delaySeconds) {
    if (!object || object->destroyed()) return;
    // Written as a negation so that NaN, like zero and negative delays, destroys the object at
    // once instead of queueing an entry that has no usable time.
    if (!(delaySeconds > 0.0f)) {
        Destroy(object);
        return;
    }
    delayedDestroys_.push_back({object->Weak(), Time::time() + delaySeconds});
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    const double now = Time::time() + 1e-6;
    // Entries still waiting stay in front in their order. The rest are due or refer to objects
    // already gone; the latter yield nullptr, which Destroy ignores. The small margin in now
    // absorbs rounding: with due at 2.0 and game time at 1.9999995, now is 2.0000005 and the entry
    // fires.
    auto due = std::stable_partition(delayedDestroys_.begin(), delayedDestroys_.end(),
                                     [now](const DelayedDestroy& d) { return d.object && d.due > now; });
    std::vector<DelayedDestroy> fire(due, delayedDestroys_.end());
    delayedDestroys_.erase(due, delayedDestroys_.end());
    for (auto& d : fire) Destroy(d.object.get());
}

// The flag goes on the root because UnloadAll decides by parentless objects, and the subtree
// shares the root's fate.
void World::DontDestroyOnLoad(GameObject& object) { object.transform().root().gameObject().persistent_ = true; }

// The first match is the oldest object, because CreateObject appends and ProcessDestruction
// removes without reordering.
GameObject* World::Find(std::string_view name, bool includeInactive) const {
    for (const auto& o : objects_)
        if (Visible(*o, includeInactive) && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* World::FindWithTag(std::string_view tag, bool includeInactive) const {
    for (const auto& o : objects_)
        if (Visible(*o, includeInactive) && o->tag_ == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag, bool includeInactive) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (Visible(*o, includeInactive) && o->tag_ == tag) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> World::Objects(bool includeInactive) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_)
        if (Visible(*o, includeInactive)) out.push_back(o.get());
    return out;
}

// Destroyed objects stay in the list until the cleanup, so the list's size may be larger than this
// count. Inactive objects are counted.
std::size_t World::ObjectCount() const {
    std::size_t n = 0;
    for (const auto& o : objects_)
        if (!o->destroyed()) ++n;
    return n;
}

// ---------------------------------------------------------------- lifecycle

World::Batch::Batch(World& world) : world_(world) { ++world_.batchDepth_; }
// The depth is back at zero before EndBatch runs, so components that an Awake adds during the
// flush are awoken directly instead of being queued, unless that code opens its own batch.
World::Batch::~Batch() {
    if (--world_.batchDepth_ == 0) world_.EndBatch();
}

// Each round works on a swapped-out list, since callbacks may queue more. A component queued
// twice, for instance added and then switched on with its object, does no harm: Activate and
// RefreshEnabled ignore a state already reached.
void World::EndBatch() {
    while (!batchQueue_.empty()) {
        std::vector<PendingRef> queue;
        queue.swap(batchQueue_);
        for (auto& p : queue)
            if (p.life->alive) Activate(*p.component);
        for (auto& p : queue)
            if (p.life->alive) RefreshEnabled(*p.component);
    }
}

// Awake runs once in a component's life. The flag is set before the call, so an Awake that
// switches its own object off and on does not enter it again.
void World::Activate(Component& c) {
    if (c.awoken_ || c.destroyed() || !c.owner_->activeInHierarchy_) return;
    c.awoken_ = true;
    c.Awake();
}

// Compares the wanted state with the last one reported and calls back on a difference only, so it
// can be called after any change. onEnabled_ is updated before the callback, so a nested call
// compares against the new state.
void World::RefreshEnabled(Component& c) {
    bool want = c.awoken_ && c.enabled_ && !c.destroyed() && c.owner_->activeInHierarchy_;
    if (want == c.onEnabled_) return;
    c.onEnabled_ = want;
    if (want) {
        // Queued before OnEnable and at most once at a time. Start itself waits for RunStarts, and
        // until then RunComponents skips the component.
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.push_back({&c, c.life_});
        }
        c.OnEnable();
    } else {
        c.OnDisable();
    }
}

void World::OnComponentAdded(Component& c) {
    if (c.owner_->destroyed()) {
        c.life_->alive = false;
        destroyPending_ = true;
        return;
    }
    if (!c.owner_->activeInHierarchy_) return; // awoken when the object first becomes active
    if (batchDepth_ > 0) {
        batchQueue_.push_back({&c, c.life_});
        return;
    }
    Activate(c);
    // Awake may have destroyed the component, hence the second look at its life flag.
    if (c.life_->alive) RefreshEnabled(c);
}

void World::OnParentChanged(GameObject& o) {
    // The marking comes before UpdateHierarchy, which then finds the objects destroyed and awakens
    // nothing on them.
    if (o.transform_.parent_ && o.transform_.parent_->gameObject().destroyed() && !o.destroyed()) {
        // Moved under an object that is going away: it goes with it.
        MarkDestroyed(o);
        destroyPending_ = true;
    }
    UpdateHierarchy(o);
}

void World::OnActiveChanged(GameObject& o) { UpdateHierarchy(o); }

// Recomputes activeInHierarchy_ from this object down, then reports to the components of the
// objects that changed. The flags of the whole subtree are settled before the first callback, so a
// callback sees a consistent tree.
void World::UpdateHierarchy(GameObject& root) {
    // Depth 0 is the outer call; a callback that switches another object gets the lists at depth
    // 1. The lists are held by pointer, so the outer call's reference survives when this vector
    // grows.
    if (hierarchyDepth_ == hierarchyScratch_.size()) hierarchyScratch_.push_back(std::make_unique<HierarchyScratch>());
    HierarchyScratch& scratch = *hierarchyScratch_[hierarchyDepth_];
    // Restores the depth and empties the lists on every way out, early returns included. Clearing
    // keeps the capacity for the next call.
    struct Level {
        size_t& depth;
        HierarchyScratch& scratch;
        explicit Level(size_t& d, HierarchyScratch& s) : depth(d), scratch(s) { ++depth; }
        ~Level() {
            scratch.changed.clear();
            scratch.comps.clear();
            --depth;
        }
    } level(hierarchyDepth_, scratch);
    std::vector<GameObject*>& changed = scratch.changed;
    auto visit = [&](auto& self, GameObject& o, bool parentActive) -> void {
        bool now = parentActive && o.activeSelf_;
        if (now == o.activeInHierarchy_) return; // the subtree below keeps its state too
        o.activeInHierarchy_ = now;
        if (!now) ++o.deactivations_;
        changed.push_back(&o);
        for (Transform* c : o.transform_.children_) self(self, c->gameObject(), now);
    };
    Transform* parent = root.transform_.parent_;
    visit(visit, root, parent ? parent->gameObject().activeInHierarchy_ : true);
    if (changed.empty()) return;

    // Pointers to the components first: callbacks may add more.
    std::vector<PendingRef>& comps = scratch.comps;
    for (GameObject* o : changed) {
        // Components of a destroyed object get their OnDisable from ProcessDestruction instead.
        if (o->destroyed()) continue;
        for (auto& c : o->components_)
            if (!c->destroyed()) comps.push_back({c.get(), c->life_});
    }
    // Switching on inside a batch is left to EndBatch, while switching off is reported at once.
    // Outside a batch, every Awake here comes before the first OnEnable.
    if (root.activeInHierarchy_) {
        if (batchDepth_ > 0) {
            for (auto& p : comps) batchQueue_.push_back(p);
            return;
        }
        for (auto& p : comps)
            if (p.life->alive) Activate(*p.component);
    }
    for (auto& p : comps)
        if (p.life->alive) RefreshEnabled(*p.component);
}

// ---------------------------------------------------------------- the frame

int World::AddFrameHook(FramePhase phase, Hook hook) {
    int id = nextHookId_++;
    // An empty function still gets an id, but its entry is skipped by RunHooks and dropped at the
    // end of the next Frame.
    hooks_.push_back({id, phase, hook ? std::make_shared<Hook>(std::move(hook)) : nullptr});
    return id;
}

void World::RemoveFrameHook(int id) {
    // Only empties the entry. Erasing it here would shift the indices of a RunHooks loop in
    // progress; Frame erases it later.
    for (auto& h : hooks_)
        if (h.id == id) h.hook.reset();
}

void World::RunHooks(FramePhase phase) {
    // The size is read anew each turn, so a hook added for this phase by a running hook still runs
    // in the same pass. The local copy of the pointer keeps a hook alive while it removes itself.
    for (std::size_t i = 0; i < hooks_.size(); ++i) {
        if (hooks_[i].phase != phase || !hooks_[i].hook) continue;
        const std::shared_ptr<Hook> h = hooks_[i].hook; // the hook may add hooks (reallocating the list)
        (*h)();
    }
}

// Goes on until the queue stays empty, so components enabled by a Start get their own Start in the
// same pass, before this frame's Update.
void World::RunStarts() {
    while (!startQueue_.empty()) {
        std::vector<PendingRef> queue;
        queue.swap(startQueue_);
        for (auto& p : queue) {
            if (!p.life->alive) continue;
            Component& c = *p.component;
            c.startQueued_ = false;
            if (c.started_ || !c.onEnabled_) continue; // queued again by its next OnEnable
            c.started_ = true;
            c.Start();
        }
    }
}

void World::RunFixedUpdate() { RunComponents(&Component::FixedUpdate); }
void World::RunUpdate() { RunComponents(&Component::Update); }
void World::RunLateUpdate() { RunComponents(&Component::LateUpdate); }

void World::RunComponents(void (Component::*step)()) {
    // The count is fixed at the start: with 5 objects, a sixth created by a callback is not
    // visited. Elements are looked up by index each time because adding one may reallocate the
    // list.
    for (std::size_t i = 0, n = objects_.size(); i < n && i < objects_.size(); ++i) {
        GameObject* o = objects_[i].get();
        if (!o->activeInHierarchy_ || o->destroyed()) continue;
        for (std::size_t j = 0, m = o->components_.size(); j < m && j < o->components_.size(); ++j) {
            Component* c = o->components_[j].get();
            if (c->started_ && c->onEnabled_ && c->life_->alive) (c->*step)();
        }
    }
}

void World::Frame(double realDeltaSeconds) {
    inFrame_ = true;
    Time::BeginFrame(realDeltaSeconds);
    RunHooks(FramePhase::Input);
    RunStarts();
    // Runs as many steps as fit and leaves the remainder for later frames. With a step of 0.02,
    // fixed time at 1.00 and game time at 1.05, the steps to 1.02 and 1.04 run, and 1.06 has to
    // wait. The margin keeps rounding from delaying a step that fits exactly.
    while (Time::fixedTime() + Time::fixedDeltaTime() <= Time::time() + 1e-9) {
        Time::BeginFixedStep();
        RunFixedUpdate();
        RunHooks(FramePhase::AfterFixedStep);
        Time::EndFixedStep();
    }
    RunUpdate();
    RunHooks(FramePhase::AfterUpdate);
    invokes_.Step();
    RunDelayedDestroys();
    routines_.Step();
    RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    EndOfFrame();
    // Cleared before the Render hooks, so a LoadSceneNow or Shutdown called from one of them acts
    // at once.
    inFrame_ = false;
    RunHooks(FramePhase::Render);
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const HookEntry& h) { return !h.hook; }),
                 hooks_.end());
}

void World::EndOfFrame() {
    ProcessDestruction();
    if (!pendingScene_.empty()) {
        std::string next;
        // The request is taken out before the switch, so a LoadScene made while the new scene is
        // being built stays pending for the next end of frame.
        next.swap(pendingScene_);
        SwitchScene(next);
    }
}

void World::ProcessDestruction() {
    if (processing_) return; // an OnDestroy destroyed more: the running loop picks it up
    processing_ = true;
    if (destroyPending_) routines_.Purge(); // no routine frame outlives its owner's memory
    while (destroyPending_) {
        // Reset before the scan, so a Destroy made by any callback below sets it again and causes
        // another round.
        destroyPending_ = false;

        // Components destroyed on their own, on objects that stay.
        std::vector<PendingRef> gone;
        for (std::size_t i = 0; i < objects_.size(); ++i) {
            GameObject* o = objects_[i].get();
            if (o->destroyed()) continue;
            for (auto& c : o->components_)
                if (c->destroyed() && !c->finalized_) gone.push_back({c.get(), c->life_});
        }
        for (auto& p : gone) {
            Component& c = *p.component;
            // Set before the callbacks, so the component is not collected again. As it counts as
            // destroyed, RefreshEnabled can only lead to OnDisable here, and one that never had
            // Awake gets no OnDestroy.
            c.finalized_ = true;
            RefreshEnabled(c);
            if (c.awoken_) c.OnDestroy();
        }
        if (!gone.empty()) {
            // Taken out first and freed after: a destructor that looks at its object's components (a rigid
            // body handing its colliders on) must find a whole list.
            std::vector<std::unique_ptr<Component>> freed;
            for (auto& o : objects_) {
                auto& v = o->components_;
                auto keep = std::stable_partition(v.begin(), v.end(), [](const auto& c) { return !c->finalized_; });
                for (auto it = keep; it != v.end(); ++it) freed.push_back(std::move(*it));
                v.erase(keep, v.end());
            }
            freed.clear();
        }

        // Destroyed objects: every OnDisable of a subtree, then every OnDestroy.
        std::vector<GameObject*> roots;
        for (auto& o : objects_) {
            if (!o->destroyed() || o->finalized_) continue;
            Transform* parent = o->transform_.parent_;
            // Takes just the top of each destroyed subtree: if A and its child B are both
            // destroyed, A is a root and B follows through Preorder.
            if (!parent || !parent->gameObject().destroyed() || parent->gameObject().finalized_)
                roots.push_back(o.get());
        }
        if (roots.empty()) continue;
        std::vector<GameObject*> doomed;
        for (GameObject* r : roots) Preorder(*r, doomed);
        // Marked before any callback, so that a child without this mark can be recognised below as
        // one attached in the meantime.
        for (GameObject* o : doomed) o->finalized_ = true;
        std::vector<PendingRef> comps;
        for (GameObject* o : doomed)
            for (auto& c : o->components_) comps.push_back({c.get(), c->life_});
        for (auto& p : comps) {
            Component& c = *p.component;
            if (c.onEnabled_) {
                c.onEnabled_ = false;
                c.OnDisable();
            }
        }
        for (auto& p : comps) {
            Component& c = *p.component;
            c.finalized_ = true;
            if (c.awoken_) c.OnDestroy();
        }
        // Anything parented under a doomed object meanwhile goes too.
        for (GameObject* o : doomed) {
            for (Transform* child : o->transform_.children_) {
                GameObject& g = child->gameObject();
                if (!g.finalized_) {
                    // Cut loose because the parent is about to be freed. Without a parent it
                    // counts as a root in the next round, which the flag set below brings about.
                    child->parent_ = nullptr;
                    MarkDestroyed(g);
                    destroyPending_ = true;
                }
            }
        }
        // A surviving parent would otherwise keep a pointer to freed memory in its child list.
        // Objects deeper in the subtree need no such step, as their parents go with them.
        for (GameObject* r : roots) {
            if (Transform* parent = r->transform_.parent_) {
                auto& sib = parent->children_;
                sib.erase(std::remove(sib.begin(), sib.end(), &r->transform_), sib.end());
                r->transform_.parent_ = nullptr;
            }
        }
        routines_.Purge();
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return o->finalized_; }),
                       objects_.end());
    }
    processing_ = false;
}

// ---------------------------------------------------------------- scenes

bool World::LoadScene(std::string_view name) {
    if (!Scenes::Has(name)) {
        LogError("LoadScene: no scene named \"" + std::string(name) + "\"; staying in \"" + sceneName_ + "\"");
        return false;
    }
    pendingScene_ = std::string(name);
    return true;
}

bool World::LoadSceneNow(std::string_view name) {
    if (!LoadScene(name)) return false;
    // Ending the frame here would destroy objects whose code may still be running, so the request
    // stays pending. True therefore means accepted, not yet loaded.
    if (inFrame_ || switching_ || processing_) return true; // at the end of the frame
    EndOfFrame();
    return true;
}

void World::UnloadAll(bool keepPersistent) {
    // Destroy only marks, so the list does not change during this loop. Children are reached
    // through their roots.
    for (auto& o : objects_)
        if (!o->transform_.parent_ && !(keepPersistent && o->persistent_)) Destroy(o.get());
    ProcessDestruction();
    // Objects made by OnDestroy handlers of the old scene go as well.
    bool more = true;
    // Repeats until a pass finds nothing left to destroy, so it ends only once OnDestroy handlers
    // stop creating parentless objects.
    while (more) {
        more = false;
        for (auto& o : objects_)
            if (!o->destroyed() && !o->transform_.parent_ && !(keepPersistent && o->persistent_)) {
                Destroy(o.get());
                more = true;
            }
        ProcessDestruction();
    }
}

void World::SwitchScene(const std::string& name) {
    // Looked up before anything is unloaded, so a missing builder leaves the current scene as it
    // is.
    const Scenes::Builder* builder = Scenes::Find(name);
    if (!builder) return;
    Scenes::Builder build = *builder; // the registry may change while building
    std::string old = sceneName_;
    switching_ = true;
    // sceneName_ still holds the old name here, so OnDestroy handlers read the scene they belong
    // to; the builder already reads the new one.
    UnloadAll(true);
    if (!old.empty()) Scenes::NotifyUnloaded(old);
    sceneName_ = name;
    {
        // The batch closes before NotifyLoaded, so by then Awake and OnEnable have run for the
        // scene's active objects. Their Start waits for the next RunStarts.
        Batch batch(*this);
        build(*this);
    }
    switching_ = false;
    Scenes::NotifyLoaded(name);
}

// ---------------------------------------------------------------- application

std::vector<World::PendingRef> World::AwokenActiveComponents() const {
    std::vector<PendingRef> comps;
    for (auto& o : objects_) {
        if (o->destroyed() || !o->activeInHierarchy_) continue;
        for (auto& c : o->components_)
            if (c->awoken_ && !c->destroyed()) comps.push_back({c.get(), c->life_});
    }
    return comps;
}

void World::SetApplicationPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    for (auto& p : AwokenActiveComponents())
        if (p.life->alive) p.component->OnApplicationPause(paused);
    // Flushed after the handlers, so what they wrote to the store is included.
    if (paused && !Prefs().Flush()) LogWarning("pause: the store could not be flushed; retrying at the next flush");
}

void World::Shutdown() {
    // Teardown would free objects still in use by the running frame. Quit only sets a flag, so
    // Shutdown has to be called again after the frame.
    if (inFrame_) {
        LogWarning("Shutdown during a frame: quitting after it instead");
        Quit();
        return;
    }
    if (shutDown_) return;
    shutDown_ = true;
    for (auto& p : AwokenActiveComponents())
        if (p.life->alive) p.component->OnApplicationQuit();
    pendingScene_.clear();
    // Persistent objects go too. The store is flushed last, so values written by
    // OnApplicationQuit, OnDisable and OnDestroy are still saved.
    UnloadAll(false);
    routines_.Clear();
    invokes_.Clear();
    if (!sceneName_.empty()) Scenes::NotifyUnloaded(sceneName_);
    sceneName_.clear();
    if (!Prefs().Flush()) LogError("quit: the final flush of the store failed");
}

} // namespace engine
