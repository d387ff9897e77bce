/*
 * Builds the consent question, the privacy note and the exit question from PopUpKit layers and
 * ties their buttons to component methods. The components sit on scene objects of their own, apart
 * from the panels under the canvas, so hiding a panel does not deactivate the component that must
 * show it again. Each builder creates its component first, because the button callbacks need it as
 * a target, and hands over the finished panels afterwards.
 */
#include "game/menus/consent/MenuPopUpsBuilder.h"

#include "engine/audio/AudioSource.h"
#include "game/core/SceneKit.h"
#include "game/menus/consent/AdsScript.h"
#include "game/menus/consent/ConcentAndPolicy.h"
#include "game/menus/consent/ExitPopUp.h"
#include "game/menus/consent/PopUpKit.h"

namespace game {

using namespace engine;

namespace {
// Above the settings panel (50): the consent question comes first, the privacy note over it.
constexpr int kExitOrder = 40;
constexpr int kConsentOrder = 60;
constexpr int kPrivacyOrder = 70;

// Turns a component method into a click callback. It holds a Ref instead of the raw pointer, so a
// press that comes after the target is gone does nothing.
template <class T> std::function<void()> Call(T* target, void (T::*method)()) {
    Ref<T> ref(target);
    return [ref, method] {
        if (ref) (ref.Get()->*method)();
    };
}
} // namespace

ConcentAndPolicy* BuildConsentPanels(Scene& scene, Transform* canvas, AdsScript* ads) {
    ConcentAndPolicy* consent = scene.CreateGameObject("ConsentAndPolicy")->AddComponent<ConcentAndPolicy>();

    PopUpParts ask = BuildPopUp(canvas, "ConsentPopUp", kConsentOrder, "Hello there!",
                                "Petal Salon is free thanks to ads.\n"
                                "May our ad partner pick the ads\n"
                                "that suit you best?\n"
                                "You can play either way!",
                                105);
    Transform* p = ask.panel->transform();
    PopUpButton("ConsentPrivacyButton", p, "ui/plate_lilac.svg", "Privacy", {0, -75},
                Call(consent, &ConcentAndPolicy::ShowPrivacy), {270, 90});
    PopUpButton("ConsentAcceptButton", p, "ui/plate_mint.svg", "Yes, OK", {200, -200},
                Call(consent, &ConcentAndPolicy::Accept));
    PopUpButton("ConsentDeclineButton", p, "ui/plate_coral.svg", "No, thanks", {-200, -200},
                Call(consent, &ConcentAndPolicy::Decline));
    // The panel's parent is the layer's root. Switching the root takes the backdrop along, which
    // would otherwise stay up and go on taking presses.
    consent->consentPanel = ask.panel->transform()->parent()->gameObject();

    PopUpParts note = BuildPopUp(canvas, "PrivacyPopUp", kPrivacyOrder, "Privacy",
                                 "We never ask for your name.\n"
                                 "Ads are only picked for you\n"
                                 "if you say yes, and you can\n"
                                 "read our whole policy online.",
                                 70);
    Transform* n = note.panel->transform();
    PopUpButton("PrivacyReadButton", n, "ui/plate_lilac.svg", "Read more", {-200, -200},
                Call(ads, &AdsScript::PrivacyPolicyPopUpButtonPressed));
    PopUpButton("PrivacyOkButton", n, "ui/plate_mint.svg", "OK", {200, -200},
                Call(consent, &ConcentAndPolicy::PrivacyOkay));
    GameObject* privacy = note.panel->transform()->parent()->gameObject();
    // ConcentAndPolicy::Start decides only about the consent panel, so the note has to be hidden
    // here.
    privacy->SetActive(false);
    consent->privacyPanel = privacy;
    return consent;
}

ExitPopUp* BuildExitPopUp(Scene& scene, Transform* canvas, const std::vector<GameObject*>& buttonsToHide) {
    GameObject* go = scene.CreateGameObject("ExitPopUp");
    ExitPopUp* exit = go->AddComponent<ExitPopUp>();
    AudioSource* click = go->AddComponent<AudioSource>();
    // This source only plays one-shot clicks, so nothing should sound when the scene starts.
    click->playOnAwake = false;
    exit->buttonAudio = click;
    exit->buttonClickSound = kit::Clip("click");
    for (GameObject* b : buttonsToHide)
        exit->arrayOfButtonsToHide.emplace_back(b);

    PopUpParts parts = BuildPopUp(canvas, "ExitPopUpLayer", kExitOrder, "Leaving?",
                                  "Do you want to leave\nPetal Salon now?", 60);
    Transform* p = parts.panel->transform();
    PopUpButton("ExitNoButton", p, "ui/plate_coral.svg", "No, stay", {-200, -180},
                Call(exit, &ExitPopUp::NoButton));
    PopUpButton("ExitYesButton", p, "ui/plate_mint.svg", "Yes, bye!", {200, -180},
                Call(exit, &ExitPopUp::YesButton));
    // Here the two parts are handed over separately and the root stays active; ExitPopUp::Start
    // hides both parts.
    exit->ExitPopBg = parts.panel->gameObject();
    exit->blackTexture = parts.backdrop->gameObject();
    return exit;
}

} // namespace game
