/*
 * Steps a world of boxes and balls and answers queries about it. A step refreshes the cached world
 * shapes, moves the bodies, refreshes again, finds touching pairs, solves their contacts and turns
 * the pairs into enter, stay and exit events by comparing them with the pairs of the step before.
 * The order matters: the solver and the events work on what the earlier stages left in the shared
 * contact and pair lists. A collider without a body is fixed scenery. Bodies and colliders are
 * owned here and handed out as raw pointers, valid until destroyed. Queries walk the colliders
 * directly and need no step first.
 */
#include "engine/physics/PhysicsWorld.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
constexpr float kSlop = 0.005f; // overlap left alone so resting contacts stay in touch
constexpr float kCorrection = 0.8f; // share of deeper overlap removed per step
// Has to stay below kContactMargin: a body stopped 0.01 short of a surface then still lies within
// the 0.02 in which an existing touch is kept alive.
constexpr float kSkin = 0.01f; // gap kept when a fast body is stopped at a surface
constexpr float kContactMargin = 0.02f; // touching solids stay in touch within this gap
constexpr float kBounceThreshold = 1.0f; // slower approaches do not bounce (no endless jitter at rest)

// For a box this is the smallest half extent, so a sweep treats it as the ball that fits inside:
// half sizes 2, 0.5 and 1 give 0.5.
float BoundingRadius(const WorldShape& w) {
    if (w.isBox) return std::min({w.half.x, w.half.y, w.half.z});
    return w.radius;
}

// Multiplying a vector by this clears the frozen axes and leaves the others unchanged.
glm::vec3 FrozenMask(uint32_t constraints) {
    return {constraints & PhysicsBody::FreezePositionX ? 0.0f : 1.0f,
            constraints & PhysicsBody::FreezePositionY ? 0.0f : 1.0f,
            constraints & PhysicsBody::FreezePositionZ ? 0.0f : 1.0f};
}
} // namespace

// All bits set: every layer meets every other until SetLayerCollision clears a pair.
PhysicsWorld::PhysicsWorld() { layerMatrix_.fill(0xFFFFFFFFu); }
PhysicsWorld::~PhysicsWorld() = default;

// The smaller id goes in the high half, so the order of the arguments does not matter: ids 3 and 7
// give (3 << 32) | 7 either way. Event matching and the ignore list both rely on this.
uint64_t PhysicsWorld::PairKey(const PhysicsCollider* a, const PhysicsCollider* b) {
    const uint64_t x = a->Id();
    const uint64_t y = b->Id();
    return x < y ? (x << 32) | y : (y << 32) | x;
}

// Bodies and colliders draw ids from the same counter, so collider ids still grow with creation
// but can have gaps. The pointer stays good when bodies_ grows, because the vector holds owning
// pointers and not the bodies themselves.
PhysicsBody* PhysicsWorld::CreateBody() {
    auto b = std::make_unique<PhysicsBody>();
    b->id_ = nextId_++;
    bodies_.push_back(std::move(b));
    return bodies_.back().get();
}

// A null body makes fixed scenery. The new collider joins order_ only at the next RefreshShapes,
// which the dirty flag makes rebuild the list.
PhysicsCollider* PhysicsWorld::CreateCollider(const PhysicsShape& shape, PhysicsBody* body) {
    auto c = std::make_unique<PhysicsCollider>();
    c->id_ = nextId_++;
    c->shape = shape;
    colliders_.push_back(std::move(c));
    PhysicsCollider* raw = colliders_.back().get();
    AttachCollider(raw, body);
    orderDirty_ = true;
    return raw;
}

// Keeps both sides of the link equal: the collider's body_ and that body's colliders_ list. A null
// body detaches. The pose is left as it is, and running contacts are not ended.
void PhysicsWorld::AttachCollider(PhysicsCollider* collider, PhysicsBody* body) {
    if (!collider || collider->body_ == body) return;
    if (collider->body_) std::erase(collider->body_->colliders_, collider);
    collider->body_ = body;
    if (body) body->colliders_.push_back(collider);
}

// Forgets the touches of one collider, so that the next Report cannot emit an exit that names it.
// The exits are handed over through `ended` instead; with null they are dropped silently. They
// carry no impulse or relative velocity.
void PhysicsWorld::EndContactsOf(const PhysicsCollider* c, std::vector<PhysicsEvent>* ended) {
    auto drop = [&](std::vector<PairRecord>& list, PhysicsEvent::Type type) {
        for (const PairRecord& p : list) {
            if ((p.a == c || p.b == c) && ended) {
                PhysicsEvent e;
                e.type = type;
                e.a = p.a;
                e.b = p.b;
                e.point = p.point;
                e.normal = p.normal;
                ended->push_back(e);
            }
        }
        // erase_if keeps the rest in key order, which the binary search in Consider and the merge
        // in Report depend on.
        std::erase_if(list, [&](const PairRecord& p) { return p.a == c || p.b == c; });
    };
    drop(triggersBefore_, PhysicsEvent::Type::TriggerExit);
    drop(collisionsBefore_, PhysicsEvent::Type::CollisionExit);
    // Events of the last step that name it must not be read after it is gone.
    std::erase_if(events_, [&](const PhysicsEvent& e) { return e.a == c || e.b == c; });
}

