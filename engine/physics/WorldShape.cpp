/*
 * Places collider shapes in the world and answers contact, nearest-point and ray questions about
 * them. WorldShape::From reduces each shape to a box or to a segment with a radius, plus
 * axis-aligned bounds, and everything else works on those forms. ShapesTouch rejects by bounds
 * first, then picks one of three tests: box against box, segment against segment, or segment
 * against box, the last by choosing one point of the segment and testing a sphere there. Ray
 * handles a box by slabs and a rounded shape as two spheres and a tube. Normals run from the first
 * solid to the second.
 */
#include "engine/physics/WorldShape.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

glm::vec3 Axis(const glm::quat& q, int i) {
    glm::vec3 e(0.0f);
    e[i] = 1.0f;
    return q * e;
}

float MaxAbs(glm::vec3 v) { return std::max({std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}); }

// Closest points between segments p1q1 and p2q2 (the classic clamped solution).
void ClosestSegmentPoints(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2, glm::vec3& c1, glm::vec3& c2) {
    // With squared lengths a and e, the free minimum along the first segment is found, then the
    // matching t on the second. For (0,0,0)-(2,0,0) and (1,1,-1)-(1,1,1), a = e = 4, b = 0, c = -2
    // and f = 2, giving s = 0.5 and t = 0.5, so the points are (1,0,0) and (1,1,0).
    const glm::vec3 d1 = q1 - p1;
    const glm::vec3 d2 = q2 - p2;
    const glm::vec3 r = p1 - p2;
    const float a = glm::dot(d1, d1);
    const float e = glm::dot(d2, d2);
    const float f = glm::dot(d2, r);
    float s = 0.0f, t = 0.0f;
    constexpr float eps = 1e-9f;
    // Spheres arrive as zero-length segments, so each length is checked before it is divided by.
    if (a <= eps && e <= eps) {
        c1 = p1;
        c2 = p2;
        return;
    }
    if (a <= eps) {
        t = std::clamp(f / e, 0.0f, 1.0f);
    } else {
        const float c = glm::dot(d1, r);
        if (e <= eps) {
            s = std::clamp(-c / a, 0.0f, 1.0f);
        } else {
            const float b = glm::dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel segments make denom vanish; any s serves as a start then, and 0 is taken.
            s = denom > eps ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the second point, so s has to be solved again for that end of the
            // segment.
            if (t < 0.0f) {
                t = 0.0f;
                s = std::clamp(-c / a, 0.0f, 1.0f);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = std::clamp((b - c) / a, 0.0f, 1.0f);
            }
        }
    }
    c1 = p1 + d1 * s;
    c2 = p2 + d2 * t;
}

glm::vec3 ClosestOnSegment(glm::vec3 a, glm::vec3 b, glm::vec3 p) {
    const glm::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    // A sphere's two ends coincide, and dividing by len2 would give NaN.
    if (len2 <= 1e-12f) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f);
}

glm::vec3 ClosestOnBox(const WorldShape& box, glm::vec3 p) {
    // In the box's own axes the nearest point is a plain clamp to the half sizes; the result is
    // then turned back to world space.
    const glm::vec3 local = glm::inverse(box.rotation) * (p - box.center);
    const glm::vec3 clamped = glm::clamp(local, -box.half, box.half);
    return box.center + box.rotation * clamped;
}

// Contact of a sphere at c (radius r) against a box; normal from the sphere towards the box.
std::optional<ShapeContact> SphereBox(glm::vec3 c, float r, const WorldShape& box) {
    const glm::quat inv = glm::inverse(box.rotation);
    const glm::vec3 local = inv * (c - box.center);
    const glm::vec3 clamped = glm::clamp(local, -box.half, box.half);
    // Zero when the centre lies inside the box, as the clamp then changes nothing. That leaves no
    // direction to normalise, hence the separate case further down.
    const glm::vec3 diff = clamped - local;
    const float d2 = glm::dot(diff, diff);
    ShapeContact out;
    if (d2 > 1e-12f) {
        if (d2 >= r * r) return std::nullopt;
        const float d = std::sqrt(d2);
        out.normal = box.rotation * (diff / d);
        out.depth = r - d;
        out.point = box.center + box.rotation * clamped;
        return out;
    }
    // Centre inside the box: leave through the nearest face.
    int axis = 0;
    float best = 1e30f;
    float sign = 1.0f;
    // Finds the face with the least distance to travel. With half size 1, local x 0.8 and r 0.5,
    // the +x face is 0.2 away, so the normal is -x and the depth 0.7: moving the sphere 0.7 along
    // +x puts its centre at 1.5, just touching.
    for (int i = 0; i < 3; ++i) {
        const float toPos = box.half[i] - local[i];
        const float toNeg = box.half[i] + local[i];
        if (toPos < best) {
            best = toPos;
            axis = i;
            sign = 1.0f;
        }
        if (toNeg < best) {
            best = toNeg;
            axis = i;
            sign = -1.0f;
        }
    }
    glm::vec3 n(0.0f);
    n[axis] = -sign; // from the sphere into the box is against the face's outward normal
    out.normal = box.rotation * n;
    out.depth = r + best;
    out.point = c;
    return out;
}

