/*
 * Computes 2D placement in a tree of transforms, using a matrix for x and y and a plain sum for z.
 * Each transform stores local position, scale and rotation; world values are worked out on demand
 * by walking to the root, and the world setters convert back to local ones. The parent pointer and
 * the parent's child list describe the same link, so both must change together. Setters and
 * reparenting report through Touch.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/EngineException.h"
#include "engine/object/GameObject.h"

namespace engine {

// The result applies o first and then this one, which is why LocalToWorld puts each parent on the
// left.
Affine2D Affine2D::operator*(const Affine2D& o) const {
    Affine2D r;
    r.a = a * o.a + c * o.b;
    r.b = b * o.a + d * o.b;
    r.c = a * o.c + c * o.d;
    r.d = b * o.c + d * o.d;
    r.tx = a * o.tx + c * o.ty + tx;
    r.ty = b * o.tx + d * o.ty + ty;
    return r;
}

Affine2D Affine2D::Inverse() const {
    float det = a * d - b * c;
    Affine2D r;
    if (std::fabs(det) < 1e-12f) {
        // A zero scale collapses the space; map everything to the origin rather than to NaN.
        r.a = r.b = r.c = r.d = 0;
        r.tx = -tx;
        r.ty = -ty;
        return r;
    }
    float inv = 1.f / det;
    r.a = d * inv;
    r.b = -b * inv;
    r.c = -c * inv;
    r.d = a * inv;
    // The negated translation goes through the inverted 2x2 part. With scale 2 at x 10, a is 0.5
    // and tx is -5, so world 14 maps back to 2.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine2D Affine2D::TRS(Vector2 t, float degrees, Vector2 s) {
    float rad = degrees * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    // (a, b) is where the x axis goes and (c, d) the y axis. At (10, 0) with 90 degrees and scale
    // (2, 1), local (1, 0) lands at about (10, 2).
    Affine2D m;
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Transform::Transform(const Transform& other)
    : Component(other), localPos(other.localPos), localScl(other.localScl), localRot(other.localRot) {}

void Transform::Touch() {
    ++changeCount;
    OnTransformChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
    localPos = p;
    Touch();
}

void Transform::SetLocalScale(Vector3 s) {
    localScl = s;
    Touch();
}

void Transform::SetLocalEulerZ(float degrees) {
    localRot = degrees;
    Touch();
}

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS({localPos.x, localPos.y}, localRot, {localScl.x, localScl.y});
}

Affine2D Transform::LocalToWorld() const {
    Affine2D m = LocalMatrix();
    for (const Transform* p = parentTransform; p; p = p->parentTransform)
        m = p->LocalMatrix() * m;
    return m;
}

Vector3 Transform::position() const {
    Vector2 p = LocalToWorld().Apply({0, 0});
    float z = localPos.z;
    for (const Transform* t = parentTransform; t; t = t->parentTransform)
        z += t->localPos.z;
    return {p.x, p.y, z};
}

void Transform::SetPosition(Vector3 p) {
    if (!parentTransform) {
        SetLocalPosition(p);
        return;
    }
    Vector2 local = parentTransform->LocalToWorld().Inverse().Apply({p.x, p.y});
    // No scale applies to z: world 5 under a parent at 3 is stored as 2.
    SetLocalPosition({local.x, local.y, p.z - parentTransform->position().z});
}

// Multiplies axis by axis and ignores rotation, so it is an approximation below a rotated parent
// with uneven scale.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScl;
    for (const Transform* t = parentTransform; t; t = t->parentTransform) {
        s.x *= t->localScl.x;
        s.y *= t->localScl.y;
        s.z *= t->localScl.z;
    }
    return s;
}

float Transform::eulerZ() const {
    float r = localRot;
    for (const Transform* t = parentTransform; t; t = t->parentTransform)
        r += t->localRot;
    return r;
}

void Transform::SetEulerZ(float degrees) {
    SetLocalEulerZ(degrees - (parentTransform ? parentTransform->eulerZ() : 0.f));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector2 p = LocalToWorld().Apply({local.x, local.y});
    return {p.x, p.y, position().z + local.z};
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector2 p = LocalToWorld().Inverse().Apply({world.x, world.y});
    return {p.x, p.y, world.z - position().z};
}

// Calls neither Touch nor HierarchyChanged; that is left to the caller.
void Transform::Detach() {
    if (!parentTransform) return;
    auto& sib = parentTransform->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parentTransform = nullptr;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    if (newParent == parentTransform) return;
    // IsChildOf counts a transform as its own child, so this also refuses parenting to itself and
    // keeps the tree free of loops.
    if (newParent && newParent->IsChildOf(this))
        throw EngineException("cannot parent a transform to its own child");
    // World values and the active state are read before the links change, as afterwards they would
    // describe the new place.
    Vector3 worldPos = position();
    float worldRot = eulerZ();
    Vector3 worldScale = lossyScale();
    bool wasActive = gameObject() && gameObject()->activeInHierarchy();
    Detach();
    parentTransform = newParent;
    if (newParent) newParent->children.push_back(this);
    if (worldPositionStays) {
        Vector3 ps = newParent ? newParent->lossyScale() : Vector3{1, 1, 1};
        // World scale 6 under parent scale 2 becomes 3; a zero parent scale gives 0 instead of a
        // division by zero.
        auto div = [](float a, float b) { return b == 0 ? 0.f : a / b; };
        localScl = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
        localRot = worldRot - (newParent ? newParent->eulerZ() : 0.f);
        SetPosition(worldPos);
    }
    Touch();
    // Comes last, so that callbacks see the final parent and placement.
    if (gameObject()) gameObject()->HierarchyChanged(wasActive);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform)
        t = t->parentTransform;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= int(children.size()))
        throw EngineException("child index " + std::to_string(index) + " outside " + name() + " with " +
                              std::to_string(children.size()) + " children");
    return children[std::size_t(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parentTransform) return 0;
    auto& sib = parentTransform->children;
    return int(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parentTransform) return;
    auto& sib = parentTransform->children;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    // Clamped after the removal: with three siblings, index 5 becomes 2, the end of the remaining
    // two.
    index = std::clamp(index, 0, int(sib.size()));
    sib.insert(sib.begin() + index, this);
    Touch();
}

void Transform::SetAsLastSibling() {
    // The clamp turns this large index into the last place.
    SetSiblingIndex(1 << 30);
}
void Transform::SetAsFirstSibling() {
    SetSiblingIndex(0);
}

// Matches one path part per level and takes the first child of that name without going back, so
// "A/B" fails if B lies under a second A.
Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    std::size_t start = 0;
    while (cur && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        const Transform* next = nullptr;
        for (Transform* c : cur->children)
            if (c->name() == part) {
                next = c;
                break;
            }
        cur = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return const_cast<Transform*>(cur == this ? nullptr : cur);
}

} // namespace engine