// The order matters: contacts and links are taken down while the collider still exists, and the
// last line frees it. order_ only loses an entry and stays sorted, so it needs no rebuild.
void PhysicsWorld::DestroyCollider(PhysicsCollider* collider, std::vector<PhysicsEvent>* ended) {
    if (!collider) return;
    EndContactsOf(collider, ended);
    AttachCollider(collider, nullptr);
    // Either half of a key may hold the id, as PairKey sorts the two.
    std::erase_if(ignored_, [&](uint64_t key) {
        return static_cast<uint32_t>(key >> 32) == collider->Id() || static_cast<uint32_t>(key) == collider->Id();
    });
    std::erase(order_, collider);
    std::erase_if(colliders_, [&](const auto& c) { return c.get() == collider; });
}

// The body's colliders outlive it and become fixed scenery.
void PhysicsWorld::DestroyBody(PhysicsBody* body) {
    if (!body) return;
    // Loops over a copy, because AttachCollider erases from the very list being walked.
    for (PhysicsCollider* c : std::vector<PhysicsCollider*>(body->colliders_)) AttachCollider(c, nullptr);
    std::erase_if(bodies_, [&](const auto& b) { return b.get() == body; });
}

// Switching off ends the touches at once, not at the next step; switching on yields its enter
// events from the next step that finds a touch. Setting the state it already has does nothing.
void PhysicsWorld::SetColliderEnabled(PhysicsCollider* collider, bool enabled, std::vector<PhysicsEvent>* ended) {
    if (!collider || collider->enabled == enabled) return;
    collider->enabled = enabled;
    if (!enabled) EndContactsOf(collider, ended);
    orderDirty_ = true;
}

void PhysicsWorld::IgnoreCollision(const PhysicsCollider* a, const PhysicsCollider* b, bool ignore) {
    if (!a || !b || a == b) return;
    if (ignore)
        ignored_.insert(PairKey(a, b));
    else
        ignored_.erase(PairKey(a, b));
}

bool PhysicsWorld::IsIgnored(const PhysicsCollider* a, const PhysicsCollider* b) const {
    return !ignored_.empty() && ignored_.count(PairKey(a, b)) != 0;
}

// Sets both halves of the matrix, so that LayersCollide gives the same answer whichever layer
// comes first. Layers outside 0 to 31 are ignored, as the shift has only 32 bits to address.
void PhysicsWorld::SetLayerCollision(int layerA, int layerB, bool collide) {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return;
    const uint32_t bitA = 1u << layerA, bitB = 1u << layerB;
    if (collide) {
        layerMatrix_[static_cast<size_t>(layerA)] |= bitB;
        layerMatrix_[static_cast<size_t>(layerB)] |= bitA;
    } else {
        layerMatrix_[static_cast<size_t>(layerA)] &= ~bitB;
        layerMatrix_[static_cast<size_t>(layerB)] &= ~bitA;
    }
}

// A layer outside 0 to 31 has no row in the matrix and collides with everything.
bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    if (layerA < 0 || layerA > 31 || layerB < 0 || layerB > 31) return true;
    return (layerMatrix_[static_cast<size_t>(layerA)] >> layerB) & 1u;
}

// Two colliders without a body pass the first test, since null is not a shared body; Consider and
// FindPairs are what keep scenery from meeting scenery.
bool PhysicsWorld::CanMeet(const PhysicsCollider* a, const PhysicsCollider* b) const {
    if (a->body_ && a->body_ == b->body_) return false; // parts of one body
    if (!LayersCollide(a->layer, b->layer)) return false;
    return !IsIgnored(a, b);
}

// Shifts the body and its colliders' poses together so that they cannot drift apart. cached_ is
// not touched and stays behind until the next RefreshShapes. Frozen axes bind only bodies that are
// not kinematic.
void PhysicsWorld::MoveBody(PhysicsBody& body, glm::vec3 delta) {
    if (!body.isKinematic) delta *= FrozenMask(body.constraints);
    body.position += delta;
    for (PhysicsCollider* c : body.colliders_) c->pose_.position += delta;
}

