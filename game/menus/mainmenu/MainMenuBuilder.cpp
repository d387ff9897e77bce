/*
 * Builds the main menu scene in one pass and wires its parts together. Objects that callbacks need
 * are created before the buttons that use them, and the callbacks capture Refs, not raw pointers.
 * The buttons start unusable and unseen, because MainMenuScript's entrance reveals them and then
 * unlocks them. Exit question, consent panels, settings panel and album come from their own
 * builders, and the menu script receives its button references near the end.
 */
#include "game/menus/mainmenu/MainMenuBuilder.h"

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/Application.h"
#include "game/album/PhotoAlbum.h"
#include "game/album/PhotoAlbumBuilder.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/SceneKit.h"
#include "game/core/SoundManager.h"
#include "game/menus/consent/AdsScript.h"
#include "game/menus/consent/ExitPopUp.h"
#include "game/menus/consent/MenuPopUpsBuilder.h"
#include "game/menus/mainmenu/MainMenuScript.h"
#include "game/menus/mainmenu/MenuGirl.h"
#include "game/menus/settings/SettingScript.h"
#include "game/menus/settings/SettingsPanelBuilder.h"
#include "game/services/GameConfig.h"
#include "game/services/MobAdsNetwork.h"

namespace game {

using namespace engine;

namespace {
constexpr float kGirlScale = 0.62f; // 6.2 of the 10 visible units
constexpr float kSmallButton = 160;
// The banner strip covers about the top 95 units; nothing the player needs goes there.

// Every menu press clicks first (presses on unusable buttons never get here).
std::function<void()> Clicking(std::function<void()> action) {
    // The sound manager is looked up at each press, so without one only the click is lost and the
    // action still runs. The action itself must not be empty, since calling an empty std::function
    // throws.
    return [action = std::move(action)] {
        if (SoundManager::instance) SoundManager::instance->PlayEffect(SoundManager::instance->buttonClick);
        action();
    };
}

// Starts invisible and unusable; the entrance fades it in.
void Hide(Button* b) {
    // Transparency alone would leave a button that nobody sees but that could still be pressed.
    b->interactable = false;
    if (auto* image = b->GetComponent<Image>()) image->color.a = 0;
}

// Only fills in the ids from the configuration. The service is started later, by AdsScript for a
// player who has already answered or by the consent panel with the answer.
void AdFacade(Scene& scene) {
    const GameConfig& config = GameConfig::Get();
    MobAdsNetwork* ads = scene.CreateGameObject("MobAdsNetwork")->AddComponent<MobAdsNetwork>();
    ads->PackageName = config.PackageName();
    ads->BannerID = config.BannerId();
    ads->RewardedVideoId = config.RewardedId();
    ads->InterstitialIds = config.InterstitialIds();
}
} // namespace

void BuildMainMenuScene(Scene& scene) {
    kit::MainCamera(scene);
    kit::Background("bg/bg_main_menu.svg");
    kit::Manager(scene);
    kit::Sound(scene);
    AdFacade(scene);

    GameObject* music = scene.CreateGameObject("BGMusic");
    AudioSource* tune = music->AddComponent<AudioSource>();
    tune->clip = kit::Clip("music");
    tune->loop = true;
    tune->playOnAwake = true;

    MainMenuScript* menu = scene.CreateGameObject("MainMenuScript")->AddComponent<MainMenuScript>();
    // Button callbacks outlive this function, so they share this Ref and test it before each call.
    Ref<MainMenuScript> self(menu);
    menu->bgMusicInstance = music;

    SpriteRenderer* title =
        kit::Sprite("Title", "title/title.svg", nullptr, {-3.3f, 2.35f, 0}, SortingLayer::Default, 60);
    title->transform()->SetLocalScale({0.62f, 0.62f, 1});
    Animator* float_ = title->gameObject()->AddComponent<Animator>();
    float_->AddState("Float", AnimationClips::Bob(0.12f, 2.4f));
    // Stays still until MainMenuScript::Start switches the animation on.
    float_->SetEnabled(false);
    menu->title = title->gameObject();

    // Off screen at every aspect up to 20:9 (11.1 units either side of the centre).
    menu->girl = BuildMenuGirl("girl", {0, 0, 0}, {14, MainMenuScript::kGirlPlace.y, 0}, kGirlScale, 0);
    // At x = -14 she starts 2.9 units beyond the 11.1 that can be visible. Her height is already
    // that of her final place, so the move in MainMenuScript::Start brings her in sideways.
    menu->girl2 = BuildMenuGirl("girl2", {3, 2, 1}, {-14, MainMenuScript::kGirl2Place.y, 0}, kGirlScale, 20);

    Canvas* canvas = kit::UICanvas(scene);
    Transform* c = canvas->transform();
    // Play sits on the world's left third (world (-3.4, -1) at 108 canvas units per unit).
    Button* play =
        kit::UIButton("PlayButton", c, "ui/btn_play.svg", {-367, -108}, {350, 350}, Clicking([self] {
                          if (self) self->OnClickPlayButton();
                      }));
    // Play is revealed by growing from zero scale instead of fading, so it does not go through
    // Hide. ActivateButton scales it up and starts the wiggle.
    play->interactable = false;
    play->transform()->SetLocalScale({0, 0, 1});
    Animator* wiggle = play->gameObject()->AddComponent<Animator>();
    wiggle->AddState("Wiggle", AnimationClips::Wiggle(5, 1.6f));
    wiggle->SetEnabled(false);

    // This scene wants no banner, but leaving it may show an interstitial.
    AdsScript* adsScript = BuildAdsScript(scene, false, true);
    Ref<AdsScript> adsRef(adsScript);
    Button* privacy = kit::UIButton("PrivacyButton", c, "ui/btn_privacy.svg", {110, 110},
                                    {kSmallButton, kSmallButton}, Clicking([adsRef] {
                                        if (adsRef) adsRef->PrivacyPolicyButtonPressed();
                                    }),
                                    kit::anchor::BottomLeft);
    Button* rateUs = kit::UIButton("RateUsButton", c, "ui/btn_rateus.svg", {290, 110},
                                   {kSmallButton, kSmallButton}, Clicking([self] {
                                       if (self) self->OnClickRateUs();
                                   }),
                                   kit::anchor::BottomLeft);

    SettingsPanelOptions options;
    options.playButton = play->gameObject();
    SettingScript* settings = BuildSettingsPanel(c, SettingsLayout::SpriteKnob, options);
    Button* setting = BuildSettingButton(c, settings, {-110, -205}, kit::anchor::TopRight, kSmallButton);
    // A page in a browser cannot close itself: there the exit button sits under a holder that
    // stays inactive, so no entrance fade or interaction lock can bring it back.
    Transform* exitParent = c;
    if (!Application::CanQuit()) {
        RectTransform* holder = kit::Stretch("NoExitInThisPlatform", c);
        holder->gameObject()->SetActive(false);
        exitParent = holder->transform();
    }
    // The action is left empty because the exit question does not exist yet; its listener is added
    // once the pop-up is built.
    Button* exitButton = kit::UIButton("ExitButton", exitParent, "ui/btn_exit.svg", {-110, -385},
                                       {kSmallButton, kSmallButton}, {}, kit::anchor::TopRight);
    Button* album = kit::UIButton("AlbumButton", c, "album/btn_album.svg", {-130, 130}, {200, 200},
                                  Clicking([] { PhotoAlbum::Open(); }), kit::anchor::BottomRight);
    for (Button* b : {privacy, rateUs, setting, exitButton, album})
        Hide(b);

    // The question hides these buttons, so all of them, the exit button included, must exist
    // before it is built.
    ExitPopUp* exit = BuildExitPopUp(scene, c,
                                     {play->gameObject(), rateUs->gameObject(), privacy->gameObject(),
                                      setting->gameObject(), exitButton->gameObject(), album->gameObject()});
    Ref<ExitPopUp> exitRef(exit);
    exitButton->onClick.AddListener(Clicking([exitRef] {
        if (exitRef) exitRef->ExitButtonPressed();
    }));
    // This is the layer's root, not the panel alone, so pressing Play removes panel and backdrop
    // with one call.
    menu->exit = exit->ExitPopBg->transform()->parent()->gameObject();

    // Needs adsScript, because the note's "Read more" button opens the policy through it.
    BuildConsentPanels(scene, c, adsScript);

    auto* lock = scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    // The same buttons as in the exit question's list, except Play.
    lock->buttons = {rateUs->gameObject(), privacy->gameObject(), setting->gameObject(),
                     exitButton->gameObject(), album->gameObject()};

    // MainMenuScript finds its buttons only through these fields. It skips an empty one without
    // complaint, so a forgotten assignment leaves that button invisible and unusable.
    menu->playButton = play->gameObject();
    menu->ppButton = privacy->gameObject();
    menu->rateUsButton = rateUs->gameObject();
    menu->settingButton = setting->gameObject();
    menu->exitButton = exitButton->gameObject();
    menu->albumButton = album->gameObject();
    BuildPhotoAlbum(scene);
    kit::Fader(scene);
}

} // namespace game
