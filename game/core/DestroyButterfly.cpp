/*
 * Removes butterflies that touch this object and ignores everything else.
 */
#include "game/core/DestroyButterfly.h"

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Engine.h"
#include "game/core/ButterflySpawnerScript.h"

namespace game {

void DestroyButterfly::OnCollisionEnter2D(engine::Collider2D& other) {
    engine::GameObject* go = other.gameObject();
    if (!go->CompareTag("butterfly")) return;
    // Unlisted before it is destroyed, while the pointer still identifies it; without a camera or
    // spawner it is simply destroyed.
    if (engine::Camera* cam = engine::Camera::main())
        if (auto spawner = cam->GetComponent<ButterflySpawnerScript>()) spawner->LeftPlaneDestroyed(go);
    engine::Destroy(go);
}

} // namespace game