// Shortens `motion` so that a fast body stops at the first solid its collider would cross, and
// leaves a contact for Solve. The velocity stays as it was, since Solve needs the approach speed
// to work out the bounce. Other colliders are taken at their cached_ place from before Integrate.
void PhysicsWorld::SweepContinuous(PhysicsBody& body, glm::vec3& motion) {
    const float len = glm::length(motion);
    if (len <= 1e-6f) return;
    const glm::vec3 dir = motion / len;
    for (PhysicsCollider* mine : body.colliders_) {
        if (!mine->enabled) continue;
        const WorldShape me = mine->World();
        const float r = BoundingRadius(me);
        // With a radius of 0.5, a step shorter than 0.25 is left to FindPairs, as the ball still
        // overlaps whatever it runs into.
        if (len < r * 0.5f) continue; // slow enough for the discrete test
        const glm::vec3 from = me.center;
        const glm::vec3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
        float best = len;
        PhysicsCollider* hitCollider = nullptr;
        glm::vec3 hitNormal(0.0f);
        for (PhysicsCollider* other : order_) {
            if (other->body_ == &body || !CanMeet(mine, other)) continue;
            const WorldShape& w = other->cached_;
            if (!w.RayHitsBounds(from, inv, len, r)) continue;
            if (other->isTrigger || mine->isTrigger) {
                // A trigger does not stop the body. The crossing is noted because a thin zone may
                // lie wholly between the start and end positions, where the overlap test would
                // miss it.
                if (w.Ray(from, dir, len, r)) sweptTriggers_.push_back({mine, other});
                continue;
            }
            // Passing `best` as the reach shortens the ray with each nearer hit, so later
            // colliders only count if they are closer.
            if (auto h = w.Ray(from, dir, best, r)) {
                if (h->distance < best) {
                    best = h->distance;
                    hitCollider = other;
                    hitNormal = h->normal;
                }
            }
        }
        if (hitCollider) {
            // Stop at the surface and let the solver bounce it off this step.
            motion = dir * std::max(0.0f, best - kSkin);
            Contact c{};
            c.a = mine;
            c.b = hitCollider;
            c.ba = &body;
            c.bb = hitCollider->body_;
            // The hit normal points back at the moving body, while a contact's normal runs from a
            // to b, hence the sign.
            c.normal = -hitNormal;
            c.point = from + dir * best - hitNormal * r;
            // Zero depth lets Solve change the velocity but skips its overlap push, as the body
            // stops short of the surface.
            c.depth = 0.0f;
            contacts_.push_back(c);
            return;
        }
    }
}

// Moves every body by one step: inactive ones only drop their inputs, kinematic ones go to their
// target, dynamic ones follow their velocity. Pushes collected since the last step are used once
// and cleared. dt must be above zero, which Step ensures.
void PhysicsWorld::Integrate(float dt) {
    for (auto& up : bodies_) {
        PhysicsBody& b = *up;
        if (!b.active || b.isKinematic) {
            // Cleared even though unused, so that pushes gathered meanwhile do not all act at once
            // when the body becomes active or dynamic.
            b.torque_ = b.angularAccel_ = b.angularImpulse_ = b.angularDeltaV_ = glm::vec3(0.0f);
        }
        if (!b.active) {
            b.force_ = b.acceleration_ = b.deltaV_ = glm::vec3(0.0f);
            b.hasTarget_ = b.hasTargetRotation_ = false;
            continue;
        }
        if (b.isKinematic) {
            glm::vec3 target = b.hasTarget_ ? b.targetPosition_ : b.position;
            // Derived from the move so that Solve sees how fast the body pushes or carries others:
            // 0.1 units in a step of 0.02 s is a speed of 5. Without a target it is zero.
            b.velocity = (target - b.position) / dt;
            b.force_ = b.acceleration_ = b.deltaV_ = glm::vec3(0.0f);
            if (b.hasTargetRotation_) {
                // The turn from the present rotation to the target, applied to each collider
                // around the body's position. It has to come before MoveBody, as the offsets are
                // measured from the old position.
                const glm::quat d = b.targetRotation_ * glm::inverse(b.rotation);
                for (PhysicsCollider* c : b.colliders_) {
                    c->pose_.position = b.position + d * (c->pose_.position - b.position);
                    c->pose_.rotation = glm::normalize(d * c->pose_.rotation);
                }
                b.rotation = glm::normalize(b.targetRotation_);
            }
            b.hasTarget_ = b.hasTargetRotation_ = false;
            MoveBody(b, target - b.position);
            continue;
        }
        const float inv = b.InverseMass();
        // deltaV_ counts in full, while force and acceleration act over dt; only the force is
        // scaled by the inverse mass.
        b.velocity += b.deltaV_ + (b.force_ * inv + b.acceleration_) * dt;
        if (b.useGravity) b.velocity += gravity * dt;
        // This form of drag cannot turn the velocity round, however large the drag: 1 at a dt of
        // 0.02 gives a factor of about 0.98, and 1000 still gives about 0.05.
        if (b.drag > 0.0f) b.velocity *= 1.0f / (1.0f + b.drag * dt);
        b.force_ = b.acceleration_ = b.deltaV_ = glm::vec3(0.0f);
        // Clears frozen axes in the velocity itself, not just in the motion, so that gravity does
        // not build up unseen along them.
        b.velocity *= FrozenMask(b.constraints);
        // Game code may place a dynamic body directly; that is a jump, not a move.
        if (b.hasTarget_) {
            // The jump is not swept and adds no velocity, and MoveBody still holds frozen axes in
            // place. The normal motion of the step then starts from the new position.
            MoveBody(b, b.targetPosition_ - b.position);
            b.hasTarget_ = false;
        }
        glm::vec3 motion = b.velocity * dt;
        if (b.detection == PhysicsBody::Detection::Continuous) SweepContinuous(b, motion);
        MoveBody(b, motion);
        // Turning pushes, for a ball as big as the body's largest collider.
        float size = 0.1f;
        for (const PhysicsCollider* c : b.colliders_) {
            const WorldShape& ws = c->cached_;
            // Half the diagonal of the bounds. The starting value of 0.1 keeps the inertia above
            // zero for a body without colliders.
            size = std::max(size, 0.5f * glm::length(ws.boundsMax - ws.boundsMin));
        }
        // A solid ball's inertia is 0.4 * mass * radius squared. A unit cube has a half diagonal
        // of about 0.866, so its inertia is about 0.3 times its mass.
        const float invInertia = inv / (0.4f * size * size);
        b.angularVelocity +=
            b.angularDeltaV_ + b.angularImpulse_ * invInertia + (b.torque_ * invInertia + b.angularAccel_) * dt;
        b.torque_ = b.angularAccel_ = b.angularImpulse_ = b.angularDeltaV_ = glm::vec3(0.0f);
        // Spin, unless frozen about an axis.
        glm::vec3 w = b.angularVelocity;
        if (b.constraints & PhysicsBody::FreezeRotationX) w.x = 0.0f;
        if (b.constraints & PhysicsBody::FreezeRotationY) w.y = 0.0f;
        if (b.constraints & PhysicsBody::FreezeRotationZ) w.z = 0.0f;
        // The damped spin is stored for the next step, while the turn below still uses the
        // undamped one.
        b.angularVelocity = w * (1.0f / (1.0f + b.angularDrag * dt));
        const float angle = glm::length(w) * dt;
        // Without this check a body at rest would normalize a zero vector and fill its rotation
        // with NaN.
        if (angle > 1e-7f) {
            const glm::quat d = glm::angleAxis(angle, glm::normalize(w));
            b.rotation = glm::normalize(d * b.rotation);
            for (PhysicsCollider* c : b.colliders_) {
                c->pose_.position = b.position + d * (c->pose_.position - b.position);
                c->pose_.rotation = glm::normalize(d * c->pose_.rotation);
            }
        }
    }
}

