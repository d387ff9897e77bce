#pragma once
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/object/Component.h"

namespace engine {

// 2D affine transform with a z coordinate carried along (used only for depth sorting).
struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0; // x' = a x + c y + tx; y' = b x + d y + ty
    Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine2D operator*(const Affine2D& o) const;
    Affine2D Inverse() const;
    static Affine2D TRS(Vector2 t, float degrees, Vector2 s);
};

// Position, rotation about z in degrees and scale, relative to the parent; ordered children.
// Every GameObject has exactly one (a RectTransform on UI objects).
class Transform : public Component {
  public:
    Transform() = default;
    Transform(const Transform& other); // copies the local values, not the hierarchy
    ~Transform() override = default;

    Vector3 localPosition() const { return localPos; }
    void SetLocalPosition(Vector3 p);
    Vector3 position() const;
    void SetPosition(Vector3 p);
    Vector3 localScale() const { return localScl; }
    void SetLocalScale(Vector3 s);
    // World scale, ignoring any shear from rotated parents.
    Vector3 lossyScale() const;
    float localEulerZ() const { return localRot; }
    void SetLocalEulerZ(float degrees);
    float eulerZ() const;
    void SetEulerZ(float degrees);

    Transform* parent() const { return parentTransform; }
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return int(children.size()); }
    // Checked: throws EngineException for an index outside the children.
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& Children() const { return children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();
    // Child by name, or by slash path ("Panel/Button"); nullptr when missing.
    Transform* Find(const std::string& path) const;
    bool IsChildOf(const Transform* other) const;

    Affine2D LocalMatrix() const;
    Affine2D LocalToWorld() const;
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    // Bumped on any change of this transform; used for cached world bounds.
    unsigned long long changeCount = 0;

  protected:
    virtual void OnTransformChanged() {}
    void Touch();

  private:
    friend class GameObject;
    friend class Engine;
    void Detach();
    Vector3 localPos;
    Vector3 localScl{1, 1, 1};
    float localRot = 0;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;
};

} // namespace engine
