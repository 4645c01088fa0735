#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Where a game object is: local position, rotation and scale relative to its
// parent, and its place in the object tree.
//
// Axes as the scenes are laid out: +X right, +Y up, +Z forward. Euler angles are
// in degrees and apply about Z, then X, then Y (the usual yaw-pitch-roll of a
// scene editor); reading them back gives each angle in [0, 360).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local values (relative to the parent; world values for a root object).
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    void SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // World values.
    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void SetPositionAndRotation(const glm::vec3& position, const glm::quat& rotation);

    // Unit axes of the object in world space.
    glm::vec3 forward() const;
    glm::vec3 up() const;
    glm::vec3 right() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    void Translate(const glm::vec3& delta, bool worldSpace = false);
    void Rotate(const glm::vec3& eulerDegrees, bool worldSpace = false);
    // Turns the object so forward points at the target and up is as close to worldUp as it can be.
    void LookAt(const glm::vec3& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});
    void LookAt(const Transform& target, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    // Hierarchy. SetParent refuses (and returns false) a parent inside this object's own subtree
    // or from another world. With worldPositionStays the object keeps its world position,
    // rotation and scale; otherwise its local values are kept.
    Transform* parent() const { return parent_; }
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const; // true for itself too
    // A descendant by name or by a path of names joined by '/', inactive objects included.
    Transform* Find(std::string_view path) const;

private:
    friend class World;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
};

// Euler angles in degrees (Z, then X, then Y) to a rotation and back.
glm::quat EulerToQuat(const glm::vec3& degrees);
// The inverse: the degrees layouts and the inspector show.
glm::vec3 QuatToEuler(const glm::quat& rotation);

} // namespace engine