// Afterwards order_ holds the enabled colliders by the low x of their bounds, with cached_ up to
// date. Step calls it before Integrate, whose sweeps read the cache, and again after it, for
// FindPairs.
void PhysicsWorld::RefreshShapes() {
    const auto byLowX = [](const PhysicsCollider* a, const PhysicsCollider* b) {
        const auto key = [](const PhysicsCollider* c) {
            const float x = c->cached_.boundsMin.x;
            return x == x ? x : -std::numeric_limits<float>::infinity(); // a NaN must not break the sort
        };
        return key(a) < key(b);
    };
    if (orderDirty_) {
        order_.clear();
        for (auto& c : colliders_) {
            if (c->enabled) order_.push_back(c.get());
        }
        orderDirty_ = false;
        for (PhysicsCollider* c : order_) c->RefreshCached();
        // Ties in creation order (ids grow with it), as a step-by-step sort would leave them; std::sort
        // with the id as the tie-break needs no buffer, where a stable sort allocates one each time.
        std::sort(order_.begin(), order_.end(), [&](const PhysicsCollider* a, const PhysicsCollider* b) {
            if (byLowX(a, b)) return true;
            if (byLowX(b, a)) return false;
            return a->Id() < b->Id();
        });
        return;
    }
    for (PhysicsCollider* c : order_) c->RefreshCached();
    // Nearly sorted from the last step: insertion sort is linear then.
    for (size_t i = 1; i < order_.size(); ++i) {
        PhysicsCollider* c = order_[i];
        const float key = c->cached_.boundsMin.x;
        size_t j = i;
        // The strict comparison leaves equal keys in the order they had.
        while (j > 0 && order_[j - 1]->cached_.boundsMin.x > key) {
            order_[j] = order_[j - 1];
            --j;
        }
        order_[j] = c;
    }
}

// Decides whether a candidate pair touches, and files it as a trigger record, a contact to solve
// or a touch merely kept alive. The cheap rules come before the shape test.
void PhysicsWorld::Consider(PhysicsCollider* a, PhysicsCollider* b) {
    const bool trigger = a->isTrigger || b->isTrigger;
    if (trigger) {
        // A trigger needs a body on either side, and a kinematic one will do. Solids need a
        // dynamic one, as otherwise nothing could give way; two kinematic bodies therefore get no
        // collision events.
        if (!a->body_ && !b->body_) return;
    } else {
        const bool dynA = a->body_ && a->body_->IsDynamic();
        const bool dynB = b->body_ && b->body_->IsDynamic();
        if (!dynA && !dynB) return;
    }
    if (!CanMeet(a, b)) return;
    if (trigger) {
        auto touch = ShapesTouch(a->cached_, b->cached_);
        if (touch)
            triggersNow_.push_back(
                {PairKey(a, b), a, b, touch->point, touch->normal, glm::vec3(0.0f), glm::vec3(0.0f)});
        return;
    }
    // Solids that touched last step still count as touching within a small margin, so a body resting on
    // (or stopped just short of) a surface does not leave and arrive again every other step.
    WorldShape grown = a->cached_;
    if (grown.isBox)
        grown.half += glm::vec3(kContactMargin);
    else
        grown.radius += kContactMargin;
    grown.boundsMin -= glm::vec3(kContactMargin);
    grown.boundsMax += glm::vec3(kContactMargin);
    auto touch = ShapesTouch(grown, b->cached_);
    if (!touch) return;
    // Takes the growth off again, so depth is the true overlap. A gap of 0.01 shows as a depth of
    // 0.01 on the grown shape and becomes -0.01 here.
    touch->depth -= kContactMargin;
    if (touch->depth <= 0.0f) {
        const uint64_t key = PairKey(a, b);
        // The search needs collisionsBefore_ sorted by key, as Report leaves it.
        const auto it = std::lower_bound(collisionsBefore_.begin(), collisionsBefore_.end(), key,
                                         [](const PairRecord& p, uint64_t k) { return p.key < k; });
        if (it != collisionsBefore_.end() && it->key == key) {
            // Within the margin a touch can go on but not begin. It skips the solver, so its stay
            // event has no impulse or relative velocity.
            collisionsNow_.push_back({key, a, b, touch->point, touch->normal, glm::vec3(0.0f), glm::vec3(0.0f)});
        }
        return;
    }
    Contact c{};
    c.a = a;
    c.b = b;
    c.ba = a->body_;
    c.bb = b->body_;
    c.normal = touch->normal;
    c.point = touch->point;
    c.depth = touch->depth;
    contacts_.push_back(c);
}

