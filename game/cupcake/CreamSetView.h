#pragma once
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

class CupCakeDeco;

// The cream panel holds the piping bags of every cake colour; it shows only the set that the
// chosen colour pipes (none for a colour without a set).
class CreamSetView : public engine::Behaviour {
  public:
    engine::Ref<CupCakeDeco> deco;
    std::vector<engine::Ref<engine::GameObject>> sets; // by cake colour

    void Update() override;
};

} // namespace game