// Squared distance from a segment to a box: convex along the segment, so a ternary search finds its minimum.
glm::vec3 SegmentPointNearestBox(glm::vec3 a, glm::vec3 b, const WorldShape& box) {
    if (glm::dot(b - a, b - a) <= 1e-12f) return a;
    float lo = 0.0f, hi = 1.0f;
    auto dist2 = [&](float t) {
        const glm::vec3 p = a + (b - a) * t;
        const glm::vec3 q = ClosestOnBox(box, p);
        return glm::dot(p - q, p - q);
    };
    // Each round drops a third of the range, so 24 rounds leave about 0.00006 of the segment's
    // length. On a tie the lower part is kept, which still holds a minimum.
    for (int i = 0; i < 24; ++i) {
        const float m1 = lo + (hi - lo) / 3.0f;
        const float m2 = hi - (hi - lo) / 3.0f;
        if (dist2(m1) <= dist2(m2))
            hi = m2;
        else
            lo = m1;
    }
    const glm::vec3 p = a + (b - a) * (0.5f * (lo + hi));
    if (dist2(0.5f * (lo + hi)) <= 1e-12f) {
        // The segment passes through the box: use the point of it nearest the box centre for the push.
        return ClosestOnSegment(a, b, box.center);
    }
    return p;
}

// Separating axis test: the boxes are apart if their projections are disjoint on one of 15 axes,
// the three face axes of each box and the nine cross products of their edges. If none separates
// them, the axis of least overlap gives the normal and depth.
std::optional<ShapeContact> BoxBox(const WorldShape& A, const WorldShape& B) {
    glm::vec3 ax[3], bx[3];
    for (int i = 0; i < 3; ++i) {
        ax[i] = Axis(A.rotation, i);
        bx[i] = Axis(B.rotation, i);
    }
    const glm::vec3 t = B.center - A.center;
    float best = 1e30f;
    glm::vec3 bestAxis(0.0f, 1.0f, 0.0f);
    auto test = [&](glm::vec3 L) {
        const float len2 = glm::dot(L, L);
        if (len2 < 1e-8f) return true; // parallel edges: covered by the face axes
        // Cross products are not unit length; without this the overlaps could not be compared or
        // used as a depth.
        L /= std::sqrt(len2);
        float ra = 0.0f, rb = 0.0f;
        for (int i = 0; i < 3; ++i) {
            ra += A.half[i] * std::fabs(glm::dot(ax[i], L));
            rb += B.half[i] * std::fabs(glm::dot(bx[i], L));
        }
        const float dist = glm::dot(t, L);
        // Two boxes of half size 0.5 with centres 0.8 apart along x give 0.5 + 0.5 - 0.8 = 0.2.
        // Exactly touching counts as apart.
        const float overlap = ra + rb - std::fabs(dist);
        if (overlap <= 0.0f) return false;
        // The strict comparison lets the earlier axis win a tie, so a face axis is preferred to an
        // equal edge axis. The sign is chosen so that the normal points from A to B.
        if (overlap < best) {
            best = overlap;
            bestAxis = dist < 0.0f ? -L : L;
        }
        return true;
    };
    for (int i = 0; i < 3; ++i) {
        if (!test(ax[i]) || !test(bx[i])) return std::nullopt;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            if (!test(glm::cross(ax[i], bx[j]))) return std::nullopt;
        }
    }
    ShapeContact out;
    out.normal = bestAxis;
    out.depth = best;
    // A single representative point: halfway between each box's nearest point to the other's
    // centre.
    out.point = 0.5f * (ClosestOnBox(A, B.center) + ClosestOnBox(B, A.center));
    return out;
}

} // namespace