namespace {

// The broad phase's grid: square cells over x-z. Colliders larger than kMaxCellsPerCollider
// cells (the ground, long walls) are tested against everyone instead.
constexpr float kBroadCell = 4.0f;
// 64 cells are, for example, 8 by 8, or 32 by 32 units.
constexpr int64_t kMaxCellsPerCollider = 64;
// An entry of the grid packed for a plain integer sort: cell x (21 bits), cell z (21 bits), a bit
// set for fixed scenery (so bodies come first in their cell) and the collider's index (21 bits).
constexpr int kCellBits = 21;
// 1048575, the furthest cell from zero on either side. With the offset in CellEntry, coordinates
// run from 1 to 2097151 and just fit 21 bits.
constexpr int32_t kCellRange = (1 << (kCellBits - 1)) - 1;
constexpr uint64_t kIndexMask = (uint64_t(1) << 21) - 1;

// A cell coordinate that stays representable for any bound, even a non-finite one.
int32_t BroadCell(float v) {
    // Rounds down, so that cells are equally wide on both sides of zero: -0.5 falls in cell -1 and
    // 9 in cell 2. The range is checked while still a float, because converting a value that does
    // not fit an int is undefined.
    const float cells = v / kBroadCell;
    if (!(cells > -float(kCellRange))) return -kCellRange; // also NaN
    if (!(cells < float(kCellRange))) return kCellRange;
    return static_cast<int32_t>(std::floor(cells));
}

// The offset makes negative coordinates positive, so that plain integer order groups equal cells:
// x = -1 is stored as 1048575. CellX and CellZ take the same offset off again.
uint64_t CellEntry(int32_t x, int32_t z, bool fixed, uint32_t index) {
    return (uint64_t(uint32_t(x + kCellRange + 1)) << 43) | (uint64_t(uint32_t(z + kCellRange + 1)) << 22) |
           (uint64_t(fixed) << 21) | (index & kIndexMask);
}
uint64_t CellOf(uint64_t entry) { return entry >> 22; }
bool IsFixed(uint64_t entry) { return (entry >> 21) & 1u; }
uint32_t IndexOf(uint64_t entry) { return uint32_t(entry & kIndexMask); }
int32_t CellX(uint64_t entry) { return int32_t(entry >> 43) - kCellRange - 1; }
int32_t CellZ(uint64_t entry) { return int32_t((entry >> 22) & ((uint64_t(1) << kCellBits) - 1)) - kCellRange - 1; }

} // namespace

