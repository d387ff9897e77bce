/*
 * Puts the dress-up scene together in one pass and hands the pieces to the scripts that run it.
 * The DressUpScript on the main camera is made first, because the room, the girl, the lists and
 * the buttons fill its fields or call it. The catalogue decides what the girl can wear: garments
 * become hidden objects on her, face items become sprites for a few shared layers. Both are stored
 * in catalogue order, so an item's place in its category is also its place in the script's list.
 * The photo camera learns what to hide only after those controls exist.
 */
#include "game/dressup/DressUpBuilder.h"

#include <string>

#include "engine/animation/AnimationClips.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/album/CameraScript.h"
#include "game/album/FollowView.h"
#include "game/album/PhotoAlbumBuilder.h"
#include "game/album/PhotoCameraBuilder.h"
#include "game/core/BackgroundMusic.h"
#include "game/core/EnableDisableItems.h"
#include "game/core/EyeScript.h"
#include "game/core/GameManager.h"
#include "game/core/SceneKit.h"
#include "game/core/SceneTable.h"
#include "game/dressup/DressUpCatalogue.h"
#include "game/dressup/DressUpLists.h"
#include "game/dressup/DressUpScript.h"
#include "game/dressup/GarmentFill.h"
#include "game/menus/consent/AdsScript.h"
#include "game/menus/rewarded/RewardedPopUps.h"
#include "game/menus/rewarded/RewardedVideoScript.h"
#include "game/menus/selection/SelectSparkle.h"
#include "game/menus/settings/SettingsPanelBuilder.h"