WorldShape WorldShape::From(const PhysicsShape& shape, const PhysicsPose& pose) {
    WorldShape w;
    const glm::vec3 scale = glm::abs(pose.scale);
    w.rotation = pose.rotation;
    // The signed scale is used here, so a mirrored object mirrors its offset too, while sizes use
    // the absolute scale and stay non-negative.
    w.center = pose.position + pose.rotation * (pose.scale * shape.center);
    switch (shape.type) {
    case PhysicsShape::Type::Box:
    case PhysicsShape::Type::MeshBounds: {
        w.isBox = true;
        w.half = glm::abs(shape.size) * scale * 0.5f;
        glm::vec3 ext(0.0f);
        // Sums the reach of the three turned half axes. A cube of half size 1 turned 45 degrees
        // about y reaches about 1.414 along x and z.
        for (int i = 0; i < 3; ++i) ext += glm::abs(Axis(w.rotation, i)) * w.half[i];
        w.boundsMin = w.center - ext;
        w.boundsMax = w.center + ext;
        return w;
    }
    case PhysicsShape::Type::Sphere:
        w.radius = std::fabs(shape.radius) * MaxAbs(scale);
        w.a = w.b = w.center;
        break;
    case PhysicsShape::Type::Capsule: {
        const int d = std::clamp(shape.direction, 0, 2);
        float side = 0.0f;
        // The radius follows the larger scale of the two axes across the capsule; the scale along
        // it affects only the length.
        for (int i = 0; i < 3; ++i) {
            if (i != d) side = std::max(side, scale[i]);
        }
        w.radius = std::fabs(shape.radius) * side;
        // The height includes both caps, so height 2 and radius 0.5 leave 0.5 on each side of the
        // centre. A capsule shorter than its caps becomes a sphere.
        const float halfSeg = std::max(0.0f, std::fabs(shape.height) * scale[d] * 0.5f - w.radius);
        const glm::vec3 axis = Axis(w.rotation, d);
        w.a = w.center - axis * halfSeg;
        w.b = w.center + axis * halfSeg;
        break;
    }
    }
    w.boundsMin = glm::min(w.a, w.b) - glm::vec3(w.radius);
    w.boundsMax = glm::max(w.a, w.b) + glm::vec3(w.radius);
    return w;
}

glm::vec3 WorldShape::ClosestPoint(glm::vec3 p) const {
    if (isBox) return ClosestOnBox(*this, p);
    const glm::vec3 c = ClosestOnSegment(a, b, p);
    const glm::vec3 d = p - c;
    const float len = glm::length(d);
    // Also covers p lying on the segment itself, where len is 0 and the division below would fail.
    if (len <= radius) return p;
    return c + d * (radius / len);
}

bool WorldShape::RayHitsBounds(glm::vec3 origin, glm::vec3 invDir, float maxDistance, float inflate) const {
    // Starting at 0 rejects bounds behind the origin and accepts an origin inside them.
    float tmin = 0.0f, tmax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float t1 = (boundsMin[i] - inflate - origin[i]) * invDir[i];
        const float t2 = (boundsMax[i] + inflate - origin[i]) * invDir[i];
        // A zero direction component has an infinite inverse, and an origin exactly on a bounds
        // plane then yields 0 times infinity, which is NaN. The wide limit keeps that axis from
        // narrowing the range.
        const float lo = std::isnan(t1) ? -1e30f : std::min(t1, t2);
        const float hi = std::isnan(t2) ? 1e30f : std::max(t1, t2);
        tmin = std::max(tmin, lo);
        tmax = std::min(tmax, hi);
        if (tmin > tmax) return false;
    }
    return true;
}

namespace {

// Needs a unit d, as the quadratic's leading term is taken as 1. From 5 away, straight at a sphere
// of radius 1, b = -5, cc = 24 and disc = 1, so the entry is at 4.
std::optional<float> RaySphere(glm::vec3 o, glm::vec3 d, glm::vec3 c, float r) {
    const glm::vec3 m = o - c;
    const float b = glm::dot(m, d);
    const float cc = glm::dot(m, m) - r * r;
    if (cc <= 0.0f) return std::nullopt; // starts inside
    if (b > 0.0f) return std::nullopt;
    const float disc = b * b - cc;
    if (disc < 0.0f) return std::nullopt;
    return -b - std::sqrt(disc);
}

} // namespace