void PhysicsWorld::FindPairs() {
    // Every pair whose bounds (grown by the contact margin) overlap and of which at least one side
    // is on a body, handed to Consider in the order of `order_` as a plain sweep would find them.
    constexpr float m = kContactMargin;
    const size_t n = order_.size();
    spans_.resize(n);
    cellEntries_.clear();
    large_.clear();
    candidates_.clear();
    for (size_t i = 0; i < n; ++i) {
        const WorldShape& w = order_[i]->cached_;
        // Growing only the high ends by the margin is enough: two such spans overlap exactly when
        // the gap between the bounds is no larger than the margin, so every such pair shares a
        // cell.
        const CellSpan s{BroadCell(w.boundsMin.x), BroadCell(w.boundsMax.x + m), BroadCell(w.boundsMin.z),
                         BroadCell(w.boundsMax.z + m)};
        spans_[i] = s;
        // Needs 64 bits: a collider over the whole range covers about 2 million cells each way,
        // and the product overflows 32.
        const int64_t cells = (int64_t(s.x1) - s.x0 + 1) * (int64_t(s.z1) - s.z0 + 1);
        // An index too big for its 21 bits also goes to the large list, which stores it in full.
        if (cells > kMaxCellsPerCollider || i > kIndexMask) {
            large_.push_back(static_cast<uint32_t>(i));
            continue;
        }
        const bool fixed = !order_[i]->body_;
        for (int32_t x = s.x0; x <= s.x1; ++x)
            for (int32_t z = s.z0; z <= s.z1; ++z) cellEntries_.push_back(CellEntry(x, z, fixed, uint32_t(i)));
    }
    // Within a cell, bodies first: fixed scenery never meets fixed scenery, so a heap of it in
    // one place costs nothing but its entries.
    std::sort(cellEntries_.begin(), cellEntries_.end());
    auto add = [&](uint32_t a, uint32_t b) {
        // The lower index goes in the high half, so that sorting the candidates restores the order
        // of order_.
        candidates_.push_back(a < b ? (uint64_t(a) << 32) | b : (uint64_t(b) << 32) | a);
    };
    for (size_t first = 0; first < cellEntries_.size();) {
        const uint64_t cell = CellOf(cellEntries_[first]);
        size_t end = first + 1;
        while (end < cellEntries_.size() && CellOf(cellEntries_[end]) == cell) ++end;
        const int32_t cx = CellX(cellEntries_[first]);
        const int32_t cz = CellZ(cellEntries_[first]);
        // Stops at the first fixed entry, as only fixed ones follow it. The inner loop does run
        // over them, which gives body against body and body against scenery.
        for (size_t i = first; i < end && !IsFixed(cellEntries_[i]); ++i) {
            const uint32_t a = IndexOf(cellEntries_[i]);
            for (size_t j = i + 1; j < end; ++j) {
                const uint32_t b = IndexOf(cellEntries_[j]);
                // A pair sharing several cells is taken in the one at the low corner of their overlap.
                if (std::max(spans_[a].x0, spans_[b].x0) != cx || std::max(spans_[a].z0, spans_[b].z0) != cz) continue;
                add(a, b);
            }
        }
        first = end;
    }
    // Large colliders have no grid entries, so this loop is the only place their pairs come from.
    for (size_t k = 0; k < large_.size(); ++k) {
        const uint32_t a = large_[k];
        for (uint32_t b = 0; b < n; ++b) {
            if (b == a || (!order_[a]->body_ && !order_[b]->body_)) continue;
            // The binary search works because large_ was filled with rising indices.
            if (b < a && std::binary_search(large_.begin(), large_.end(), b)) continue; // each pair of large ones once
            add(a, b);
        }
    }
    // Makes the order of contacts, and with it the solver's result, independent of how the grid
    // was walked.
    std::sort(candidates_.begin(), candidates_.end());
    for (const uint64_t pair : candidates_) {
        PhysicsCollider* a = order_[pair >> 32];
        PhysicsCollider* b = order_[pair & 0xFFFFFFFFu];
        const WorldShape& wa = a->cached_;
        const WorldShape& wb = b->cached_;
        // Sharing a cell only means being near, and the grid ignores height, so the real bounds
        // are compared before the costlier shape test.
        if (wb.boundsMin.x > wa.boundsMax.x + m || wa.boundsMin.x > wb.boundsMax.x + m) continue;
        if (wb.boundsMin.y > wa.boundsMax.y + m || wa.boundsMin.y > wb.boundsMax.y + m) continue;
        if (wb.boundsMin.z > wa.boundsMax.z + m || wa.boundsMin.z > wb.boundsMax.z + m) continue;
        Consider(a, b);
    }
    // Zones crossed within the step are added without an overlap test, since the body may already
    // be beyond them. One that is also found touching appears twice here, and Report merges the
    // two.
    for (const auto& [mine, other] : sweptTriggers_) {
        triggersNow_.push_back({PairKey(mine, other), mine, other, other->cached_.center, glm::vec3(0, 1, 0),
                                glm::vec3(0.0f), glm::vec3(0.0f)});
    }
}

