#pragma once
// A loaded scene with one paint canvas over the middle of a 1280x720 screen, and helpers that
// drive the pointer at canvas pixels.
#include <doctest/doctest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/masking/MaskingHandler.h"
#include "game/masking/MyMasking.h"

namespace canvastest {

using namespace engine;
using ImageMasking::MaskingHandler;
using ImageMasking::MyMasking;

// A readable picture with varied colours and opaque alpha.
inline Texture2DPtr Picture(int w, int h, std::uint8_t alpha = 255) {
    std::vector<std::uint8_t> bytes(std::size_t(w) * h * 4);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = i % 4 == 3 ? alpha : std::uint8_t(i * 7 + i / 4);
    auto t = std::make_shared<Texture2D>(w, h, std::move(bytes));
    t->name = "picture";
    return t;
}

struct SceneOptions {
    int pictureWidth = 100, pictureHeight = 50; // 0: no picture in the material
    bool eventSystem = true;
    bool camera = true;
    bool collider = true;
    bool mesh = true;
    bool handler = true;
    bool lineRenderer = false;
    std::vector<std::string> materialSlots{"_MainTex"};
    std::function<void(MyMasking&, Scene&)> configure;
};

// The quad is 10 x 5 world units at the origin; the camera shows 10 units of height, so one
// world unit is 72 screen pixels and the quad spans screen x 280..1000, y 180..540.
struct CanvasScene {
    LogCapture log; // before the engine, so set-up messages are seen
    Engine e;
    MyMasking* canvas = nullptr;
    MaskingHandler* handler = nullptr;
    Camera* camera = nullptr;
    GameObject* tip = nullptr;
    Texture2DPtr picture;
    MaterialPtr material;

    explicit CanvasScene(SceneOptions o = {}) {
        Screen::SetSize(1280, 720);
        if (o.pictureWidth > 0) picture = Picture(o.pictureWidth, o.pictureHeight);
        material = std::make_shared<Material>("canvas material", o.materialSlots);
        if (picture && material->HasProperty("_MainTex")) material->SetTexture("_MainTex", picture);
        e.RegisterScene("canvas", [&](Scene& s) {
            if (o.camera) {
                GameObject* c = s.CreateGameObject("Main Camera");
                c->tag = "MainCamera";
                camera = c->AddComponent<Camera>();
            }
            if (o.eventSystem) s.CreateGameObject("EventSystem")->AddComponent<EventSystem>();
            tip = s.CreateGameObject("Tip");
            GameObject* paint = s.CreateGameObject("Paint");
            canvas = paint->AddComponent<MyMasking>();
            if (o.mesh) paint->GetComponent<MeshFilter>()->mesh = Mesh::Quad(10, 5);
            paint->GetComponent<MeshRenderer>()->material = material;
            if (o.collider) paint->AddComponent<MeshCollider>();
            if (o.lineRenderer) paint->AddComponent<LineRenderer>();
            if (o.handler) handler = paint->AddComponent<MaskingHandler>();
            if (o.configure) o.configure(*canvas, s);
        });
        REQUIRE(e.LoadSceneNow("canvas"));
    }

    // The screen point over the centre of canvas pixel (x, y) of a 100 x 50 canvas.
    static Vector2 At(int x, int y) { return {280 + (x + 0.5f) * 7.2f, 180 + (y + 0.5f) * 7.2f}; }
    // Just inside the lower-left corner of that pixel, where the hit's pixel coordinates are
    // (x, y) plus a hair.
    static Vector2 AtCorner(int x, int y) { return {280 + (x + 0.01f) * 7.2f, 180 + (y + 0.01f) * 7.2f}; }
    static Vector2 Outside() { return {50, 50}; }
    // The world point over that pixel, for a followed object.
    static Vector3 WorldAt(int x, int y) { return {-5 + (x + 0.5f) * 0.1f, -2.5f + (y + 0.5f) * 0.1f, 0}; }

    void Frame() { e.Frame(1.f / 60); }
    void Press(Vector2 p) {
        Input::QueueMouseDown(p);
        Frame();
    }
    void MoveTo(Vector2 p) {
        Input::QueueMouseMove(p);
        Frame();
    }
    void Release(Vector2 p) {
        Input::QueueMouseUp(p);
        Frame();
    }

    std::uint8_t Alpha(int x, int y) const {
        return canvas->Pixels()[std::size_t((x + y * canvas->TexWidth()) * 4 + 3)];
    }
    // Alpha of pixel (x, y) as painted with alpha 255 on a transparent canvas: the picture's.
    bool Painted(int x, int y) const { return Alpha(x, y) != 0; }
};

} // namespace canvastest
