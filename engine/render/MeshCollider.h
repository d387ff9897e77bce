#pragma once
#include <limits>

#include "engine/object/Behaviour.h"
#include "engine/object/Registry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Ray.h"
#include "engine/render/RaycastHit.h"

namespace engine {

// Lets rays find a mesh and the texture coordinate under them (the paint canvas maps a
// pointer to its pixels this way). The mesh lies in the object's plane (its world z).
class MeshCollider : public Behaviour {
  public:
    MeshCollider() = default;
    MeshCollider(const MeshCollider& other) : Behaviour(other), sharedMesh(other.sharedMesh) {}
    ~MeshCollider() override;

    // The mesh to hit; when empty, the object's MeshFilter mesh is used.
    MeshPtr sharedMesh;

    // This collider only; false when it is disabled, its object inactive or the ray misses.
    bool Raycast(const Ray& ray, RaycastHit& hit,
                 float maxDistance = std::numeric_limits<float>::infinity()) const;
    // A world point looked at straight into the screen: the hit is at that point.
    bool RaycastWorldPoint(Vector2 world, RaycastHit& hit) const;

    // The nearest hit over every enabled mesh collider (ties: the first attached).
    static bool RaycastAll(const Ray& ray, RaycastHit& hit,
                           float maxDistance = std::numeric_limits<float>::infinity());

    void OnAttached() override;
    static Registry<MeshCollider>& All();

  private:
    const Mesh* HitMesh() const;
};

} // namespace engine