// Corrects velocities contact by contact over several rounds, then pushes overlapping bodies apart
// and records the results for Report. Each correction is written to the bodies at once, so later
// contacts in the same round build on it.
void PhysicsWorld::Solve() {
    auto velocity = [](const PhysicsBody* b) { return b ? b->velocity : glm::vec3(0.0f); };
    for (Contact& c : contacts_) {
        // Measured before anything is corrected, so the event reports the speed of the impact. It
        // also fixes the bounce target once: approaching at 5 with a bounce of 0.4 aims for a
        // parting speed of 2.
        c.relativeVelocity = velocity(c.bb) - velocity(c.ba);
        const float vn = glm::dot(c.relativeVelocity, c.normal);
        // The average of both sides, where scenery counts as zero: a body with 0.8 against a wall
        // bounces with 0.4.
        const float bounce = 0.5f * ((c.ba ? c.ba->bounciness : 0.0f) + (c.bb ? c.bb->bounciness : 0.0f));
        // Approaching along the normal means vn < 0 seen from a (the normal points from a to b, so b - a < 0).
        c.targetNormalSpeed = vn < -kBounceThreshold ? -bounce * vn : 0.0f;
        c.normalImpulse = 0.0f;
        c.impulse = glm::vec3(0.0f);
    }
    for (int it = 0; it < solverIterations; ++it) {
        for (Contact& c : contacts_) {
            const float ia = c.ba ? c.ba->InverseMass() : 0.0f;
            const float ib = c.bb ? c.bb->InverseMass() : 0.0f;
            const float sum = ia + ib;
            if (sum <= 0.0f) continue;
            // Normal: b - a must not close in; accumulated impulse never pulls.
            glm::vec3 rv = velocity(c.bb) - velocity(c.ba);
            const float vn = glm::dot(rv, c.normal);
            // The impulse that takes the normal speed to its target. With vn = -5, a target of 2
            // and a sum of 0.5 it is 14, which changes the speed by 7.
            float j = (c.targetNormalSpeed - vn) / sum;
            // The clamp is on the running total, so a later round may take back an earlier push
            // but no more: with 3 gathered and j = -5, the total becomes 0 and j becomes -3.
            const float acc = std::max(0.0f, c.normalImpulse + j);
            j = acc - c.normalImpulse;
            c.normalImpulse = acc;
            glm::vec3 p = c.normal * j;
            // Friction, limited by the normal push.
            rv = velocity(c.bb) - velocity(c.ba) + p * sum;
            const glm::vec3 vt = rv - c.normal * glm::dot(rv, c.normal);
            const float vtLen = glm::length(vt);
            if (vtLen > 1e-6f && acc > 0.0f) {
                const float mu = 0.5f * ((c.ba ? c.ba->friction : 0.4f) + (c.bb ? c.bb->friction : 0.4f));
                // vtLen / sum is what would stop the sliding fully. Friction never exceeds it, so
                // it cannot drive the bodies backwards.
                const float jt = std::min(vtLen / sum, mu * std::fabs(j));
                p -= vt / vtLen * jt;
            }
            if (c.ba && ia > 0.0f) c.ba->velocity -= p * ia * FrozenMask(c.ba->constraints);
            if (c.bb && ib > 0.0f) c.bb->velocity += p * ib * FrozenMask(c.bb->constraints);
            c.impulse += p;
        }
    }
    // Moves positions only, so the push adds no speed to the bodies. An overlap of 0.055 is
    // reduced by 0.04, shared by inverse mass so that the lighter body moves further.
    for (Contact& c : contacts_) {
        const float ia = c.ba ? c.ba->InverseMass() : 0.0f;
        const float ib = c.bb ? c.bb->InverseMass() : 0.0f;
        const float sum = ia + ib;
        if (sum <= 0.0f || c.depth <= kSlop) continue;
        const glm::vec3 push = c.normal * ((c.depth - kSlop) * kCorrection / sum);
        if (c.ba && ia > 0.0f) MoveBody(*c.ba, -push * ia);
        if (c.bb && ib > 0.0f) MoveBody(*c.bb, push * ib);
    }
    for (const Contact& c : contacts_) {
        collisionsNow_.push_back({PairKey(c.a, c.b), c.a, c.b, c.point, c.normal, c.impulse, c.relativeVelocity});
    }
}

// Compares this step's pairs with the last step's by walking two lists sorted by key. With 2 and 5
// before and 5 and 9 now, it emits exit 2, enter 9, stay 5. `before` must arrive sorted, which the
// swap at the end provides for the next step.
void PhysicsWorld::Report(std::vector<PairRecord>& now, std::vector<PairRecord>& before, bool triggers) {
    auto byKey = [](const PairRecord& x, const PairRecord& y) { return x.key < y.key; };
    std::sort(now.begin(), now.end(), byKey);
    // One record per pair: several contacts of a pair (a swept and a resting one) add up.
    size_t w = 0;
    for (size_t i = 0; i < now.size(); ++i) {
        if (w > 0 && now[w - 1].key == now[i].key) {
            // Only the impulse adds up; point, normal and relative velocity stay those of the
            // record kept.
            now[w - 1].impulse += now[i].impulse;
            continue;
        }
        now[w++] = now[i];
    }
    now.resize(w);
    using T = PhysicsEvent::Type;
    const T enter = triggers ? T::TriggerEnter : T::CollisionEnter;
    const T stay = triggers ? T::TriggerStay : T::CollisionStay;
    const T exit = triggers ? T::TriggerExit : T::CollisionExit;
    auto emit = [&](T type, const PairRecord& p) {
        PhysicsEvent e;
        e.type = type;
        e.a = p.a;
        e.b = p.b;
        e.point = p.point;
        e.normal = p.normal;
        e.impulse = p.impulse;
        e.relativeVelocity = p.relativeVelocity;
        events_.push_back(e);
    };
    // Exits first, so that a body moving from one zone into the next leaves before it arrives.
    size_t i = 0, j = 0;
    while (j < before.size()) {
        if (i < now.size() && now[i].key < before[j].key) {
            ++i;
            continue;
        }
        if (i < now.size() && now[i].key == before[j].key) {
            ++i;
            ++j;
            continue;
        }
        emit(exit, before[j]);
        ++j;
    }
    i = j = 0;
    // Stays are held back until all enters are out. The pointers stay valid because `now` does not
    // change during the walk.
    std::vector<const PairRecord*>& stays = stays_;
    stays.clear();
    while (i < now.size()) {
        if (j < before.size() && before[j].key < now[i].key) {
            ++j;
            continue;
        }
        if (j < before.size() && before[j].key == now[i].key) {
            stays.push_back(&now[i]);
            ++i;
            ++j;
            continue;
        }
        emit(enter, now[i]);
        ++i;
    }
    for (const PairRecord* p : stays) emit(stay, *p);
    // Swapping instead of copying hands the old buffer back for the next step to fill.
    before.swap(now);
    now.clear();
}