namespace game {

using namespace engine;
using namespace dressup;

namespace {
// The girl stands in the middle of the full view (camera size 8 at 0.8, 0.8), 1.2x her
// drawing, feet just above the item list.
constexpr Vector3 kGirlAt{0.8f, 2.0f, 0};
constexpr float kGirlScale = 1.2f;
// A camera size is half the height of the view, so this one shows 16 units from top to bottom.
constexpr float kFullView = 8;
// At 100 pixels to a unit the room is 19.2 units wide, and 2.2 times that is 42.24. A 20:9 view at
// size 9 is 18 high and 40 wide, so a little is left over on both sides.
constexpr float kRoomScale = 2.2f; // the 1920x1080 room still covers a 20:9 screen at camera size 9

// Back-to-front order of the girl's layers (sorting layer "Default").
enum Order {
    // The values count up from 1 to 21 for the hat, so a layer put in between moves the ones after
    // it. The balloons start at 30, clear of them all. Tops come after skirts and dresses, and so
    // cover the waist.
    HairBack = 1,
    Body,
    Under,
    Shoes,
    Skirt,
    Dress,
    Shirt,
    Bag,
    Face,
    Blush,
    Eyes,
    Lens,
    Shade, // on the lids: over the eyes, under the lash line that covers its lower edge
    Lashes,
    Blink,
    OnShutLid, // where the shade is drawn while her eyes are shut
    Brows,
    BrowColour,
    Lips,
    HairFront,
    Hat,
};

// Girl-canvas pixels (y down) to a local point of the girl.
Vector3 OnGirl(Vector2 canvas) {
    // The canvas point (300, 500) becomes the girl's origin, 100 pixels make a unit and y is
    // turned over. The eyes at (300, 262) give (0, 2.38), which her own scale and position then
    // carry into the world.
    return {(canvas.x - 300) / 100, (500 - canvas.y) / 100, 0};
}

// Layers sit at the girl's origin with no offset of their own, so a drawing falls into place only
// if it is laid out on her canvas.
SpriteRenderer* Layer(const std::string& name, Transform* girl, const std::string& art, int order,
                      const ColourSubstitution& colours = {}, bool shown = true) {
    SpriteRenderer* sr = kit::Sprite(name, art, girl, {0, 0, 0}, SortingLayer::Default, order, colours);
    sr->gameObject()->SetActive(shown);
    return sr;
}

// Makes one item of the catalogue, hidden until it is put on. An item with a back drawing gets a
// parent with two layers, one behind her body and one over her face; such an item ignores `order`
// and `fill`.
GameObject* Wearable(const std::string& name, Transform* girl, const Item& item, int order, bool fill) {
    if (!item.backArt.empty()) {
        GameObject* hair = GameObject::Create(name, girl);
        Layer("Back", hair->transform(), item.backArt, HairBack, item.colours);
        Layer("Front", hair->transform(), item.art, HairFront, item.colours);
        // Only the parent is switched off. Its two layers stay active, so showing or hiding the
        // parent moves front and back together.
        hair->SetActive(false);
        return hair;
    }
    SpriteRenderer* sr = Layer(name, girl, item.art, order, item.colours, false);
    // The layer already has its drawing at this point, so the fill is given the whole garment as
    // its full sprite.
    if (fill) sr->gameObject()->AddComponent<GarmentFill>()->fullSprite = sr->sprite;
    return sr->gameObject();
}

// Keeps the order of the category's items, so sprite i belongs to item i. The pivot is a fraction
// of the picture, counted from its lower left corner.
std::vector<SpritePtr> Sprites(const Category& cat, Vector2 pivot = {0.5f, 0.5f}) {
    std::vector<SpritePtr> out;
    for (const Item& item : cat.items)
        out.push_back(Assets::Sprite(kit::Art(item.art), pivot, item.colours));
    return out;
}

// A face layer whose sprite the player picks; hidden, drawing off, until the first pick.
GameObject* FaceDisplay(const std::string& name, Transform* parent, int order) {
    GameObject* go = GameObject::Create(name, parent);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sortingOrder = order;
    sr->SetEnabled(false);
    go->SetActive(false);
    return go;
}

// Builds her in two parts: first what she arrives in, visible and in her own colours, then the
// catalogue's items, hidden. The default hair, dress and shoes are also handed to the script, as
// they have to go when something else is worn in their place.
void BuildGirl(Scene& scene, DressUpScript* s) {
    const int girlColour = GameManager::girl_color;
    const ColourSubstitution own = GirlColours(girlColour);
    GameObject* girl = scene.CreateGameObject("Girl");
    girl->transform()->SetPosition(kGirlAt);
    girl->transform()->SetLocalScale({kGirlScale, kGirlScale, 1});
    Transform* g = girl->transform();
    s->girl = girl;

    SpriteRenderer* body = Layer("Body", g, "girl/girl_body.svg", Body, own);
    s->body = body;
    // One body for each girl colour, stored so that the colour's number is the index.
    for (int i = 0; i < 5; ++i)
        s->body_Sprite.push_back(
            Assets::Sprite(kit::Art("girl/girl_body.svg"), {0.5f, 0.5f}, GirlColours(i)));
    Layer("Underwear", g, "dressup/underwear.svg", Under);
    Layer("Face", g, "girl/girl_face.svg", Face, own);
    Layer("Eyes", g, "girl/girl_eyes.svg", Eyes, own);
    Layer("Lashes", g, "girl/girl_lashes.svg", Lashes);
    // Kept in a variable because the eye shade that is drawn on the shut lid does not exist yet;
    // it is attached at the end of this function.
    EyeScript* lid =
        Layer("Blink", g, "girl/girl_blink.svg", Blink, own)->gameObject()->AddComponent<EyeScript>();
    lid->IsSpriteBased = true;
    lid->minDelay = 2.5f;
    lid->maxDelay = 5;
    Layer("Brows", g, "girl/girl_brows.svg", Brows, own);
    Layer("Lips", g, "girl/girl_lips.svg", Lips, own);

    GameObject* hair = GameObject::Create("DefaultHair", g);
    Layer("Back", hair->transform(), "girl/girl_hair_back.svg", HairBack, own);
    Layer("Front", hair->transform(), "girl/girl_hair_front.svg", HairFront, own);
    s->defaultHairObject = {hair};
    s->defaultDressObject = {Layer("DefaultDress", g, "girl/girl_outfit.svg", Dress, own)->gameObject()};
    s->defaultShoesObject = {Layer("DefaultShoes", g, "girl/girl_shoes.svg", Shoes, own)->gameObject()};

    const auto& cats = Catalogue();
    // Each category leaves a focus point and a camera size, even one that hangs nothing on her.
    // Skipping one would shift the later entries, and the camera would go to the wrong place for
    // them.
    for (std::size_t c = 0; c < cats.size(); ++c) {
        const Category& cat = cats[c];
        GameObject* focus = GameObject::Create("Focus" + std::to_string(c), g);
        // The dresses' focus (300, 640) becomes (0, -1.4) on the girl. Being her child, the point
        // follows her scale and position: 2.0 - 1.4 x 1.2 puts it at a height of 0.32 in the
        // world.
        focus->transform()->SetLocalPosition(OnGirl(cat.focus));
        s->cameraPosition.push_back(focus);
        s->orthoSize.push_back(cat.orthoSize);
        for (std::size_t i = 0; i < cat.items.size(); ++i) {
            const Item& item = cat.items[i];
            const std::string n = std::to_string(i);
            switch (cat.kind) {
            case Kind::Dress:
                s->dress.push_back(Wearable("Dress" + n, g, item, Dress, true));
                break;
            case Kind::Shirt:
                s->shirts.push_back(Wearable("Shirt" + n, g, item, Shirt, true));
                break;
            case Kind::Skirt:
                s->skirt.push_back(Wearable("Skirt" + n, g, item, Skirt, true));
                break;
            case Kind::Hair:
                s->hairs.push_back(Wearable("Hair" + n, g, item, HairFront, false));
                break;
            case Kind::Shoes:
                s->shoes.push_back(Wearable("Shoes" + n, g, item, Shoes, false));
                break;
            case Kind::Purse:
                s->purse.push_back(Wearable("Bag" + n, g, item, Bag, false));
                break;
            case Kind::Hat:
                s->hat.push_back(Wearable("Hat" + n, g, item, Hat, false));
                break;
            // Eyes, brows, shadow and blush make no objects here; they become sprite lists after
            // this loop. The rooms are made by BuildRoom.
            default:
                break;
            }
        }
        switch (cat.kind) {
        case Kind::Eye:
            // The pivot has to match the lens holder's point. That lies 262 pixels down a canvas
            // 1000 high, and 1 - 262 / 1000 is 0.738 from the bottom. With the centre as pivot the
            // picked eyes would sit too high.
            s->eyeSprite = Sprites(cat, {0.5f, 0.738f});
            break;
        case Kind::EyeBrow:
            s->eyeBrowSprite = Sprites(cat);
            break;
        case Kind::EyeShade:
            s->eyeshadeSprite = Sprites(cat);
            break;
        case Kind::Blush:
            s->blushSprite = Sprites(cat);
            break;
        default:
            break;
        }
    }
    // The lens holder sits on the eyes (the face items' sparkle point); its sprite is drawn at
    // 0.7 of the holder, so the holder is 1/0.7 of the girl and the eye layer lines up.
    GameObject* lens = GameObject::Create("Lens", g);
    lens->transform()->SetLocalPosition(OnGirl({300, 262}));
    lens->transform()->SetLocalScale({1 / 0.7f, 1 / 0.7f, 1});
    FaceDisplay("LensSprite", lens->transform(), Lens);
    // The script gets the holder, which is active, and not the hidden display under it. For brows,
    // shadow and blush it gets the display itself.
    s->lens = lens;
    s->eye_brow = FaceDisplay("BrowColour", g, BrowColour);
    s->eye_shade = FaceDisplay("EyeShade", g, Shade);
    s->blush_on = FaceDisplay("Blush", g, Blush);
    // Has to follow the eye shade's creation, since it takes the renderer from that object.
    lid->drawnOnLid = {s->eye_shade->GetComponent<SpriteRenderer>()};
}

// Makes the default room and the choosable ones in the same spot, with only the default showing.
// Background i wears look i, the same number as in the catalogue's list of rooms; look -1 leaves
// the drawing in its own colours.
void BuildRoom(DressUpScript* s) {
    auto room = [&](const std::string& name, int look, bool shown) {
        SpriteRenderer* sr = kit::Sprite(name, "dressup/bg_dressup.svg", nullptr, {0.8f, 0.8f, 0},
                                         SortingLayer::Background, -100, BackgroundLook(look));
        sr->transform()->SetLocalScale({kRoomScale, kRoomScale, 1});
        sr->gameObject()->SetActive(shown);
        return sr->gameObject();
    };
    s->defaultBackground = room("DefaultBackground", -1, true);
    for (int i = 0; i < DressUpScript::kBackgroundCount; ++i)
        s->background.push_back(room("Background" + std::to_string(i), i, false));
}

// Heart balloons that float in next to her when she is done.
GameObject* BuildBalloons(Scene& scene) {
    GameObject* boy = scene.CreateGameObject("Boy");
    boy->transform()->SetPosition({30, 0.53f, 0}); // beyond the widest view until it is called in
    const Vector3 spots[] = {{0, 2.2f, 0}, {0.9f, 2.9f, 0}, {-0.7f, 3.2f, 0}};
    int order = 30;
    for (const Vector3& at : spots) {
        SpriteRenderer* heart =
            kit::Sprite("Balloon", "decor/heart.svg", boy->transform(), at, SortingLayer::Default, order++);
        heart->transform()->SetLocalScale({1.6f, 1.6f, 1});
        // `order` has already moved on to 31, 32 and 33 here, so the remainders are 1, 2 and 0 and
        // the values 1.8, 2.0 and 1.6. The three hearts therefore do not bob in step.
        heart->gameObject()->AddComponent<Animator>()->AddState(
            "Float", AnimationClips::Bob(0.15f, 1.6f + 0.2f * float(order % 3)));
    }
    return boy;
}

// Builds the pop-up switched off. Its buttons do no more than lock themselves and call the
// script's PopUpClose, so moving it away is the script's work.
GameObject* BuildPopUp(Transform* ui, DressUpScript* s) {
    RectTransform* popUp = kit::Stretch("IntroPopUp", ui);
    kit::UIImage("PopUpBackdrop", popUp, "ui/popup_backdrop.svg", {0, 0}, {0, 0})
        ->rectTransform()
        ->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Image* panel = kit::UIImage("PopUpPanel", popUp, "ui/popup_panel.svg", {0, 0}, {1000, 760});
    // The panel starts at no size at all. Switching the pop-up on shows just the backdrop until
    // something scales the panel up.
    panel->transform()->SetLocalScale({0, 0, 1});
    kit::UIText("PopUpTitle", panel->transform(), "Dress Up!", {0, 288}, {560, 90}, 64, kit::colour::White);
    kit::UIText("PopUpText", panel->transform(),
                "Pick a category on the left,\nthen dress her up!\nVisit four to finish.", {0, 30},
                {760, 300}, 46, kit::colour::Plum);
    Ref<DressUpScript> script(s);
    // Holds a Ref and tests it at the press, so a press after the script is gone does nothing.
    auto close = [script] {
        if (script) script->PopUpClose();
    };
    Button* x = kit::UIButton("PopUpCloseButton", panel->transform(), "ui/btn_close.svg", {420, 250},
                              {140, 140}, nullptr);
    Button* ok = kit::TextButton("PopUpOkButton", panel->transform(), "ui/plate_mint.svg", "Let's go!",
                                 {0, -230}, {400, 134}, nullptr);
    // One close only: a second press would run the slide-in twice.
    Ref<Button> xr(x), okr(ok);
    auto once = [xr, okr, close] {
        if (xr) xr->interactable = false;
        if (okr) okr->interactable = false;
        close();
    };
    // Added afterwards because the handler needs both buttons to exist: pressing either one locks
    // the two of them. That is why they were created with no handler.
    x->onClick.AddListener(once);
    ok->onClick.AddListener(once);
    popUp->gameObject()->SetActive(false);
    return popUp->gameObject();
}

// The pulse runs through the button's Animator and drives its scale, so code that sets the scale
// itself has to stop the animator first.
Button* RoundButton(const std::string& name, Transform* ui, const std::string& art, Vector2 at, float size,
                    std::function<void()> press, Vector2 anchor = kit::anchor::TopRight) {
    Button* b = kit::UIButton(name, ui, art, at, {size, size}, std::move(press), anchor);
    b->gameObject()->AddComponent<Animator>()->AddState("Idle", AnimationClips::Pulse(1.06f, 1.4f));
    return b;
}
} // namespace

// The order matters where a part is passed on: the canvas and the rewarded video come before the
// lists, the settings panel before its button, and the controls before the photo's list of things
// to hide.
void BuildDressUpScene(Scene& scene) {
    Camera* camera = kit::MainCamera(scene);
    camera->orthographicSize = kFullView;
    camera->transform()->SetPosition({0.8f, 0.8f, -10});
    auto* s = camera->gameObject()->AddComponent<DressUpScript>();
    Ref<DressUpScript> sr(s);

    BuildRoom(s);
    BuildGirl(scene, s);
    s->boy = BuildBalloons(scene);

    s->completeSound = kit::Clip("sparkle");
    s->dressSound = kit::Clip("chime");
    s->popSound = kit::Clip("pop");
    s->zoomSound = kit::Clip("whoosh");
    s->taskCompleteSound = kit::Clip("fanfare");
    s->endSound = kit::Clip("chime");
    s->completePS = BuildSelectSparkle("completePS");
    s->taskCompletePS = BuildSelectSparkle("taskCompletePS");
    s->final_particle = BuildSelectSparkle("final_particle");
    s->endPS = BuildSelectSparkle("endPS");

    // The photo: its own camera on the whole girl, the frame riding with the main view.
    GameObject* photoCam = scene.CreateGameObject("PhotoCamera");
    photoCam->transform()->SetPosition({0.8f, 1.85f, -10});
    Camera* pc = photoCam->AddComponent<Camera>();
    pc->orthographicSize = 5.8f;
    pc->backgroundColor = {1, 0.88f, 0.93f, 1};
    auto* photo = photoCam->AddComponent<CameraScript>();
    // 960 by 540 is 16:9.
    photo->captureWidth = 960;
    photo->captureHeight = 540;
    photo->format = CameraScript::Format::PNG;
    photo->CameraPicClickSound = kit::Clip("shutter");
    GameObject* mount = scene.CreateGameObject("PhotoMount");
    mount->AddComponent<FollowView>()->referenceSize = 5.5f;
    // The pivot is 1 - 310 / 720, about 0.569. The frame's origin is thus 310 pixels below the top
    // of a drawing 720 high, a little above its middle, and it hangs from the mount by that point.
    SpriteRenderer* frame =
        kit::Sprite("PhotoFrame", "dressup/photo_frame.svg", mount->transform(), {0, 0, 0},
                    SortingLayer::DefaultLayer, 999, {}, {0.5f, 1 - 310.f / 720});
    frame->gameObject()->SetActive(false);
    photo->frame = frame->gameObject();

    Transform* ui = kit::UICanvas(scene)->transform();
    auto* rewarded = scene.CreateGameObject("RewardedVideo")->AddComponent<RewardedVideoScript>();
    s->selectionScrollObject = BuildCategoryList(ui, s);
    s->dressUpScrollObject = BuildItemList(ui, s, rewarded);

    Button* tick = RoundButton(
        "TickButton", ui, "ui/btn_tick.svg", {-140, -110}, 210,
        [sr] {
            if (sr) sr->TickButtonPressed();
        },
        kit::anchor::Right);
    // The tick is put away in four ways: not pressable, animator stopped, no size, switched off.
    // Bringing it in means undoing each of them, and the pulse must stay off while it grows or it
    // would fight over the scale.
    tick->interactable = false;
    tick->gameObject()->GetComponent<Animator>()->SetEnabled(false);
    tick->transform()->SetLocalScale({0, 0, 1});
    tick->gameObject()->SetActive(false); // it grows in once four categories were visited
    s->tickButton = tick->gameObject();
    Button* cam = RoundButton("CameraButton", ui, "dressup/btn_camera.svg", {-140, 130}, 180, nullptr,
                              kit::anchor::Right);
    Ref<CameraScript> pr(photo);
    cam->onClick.AddListener([pr] {
        if (pr) pr->TakeScreenShot();
    });
    photo->forClicking = cam;
    // The task counts as complete when the photo has ended, not when the camera button is pressed.
    photo->onPhotoEnd = [sr] {
        if (sr) sr->TaskComplete();
    };
    // The exits sit in the top-left corner above the category list: at 4:3 the top right of a
    // close view is her hair.
    Button* home = RoundButton(
        "HomeButton", ui, "ui/btn_home.svg", {90, -74}, 124,
        [sr] {
            if (sr) sr->FinalButtonPressed(kMainMenuScene);
        },
        kit::anchor::TopLeft);
    // Leaves by the same call as the home button, but names this scene as the destination, which
    // starts the dressing over.
    Button* replay = RoundButton(
        "ReplayButton", ui, "ui/btn_replay.svg", {226, -74}, 124,
        [sr] {
            if (sr) sr->FinalButtonPressed(kDressUpScene);
        },
        kit::anchor::TopLeft);
    s->homeButton = home->gameObject();
    s->replayButton = replay->gameObject();
    // Both fields hold the same button, so a change made through one shows in the other.
    s->reloadBtn = replay->gameObject();

    auto* lock = scene.CreateGameObject("EnableDisableItems")->AddComponent<EnableDisableItems>();
    lock->disableMultiTouch = true;
    SettingScript* settings = BuildSettingsPanel(ui, SettingsLayout::SpriteKnob, {true});
    Button* settingButton = BuildSettingButton(ui, settings, {-110, -205});
    // The tick is not in this list; the script holds it as its tickButton.
    for (GameObject* go :
         {settingButton->gameObject(), cam->gameObject(), home->gameObject(), replay->gameObject()})
        lock->buttons.push_back(go);
    photo->settingButton = settingButton->gameObject();
    // A control added to the canvas later has to be listed here too, or it stays in view while the
    // photo is taken.
    for (GameObject* go :
         {s->selectionScrollObject.Get(), s->dressUpScrollObject.Get(), cam->gameObject(),
          settingButton->gameObject(), tick->gameObject(), home->gameObject(), replay->gameObject()})
        photo->hideObjects.push_back(go);

    s->popUp = BuildPopUp(ui, s);
    BuildRewardedPopUps(ui, rewarded, {"Unlock!", "Watch a short video\nto unlock this look?"});

    // A white sheet over the whole screen, stretched by its anchors. It starts clear and takes no
    // presses; otherwise it would block the buttons beneath it even while unseen.
    Image* flash = kit::UIImage("Flash", ui, "", {0, 0}, {0, 0});
    flash->rectTransform()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    flash->color = {1, 1, 1, 0};
    flash->raycastTarget = false;
    auto* flashAnim = flash->gameObject()->AddComponent<Animator>();
    // Idle holds the sheet clear; FlashAnimation starts at full white and fades out over 0.6
    // seconds.
    flashAnim->AddState("Idle", AnimationClips::Fade(0, 0, 0.1f));
    flashAnim->AddState("FlashAnimation", AnimationClips::Fade(1, 0, 0.6f));
    photo->Flash = flash->gameObject();
    ConnectCameraToAlbum(*photo);
    BuildPhotoAlbum(scene);

    BuildAdsScript(scene, true, true);
    kit::Manager(scene);
    kit::Sound(scene);
    BackgroundMusic::Play(MusicPiece::DressUp);
    kit::Fader(scene);
}

} // namespace game
