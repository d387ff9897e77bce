#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"

namespace game {

class AdsScript;
class ConcentAndPolicy;
class ExitPopUp;

// The consent question (`ConsentAcceptButton`, `ConsentDeclineButton`, and `ConsentPrivacyButton`
// for the privacy note) and the privacy note (`PrivacyReadButton` opens the full policy through
// `ads`, `PrivacyOkButton` closes it), on the object "ConsentAndPolicy".
ConcentAndPolicy* BuildConsentPanels(engine::Scene& scene, engine::Transform* canvas, AdsScript* ads);

// The exit question (`ExitYesButton`, `ExitNoButton`) on the object "ExitPopUp"; the listed
// buttons hide while it is up.
ExitPopUp* BuildExitPopUp(engine::Scene& scene, engine::Transform* canvas,
                          const std::vector<engine::GameObject*>& buttonsToHide);

} // namespace game