// The stages build on each other and cannot be reordered. Triggers are reported before collisions,
// so events_ holds them in that order.
void PhysicsWorld::Step(float dt) {
    events_.clear();
    contacts_.clear();
    sweptTriggers_.clear();
    // Also refuses NaN. The events are already cleared by then, but the touches of the last step
    // are kept, so the next real step continues from them.
    if (!(dt > 0.0f)) return;
    RefreshShapes(); // poses set by game code since the last step
    Integrate(dt);
    RefreshShapes();
    FindPairs();
    Solve();
    Report(triggersNow_, triggersBefore_, true);
    Report(collisionsNow_, collisionsBefore_, false);
}

// Tests every enabled collider and returns the hits nearest first. The direction may have any
// length, as it is normalized, so distances are in world units. A zero direction or distance gives
// an empty result.
std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 uint32_t layerMask, bool hitTriggers) const {
    std::vector<RaycastHit> hits;
    const float len = glm::length(direction);
    if (!(len > 0.0f) || !(maxDistance > 0.0f)) return hits;
    const glm::vec3 dir = direction / len;
    const glm::vec3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
    for (const auto& up : colliders_) {
        const PhysicsCollider* c = up.get();
        if (!c->enabled || (c->isTrigger && !hitTriggers)) continue;
        // A layer outside 0 to 31 has no bit in the mask and is never hit, although LayersCollide
        // lets it collide.
        if (c->layer < 0 || c->layer > 31 || !((layerMask >> c->layer) & 1u)) continue;
        const WorldShape w = c->World();
        if (!w.RayHitsBounds(origin, inv, maxDistance, 0.0f)) continue;
        if (auto h = w.Ray(origin, dir, maxDistance)) {
            hits.push_back({const_cast<PhysicsCollider*>(c), origin + dir * h->distance, h->normal, h->distance});
        }
    }
    std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
        // Equal distances are settled by id, so the same scene gives the same order each time.
        return a.distance != b.distance ? a.distance < b.distance : a.collider->Id() < b.collider->Id();
    });
    return hits;
}

// Gathers and sorts all hits to return the first, so it costs as much as RaycastAll.
std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                uint32_t layerMask, bool hitTriggers) const {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask, hitTriggers);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

// Moves a ball along the ray and returns its first solid hit, never a trigger. `ignoreBody` lets a
// caller leave out its own body.
std::optional<RaycastHit> PhysicsWorld::SphereCast(glm::vec3 origin, float radius, glm::vec3 direction,
                                                   float maxDistance, uint32_t layerMask,
                                                   const PhysicsBody* ignoreBody) const {
    const float len = glm::length(direction);
    if (!(len > 0.0f)) return std::nullopt;
    const glm::vec3 dir = direction / len;
    const glm::vec3 inv(1.0f / dir.x, 1.0f / dir.y, 1.0f / dir.z);
    std::optional<RaycastHit> best;
    for (const auto& up : colliders_) {
        const PhysicsCollider* c = up.get();
        if (!c->enabled || c->isTrigger || (ignoreBody && c->body_ == ignoreBody)) continue;
        if (c->layer < 0 || c->layer > 31 || !((layerMask >> c->layer) & 1u)) continue;
        const WorldShape w = c->World();
        if (!w.RayHitsBounds(origin, inv, maxDistance, radius)) continue;
        if (auto h = w.Ray(origin, dir, maxDistance, radius)) {
            if (!best || h->distance < best->distance) {
                // The distance tells how far the ball's center travelled; going back from there by
                // the radius along the normal gives the point on the surface.
                best = RaycastHit{const_cast<PhysicsCollider*>(c), origin + dir * h->distance - h->normal * radius,
                                  h->normal, h->distance};
            }
        }
    }
    return best;
}

std::vector<PhysicsWorld::Touch> PhysicsWorld::Touching(const WorldShape& probe, const PhysicsCollider* self) const {
    std::vector<Touch> out;
    Touching(probe, self, out);
    return out;
}

// Fills a buffer the caller can reuse between calls. `self` is left out and lends its layer,
// ignore list and body as filters; with null, every enabled solid is tested.
void PhysicsWorld::Touching(const WorldShape& probe, const PhysicsCollider* self, std::vector<Touch>& out) const {
    out.clear();
    for (const auto& up : colliders_) {
        PhysicsCollider* c = up.get();
        if (c == self || !c->enabled || c->isTrigger) continue;
        if (self && (!LayersCollide(self->layer, c->layer) || IsIgnored(self, c))) continue;
        if (self && self->body_ && c->body_ == self->body_) continue;
        if (auto t = ShapesTouch(probe, c->World())) out.push_back({c, *t});
    }
}

// Results come in creation order, not by distance. Triggers count only when asked for.
std::vector<PhysicsCollider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, uint32_t layerMask,
                                                          bool hitTriggers) const {
    std::vector<PhysicsCollider*> out;
    WorldShape probe = WorldShape::From(PhysicsShape::Sphere(radius), PhysicsPose{center});
    for (const auto& up : colliders_) {
        PhysicsCollider* c = up.get();
        if (!c->enabled || (c->isTrigger && !hitTriggers)) continue;
        if (c->layer < 0 || c->layer > 31 || !((layerMask >> c->layer) & 1u)) continue;
        if (ShapesTouch(probe, c->World())) out.push_back(c);
    }
    return out;
}

} // namespace engine
