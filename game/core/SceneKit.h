#pragma once
#include <functional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/camera/Camera.h"
#include "engine/core/Math.h"
#include "engine/object/GameObject.h"
#include "engine/render/ColourSubstitution.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class ScreenFader;
class SoundManager;
class GameManager;

// The pieces every scene builder puts together: camera, canvas, fader, sound service,
// sprites from the art folder and UI widgets. Art paths are relative to assets/art.
namespace kit {

// Canvas-space anchors for edge-docked UI (the canvas is 1080 units high at every aspect).
namespace anchor {
constexpr engine::Vector2 Centre{0.5f, 0.5f};
constexpr engine::Vector2 TopLeft{0, 1};
constexpr engine::Vector2 TopRight{1, 1};
constexpr engine::Vector2 BottomLeft{0, 0};
constexpr engine::Vector2 BottomRight{1, 0};
constexpr engine::Vector2 Top{0.5f, 1};
constexpr engine::Vector2 Bottom{0.5f, 0};
constexpr engine::Vector2 Left{0, 0.5f};
constexpr engine::Vector2 Right{1, 0.5f};
} // namespace anchor

// The full path of a drawing under assets/art.
std::string Art(const std::string& relative);

engine::Camera* MainCamera(engine::Scene& scene, engine::Color background = {0.98f, 0.9f, 0.95f, 1});
// A screen-space canvas; the first one of a scene also brings the "EventSystem".
engine::Canvas* UICanvas(engine::Scene& scene, const std::string& name = "Canvas", int sortingOrder = 0);
ScreenFader* Fader(engine::Scene& scene);
// The scene's "SoundManager" with its effect and loop channels.
SoundManager* Sound(engine::Scene& scene);
GameManager* Manager(engine::Scene& scene);

// A world sprite at a position (world units), on a sorting layer.
engine::SpriteRenderer* Sprite(const std::string& name, const std::string& artPath, engine::Transform* parent,
                               engine::Vector3 position,
                               engine::SortingLayer layer = engine::SortingLayer::Default, int order = 0,
                               const engine::ColourSubstitution& colours = {},
                               engine::Vector2 pivot = {0.5f, 0.5f});
// A 1920x1080 drawing that keeps covering the screen at every aspect.
engine::SpriteRenderer* Background(const std::string& artPath);

engine::RectTransform* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                            engine::Vector2 position, engine::Vector2 size,
                            engine::Vector2 pivot = {0.5f, 0.5f});
// Stretched over the whole parent.
engine::RectTransform* Stretch(const std::string& name, engine::Transform* parent);
engine::Image* UIImage(const std::string& name, engine::Transform* parent, const std::string& artPath,
                       engine::Vector2 position, engine::Vector2 size,
                       engine::Vector2 anchor = anchor::Centre,
                       const engine::ColourSubstitution& colours = {});
engine::Button* UIButton(const std::string& name, engine::Transform* parent, const std::string& artPath,
                         engine::Vector2 position, engine::Vector2 size, std::function<void()> onClick,
                         engine::Vector2 anchor = anchor::Centre);
engine::Text* UIText(const std::string& name, engine::Transform* parent, const std::string& text,
                     engine::Vector2 position, engine::Vector2 size, int fontSize,
                     engine::Color colour = {0.36f, 0.18f, 0.33f, 1},
                     engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter,
                     engine::Vector2 anchor = anchor::Centre);
// A wide plate button with a run-time label.
engine::Button* TextButton(const std::string& name, engine::Transform* parent, const std::string& platePath,
                           const std::string& label, engine::Vector2 position, engine::Vector2 size,
                           std::function<void()> onClick, engine::Vector2 anchor = anchor::Centre);

// A synthesised clip by name ("click", "sparkle", "music", ...).
engine::AudioClipPtr Clip(const std::string& name);
// Synthesises every clip now (the app calls this at start-up so no scene pays for it).
void PrepareSounds();

// The palette of the style guide, for run-time text and tints.
namespace colour {
constexpr engine::Color Plum{0.36f, 0.18f, 0.33f, 1};
constexpr engine::Color White{1, 1, 1, 1};
constexpr engine::Color Cream{1, 0.97f, 0.93f, 1};
constexpr engine::Color Pink{0.97f, 0.51f, 0.71f, 1};
} // namespace colour

} // namespace kit
} // namespace game
