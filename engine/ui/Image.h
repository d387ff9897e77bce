#pragma once
#include "engine/render/Sprite.h"
#include "engine/render/SpriteTarget.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the rect, tinted with color. Without a sprite it is a solid
// rectangle of its colour. Filled images show only fillAmount (0..1) of the sprite, cut
// horizontally, vertically or as a pie (radial 360).
class Image : public Graphic, public SpriteTarget {
  public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    SpritePtr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Fits the sprite inside the rect without stretching it (placed by the rect's pivot).
    bool preserveAspect = false;

    float fillAmount() const { return fill; }
    void SetFillAmount(float value);

    SpritePtr GetSprite() const override { return sprite; }
    void SetSprite(SpritePtr value) override { sprite = std::move(value); }

    // Sizes the rect to the sprite's own size (100 sprite pixels per unit make one canvas
    // unit per pixel).
    void SetNativeSize();
    // The part of the rect the sprite is drawn in, local units (preserveAspect applied).
    Rect DrawingRect() const;

    void PopulateMesh(UIMesh& mesh) const override;

  private:
    float fill = 1;
};

} // namespace engine