std::optional<WorldShape::RayHit> WorldShape::Ray(glm::vec3 origin, glm::vec3 dir, float maxDistance,
                                                  float inflate) const {
    if (isBox) {
        const glm::quat inv = glm::inverse(rotation);
        const glm::vec3 o = inv * (origin - center);
        const glm::vec3 d = inv * dir;
        // Grows the half sizes, so the grown box keeps square corners.
        const glm::vec3 h = half + glm::vec3(inflate);
        float tmin = -1e30f, tmax = 1e30f;
        int axis = -1;
        float sign = 1.0f;
        for (int i = 0; i < 3; ++i) {
            // A ray parallel to this pair of faces either misses or is not limited by them.
            if (std::fabs(d[i]) < 1e-12f) {
                if (o[i] < -h[i] || o[i] > h[i]) return std::nullopt;
                continue;
            }
            float t1 = (-h[i] - o[i]) / d[i];
            float t2 = (h[i] - o[i]) / d[i];
            // Entering by the low face gives a normal of -1 on that axis; the swap below means
            // entry by the high face, so +1. For half size 1 and a ray from x = -3 along +x, t1 =
            // 2 and the normal is -x.
            float s = -1.0f;
            if (t1 > t2) {
                std::swap(t1, t2);
                s = 1.0f;
            }
            // The latest entry over all axes is where the ray really enters, so its face supplies
            // the normal.
            if (t1 > tmin) {
                tmin = t1;
                axis = i;
                sign = s;
            }
            tmax = std::min(tmax, t2);
            if (tmin > tmax) return std::nullopt;
        }
        if (axis < 0 || tmin < 0.0f || tmin > maxDistance) return std::nullopt; // inside, behind, or too far
        glm::vec3 n(0.0f);
        n[axis] = sign;
        return RayHit{tmin, rotation * n};
    }
    const float r = radius + inflate;
    std::optional<float> best;
    glm::vec3 bestNormal(0.0f);
    auto consider = [&](float t, glm::vec3 n) {
        if (t >= 0.0f && t <= maxDistance && (!best || t < *best)) {
            best = t;
            bestNormal = n;
        }
    };
    // Starting inside gives nothing.
    {
        const glm::vec3 c = ClosestOnSegment(a, b, origin);
        if (glm::dot(origin - c, origin - c) <= r * r) return std::nullopt;
    }
    for (const glm::vec3& cap : {a, b}) {
        if (auto t = RaySphere(origin, dir, cap, r)) consider(*t, glm::normalize(origin + dir * *t - cap));
    }
    const glm::vec3 ab = b - a;
    const float len = glm::length(ab);
    if (len > 1e-6f) {
        const glm::vec3 u = ab / len;
        const glm::vec3 m = origin - a;
        // Removing the part along the axis turns the tube into a circle test in the plane across
        // it.
        const glm::vec3 mp = m - u * glm::dot(m, u);
        const glm::vec3 dp = dir - u * glm::dot(dir, u);
        const float A = glm::dot(dp, dp);
        const float B = glm::dot(mp, dp);
        const float C = glm::dot(mp, mp) - r * r;
        const float disc = B * B - A * C;
        // A ray along the axis has A near 0 and can only enter through a cap.
        if (A > 1e-12f && disc >= 0.0f) {
            const float t = (-B - std::sqrt(disc)) / A;
            const glm::vec3 p = origin + dir * t;
            const float along = glm::dot(p - a, u);
            // The quadratic describes an endless tube; entries beyond the segment's ends are left
            // to the caps.
            if (along >= 0.0f && along <= len) consider(t, glm::normalize(p - (a + u * along)));
        }
    }
    if (!best) return std::nullopt;
    return RayHit{*best, bestNormal};
}

std::optional<ShapeContact> ShapesTouch(const WorldShape& a, const WorldShape& b) {
    // A cheap rejection before the exact tests, so both shapes need bounds that match their
    // geometry.
    for (int i = 0; i < 3; ++i) {
        if (a.boundsMax[i] < b.boundsMin[i] || b.boundsMax[i] < a.boundsMin[i]) return std::nullopt;
    }
    if (a.isBox && b.isBox) return BoxBox(a, b);
    if (!a.isBox && !b.isBox) {
        glm::vec3 ca, cb;
        ClosestSegmentPoints(a.a, a.b, b.a, b.b, ca, cb);
        const glm::vec3 d = cb - ca;
        const float dist2 = glm::dot(d, d);
        const float r = a.radius + b.radius;
        if (dist2 >= r * r) return std::nullopt;
        ShapeContact out;
        const float dist = std::sqrt(dist2);
        // Crossing or coincident segments give no direction, so straight up is used.
        out.normal = dist > 1e-6f ? d / dist : glm::vec3(0.0f, 1.0f, 0.0f);
        out.depth = r - dist;
        out.point = ca + out.normal * a.radius;
        return out;
    }
    if (!a.isBox) {
        const glm::vec3 p = SegmentPointNearestBox(a.a, a.b, b);
        return SphereBox(p, a.radius, b);
    }
    const glm::vec3 p = SegmentPointNearestBox(b.a, b.b, a);
    auto c = SphereBox(p, b.radius, a);
    // The sphere is the second solid here, so its normal towards the box must be turned round.
    if (c) c->normal = -c->normal;
    return c;
}

} // namespace engine
