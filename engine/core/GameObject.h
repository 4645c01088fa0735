#pragma once
#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/core/WeakRef.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class World;

// An object of the loaded scene: a name, a tag and a layer by which others find
// it, an active switch, a transform in the object tree, and its components.
// Objects are made and destroyed through their World (CreateObject, Instantiate,
// Destroy); the world owns them.
class GameObject {
public:
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    static constexpr std::string_view kUntagged = "Untagged";

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer 0..31; other values are refused with a warning.
    int layer() const { return layer_; }
    void SetLayer(int layer);

    // activeSelf is the object's own switch; activeInHierarchy also needs every parent active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // True from the moment Destroy was called on it or on a parent (the memory lives to the end of the frame).
    bool destroyed() const { return !life_->alive; }
    // Kept across scene loads (see World::DontDestroyOnLoad).
    bool persistent() const { return persistent_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    World& world() const { return *world_; }
    // Creation order in its world; finds return the earliest match.
    uint64_t serial() const { return serial_; }

    WeakRef<GameObject> Weak() { return WeakRef<GameObject>(this, life_); }
    std::shared_ptr<const Liveness> liveness() const { return life_; }

    // Adds a component built from the arguments. Its Awake (and OnEnable) run at once when
    // the object is active, or at the end of the surrounding batch (World::Batch), or when
    // the object first becomes active.
    template <class T, class... Args> T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }

    // The first component of type T (or deriving from / implementing T), destroyed ones skipped.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // The first component of type T for which `pred` holds, destroyed ones skipped (no list is made).
    template <class T, class Pred> T* FindComponent(Pred pred) const {
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get()); t && pred(*t)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        GetComponents(out);
        return out;
    }
    // The same into `out` (cleared first), for callers that keep their buffer.
    template <class T> void GetComponents(std::vector<T*>& out) const {
        out.clear();
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    // This object first, then its descendants depth first in child order.
    // Inactive objects are skipped unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (destroyed() || (!includeInactive && !activeInHierarchy_)) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    // The same into `out` (cleared first), for callers that keep their buffer.
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        out.clear();
        CollectInChildren<T>(out, includeInactive);
    }
    // This object first, then its parents up to the root.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            const GameObject& go = t->gameObject();
            if (go.destroyed() || (!includeInactive && !go.activeInHierarchy_)) continue;
            if (T* c = go.GetComponent<T>()) return c;
        }
        return nullptr;
    }

    std::size_t componentCount() const { return components_.size(); }
    // Changes each time the object leaves the active hierarchy (routines end then).
    uint32_t activationEpoch() const { return deactivations_; }

private:
    friend class World;
    GameObject(World& world, std::string name, uint64_t serial);
    void Attach(std::unique_ptr<Component> component);

    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (destroyed() || (!includeInactive && !activeInHierarchy_)) return;
        for (const auto& c : components_)
            if (!c->destroyed())
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_.children()) child->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    World* world_;
    std::string name_;
    std::string tag_{kUntagged};
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool finalized_ = false; // OnDisable/OnDestroy done, waiting to be freed
    uint64_t serial_;
    uint32_t deactivations_ = 0; // bumped each time it leaves the active hierarchy
    std::shared_ptr<Liveness> life_ = std::make_shared<Liveness>();
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    return owner_->GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    return owner_->GetComponentInParent<T>(includeInactive);
}

} // namespace engine
