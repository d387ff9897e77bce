#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

// A region of a texture drawn at `pixelsPerUnit` (100 by default), placed by its pivot
// (0..1 within the region; 0.5, 0.5 is the centre).
struct Sprite {
    std::string name;
    Texture2DPtr texture;
    Rect rect; // pixels within the texture
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    Vector2 WorldSize() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }

    static std::shared_ptr<Sprite> Create(Texture2DPtr texture, Vector2 pivot = {0.5f, 0.5f},
                                          float ppu = 100) {
        auto s = std::make_shared<Sprite>();
        s->texture = texture;
        if (texture) {
            s->rect = {0, 0, float(texture->Width()), float(texture->Height())};
            s->name = texture->name;
        }
        s->pivot = pivot;
        s->pixelsPerUnit = ppu;
        return s;
    }
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
