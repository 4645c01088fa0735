/*
 * Places objects in a tree: each transform stores position, rotation and scale relative to its
 * parent, and world values are worked out by walking up the parents on every call, with nothing
 * cached. World setters turn their argument into the parent's space and store the local result.
 * SetParent keeps the parent link and the parent's child list in step and then tells the world.
 * Euler angles are degrees, converted to and from the stored quaternion.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

// Brings an angle into 0 up to but not including 360: -90 gives 270. A tiny negative angle plus
// 360 can round to exactly 360, which the last test turns into 0.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
} // namespace

glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::quat qx = glm::angleAxis(degrees.x * kDegToRad, glm::vec3(1, 0, 0));
    glm::quat qy = glm::angleAxis(degrees.y * kDegToRad, glm::vec3(0, 1, 0));
    glm::quat qz = glm::angleAxis(degrees.z * kDegToRad, glm::vec3(0, 0, 1));
    // The rightmost factor acts first: a vector is turned about z, then x, then y. QuatToEuler
    // relies on this same order.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // R = Ry * Rx * Rz; glm matrices are column-major, m[col][row].
    glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    auto at = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the element slightly past 1, where asin would give NaN.
    float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // Below this limit, a pitch of about 89.2 degrees, cos x is clear of zero and cancels out in
    // both atan2 calls.
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Looking straight up or down: roll and yaw turn about the same axis; put it all in yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

// Angles read back may differ from those set while meaning the same rotation: (100, 0, 0) comes
// back as about (80, 180, 180).
glm::vec3 Transform::localEulerAngles() const { return QuatToEuler(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = EulerToQuat(degrees); }

glm::mat4 Transform::localToWorldMatrix() const {
    // A point is scaled first, then rotated, then moved.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1.0f), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
glm::quat Transform::rotation() const {
    return parent_ ? glm::normalize(parent_->rotation() * localRotation_) : localRotation_;
}
// Multiplies axis by axis and ignores rotations, so it is only approximate when a child is turned
// under an unevenly scaled parent.
glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

void Transform::SetPosition(const glm::vec3& world) {
    // Goes through the inverse of the parent's matrix, so no scale above this object may be zero
    // on an axis.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}
void Transform::SetRotation(const glm::quat& world) {
    // World rotation is parent * local, so the local one is inverse(parent) * world.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : glm::normalize(world);
}
glm::vec3 Transform::eulerAngles() const { return QuatToEuler(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
void Transform::SetPositionAndRotation(const glm::vec3& p, const glm::quat& q) {
    SetPosition(p);
    SetRotation(q);
}

glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
// Only the rotation is applied, so the length is kept whatever the scale; TransformPoint applies
// scale and position too.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }
glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(rotation()) * world;
}

void Transform::Translate(const glm::vec3& delta, bool worldSpace) {
    // A local delta is turned by the object's own rotation but not scaled, so its length is in
    // world units.
    SetPosition(position() + (worldSpace ? delta : TransformDirection(delta)));
}
void Transform::Rotate(const glm::vec3& eulerDegrees, bool worldSpace) {
    glm::quat q = EulerToQuat(eulerDegrees);
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        localRotation_ = glm::normalize(localRotation_ * q);
}

void Transform::LookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    glm::vec3 dir = target - position();
    float len = glm::length(dir);
    // A target at practically the same place gives no direction, so the rotation is left as it is.
    if (len <= 1e-6f) return;
    dir /= len;
    glm::vec3 upv = worldUp;
    if (glm::length(glm::cross(dir, upv)) <= 1e-6f) {
        // Looking along the up axis: any up at right angles will do; keep the current one if it fits.
        upv = up();
        // An unrotated object looking straight up, for instance, has its own up along the view as
        // well, so z is taken.
        if (glm::length(glm::cross(dir, upv)) <= 1e-6f) upv = glm::vec3(0, 0, 1);
    }
    SetRotation(glm::quatLookAtLH(dir, upv));
}
void Transform::LookAt(const Transform& target, const glm::vec3& worldUp) { LookAt(target.position(), worldUp); }

// A transform counts as a child of itself, which also lets SetParent refuse to make an object its
// own parent.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Nothing changes here: the place among the siblings stays and the world is not told.
    if (parent == parent_) return true;
    if (parent && parent->IsChildOf(*this)) {
        LogWarning("SetParent: an object cannot become a child of its own descendant");
        return false;
    }
    if (parent && &parent->gameObject().world() != &owner_->world()) {
        LogWarning("SetParent: the parent belongs to another world");
        return false;
    }
    glm::vec3 wp{}, ws{};
    glm::quat wr{};
    // Read before the link changes, because these values are worked out through the old parent.
    if (worldPositionStays) {
        wp = position();
        wr = rotation();
        ws = lossyScale();
    }
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1.0f);
        // Undoes the new parent's scale: a world scale of 3 under a parent of 2 becomes 1.5. A
        // zero parent scale cannot be divided out, so the world value is stored as it is.
        for (int i = 0; i < 3; ++i) localScale_[i] = ps[i] != 0.0f ? ws[i] / ps[i] : ws[i];
    }
    // Called last, when the parent link, the child lists and the local values already agree.
    owner_->world().OnParentChanged(*owner_);
    return true;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // The index counts places in the list without this object: among three siblings two remain, so
    // 5 becomes 2, the last place.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// Follows a path such as "a/b" one level of direct children at a time. The first live child with
// the name is taken and there is no going back: if that "a" has no "b", a second "a" is not tried.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        std::size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* c : at->children_) {
            if (c->owner_->name() == part && !c->owner_->destroyed()) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        at = next;
    }
    // Still at the start means the path was empty, which finds nothing.
    return at == this ? nullptr : const_cast<Transform*>(at);
}

} // namespace engine
