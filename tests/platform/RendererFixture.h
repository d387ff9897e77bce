#pragma once
#include <doctest/doctest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/object/GameObject.h"
#include "engine/render/GUI.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/art/SdlArtCache.h"
#include "platform/sdl/art/SdlFonts.h"
#include "platform/sdl/compositor/SdlTextureCache.h"
#include "platform/sdl/device/SdlPlatform.h"
#include "platform/sdl/device/SdlVideo.h"

namespace rendertest {

// The headless renderer on a small off-screen target with an engine and a camera 10 units
// high over a 320x180 screen (18 px a unit), background black.
struct RendererFixture {
    platform::SdlPlatform sdl;
    platform::SdlVideo video;
    std::unique_ptr<platform::SdlTextureCache> textures;
    std::unique_ptr<platform::SdlArtCache> art;
    std::unique_ptr<platform::SdlFonts> fonts;
    std::unique_ptr<platform::SdlRenderer> renderer;
    engine::Engine e;

    RendererFixture(int w = 320, int h = 180) {
        std::string error;
        REQUIRE(sdl.Init(true, error));
        REQUIRE(video.Open(true, w, h, error));
        engine::Screen::SetSize(w, h);
        textures = std::make_unique<platform::SdlTextureCache>(video.Renderer());
        art = std::make_unique<platform::SdlArtCache>(video.Renderer());
        fonts = std::make_unique<platform::SdlFonts>(video.Renderer());
        renderer = std::make_unique<platform::SdlRenderer>(video, *textures, *art, *fonts);
        renderer->drawEveryFrame = false;
        e.SetRenderer(renderer.get());
        engine::Camera::SetOffscreenRenderer(renderer.get());
        e.RegisterScene("r", [](engine::Scene& s) {
            auto* cam = s.CreateGameObject("Main Camera");
            cam->tag = "MainCamera";
            cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::black();
        });
        REQUIRE(e.LoadSceneNow("r"));
    }

    // The OnGUI pass of the next frame: an opaque black picture over the whole screen at
    // `alpha`, as the game's screen fader draws it.
    void FadeOver(float alpha) {
        static const engine::Texture2DPtr black = [] {
            auto t = std::make_shared<engine::Texture2D>(1, 1);
            t->SetPixel32(0, 0, engine::PackRGBA(0, 0, 0, 255));
            return t;
        }();
        engine::GUI::BeginFrame();
        engine::GUI::SetColor({1, 1, 1, alpha});
        engine::GUI::DrawTexture({0, 0, float(engine::Screen::width()), float(engine::Screen::height())},
                                 black);
    }

    // Draws the current state and reads it back for Pixel.
    void Draw() {
        renderer->DrawFrame();
        REQUIRE(video.ReadPixels(frame, frameWidth, frameHeight));
    }
    std::uint32_t PixelAfterDraw(int x, int y) {
        Draw();
        return Pixel(x, y);
    }
    // 0xRRGGBB of the last drawn frame (top-left origin).
    std::uint32_t Pixel(int x, int y) const {
        const std::uint8_t* p =
            frame.data() + (std::size_t(y) * std::size_t(frameWidth) + std::size_t(x)) * 4;
        return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    std::vector<std::uint8_t> frame;
    int frameWidth = 0, frameHeight = 0;
};

} // namespace rendertest
