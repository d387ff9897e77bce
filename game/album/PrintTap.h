#pragma once
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"

namespace game {

// On the photo frame: a press on the print opens the album on the photo it shows, and back in
// the album comes back to the scene as it was.
class PrintTap : public engine::Behaviour {
  public:
    // The file of the photo the print shows; empty when it was not kept (the album opens on
    // its grid then).
    std::function<std::string()> photoPath;

    void OnMouseDown() override;
};

} // namespace game
