#pragma once
#include "engine/scene/Scene.h"

namespace game {

// "4.DressUp Scene": the girl with every item of the catalogue on her canvas, the category and
// item lists, the intro pop-up, the photo camera and frame, the tick and the exit buttons.
void BuildDressUpScene(engine::Scene& scene);

} // namespace game
