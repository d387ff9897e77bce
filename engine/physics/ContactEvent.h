#pragma once
#include "engine/object/Ref.h"

namespace engine {

class Collider2D;
class GameObject;

// One contact callback of a physics step, told to both sides: the behaviours on
// receiver[i] hear about other[i]. Handles, so a side that has gone by the time the event
// is delivered is skipped.
struct ContactEvent {
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };
    Kind kind = Kind::TriggerStay;
    Ref<GameObject> receiver[2];
    Ref<Collider2D> other[2];
};

} // namespace engine
