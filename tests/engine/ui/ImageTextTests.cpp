/*
 * Checks the meshes that images build for fills and aspect, the sizes they take from sprites, and
 * the widths and heights that texts ask for. Meshes are judged by their total area and bounding
 * box, so the tests do not depend on how a shape is cut into triangles. Image boxes follow from a
 * rect of 100 x 100 units around the centre (960, 540), that is 910..1010 by 490..590.
 */
#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"

using namespace engine;
using namespace uitest;

namespace {
// Adds up half the cross product of two edges for each three indices. The absolute value makes the
// winding irrelevant, and triangles that overlap count twice.
float MeshArea(const UIMesh& m) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[std::size_t(m.indices[i])].position;
        Vector2 b = m.vertices[std::size_t(m.indices[i + 1])].position;
        Vector2 c = m.vertices[std::size_t(m.indices[i + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}
// Smallest box around all vertices, as corner, width and height. It reads the first vertex without
// asking, so the mesh must not be empty.
Rect MeshBox(const UIMesh& m) {
    std::vector<Vector2> p;
    for (const UIVertex& v : m.vertices)
        p.push_back(v.position);
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (Vector2 q : p) {
        x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Gives widths that can be worked out by hand: characters times font size, doubled for bold.
struct CountingMeasurer : TextMeasurer {
    float MeasureWidth(const std::string& s, int size, bool bold) const override {
        return float(s.size()) * float(size) * (bold ? 2.f : 1.f);
    }
};
} // namespace

TEST_CASE("an image's fill amount stays within 0..1") {
    UiFixture f;
    Image* img = UiFixture::ImageAt("img", f.canvasRect(), {0, 0}, {100, 100});
    LogCapture log;
    struct Case {
        float in, out;
    };
    for (Case c : std::vector<Case>{{0.3f, 0.3f}, {1.5f, 1}, {-0.2f, 0}, {1, 1}, {0, 0}}) {
        img->SetFillAmount(c.in);
        CHECK(img->fillAmount() == c.out);
    }
    // Limiting an ordinary number is silent; the warning is kept for values that are no number.
    CHECK_FALSE(log.Contains(LogLevel::Warning, "fill amount"));
    // NaN fails every ordered comparison, so comparing with 0 and 1 cannot be trusted to limit it.
    // It has to end as 0, with a warning.
    img->SetFillAmount(std::numeric_limits<float>::quiet_NaN());
    CHECK(img->fillAmount() == 0);
    CHECK(log.Contains(LogLevel::Warning, "fill amount"));
}

TEST_CASE("a filled image draws only its filled part") {
    UiFixture f;
    // 100 x 100 at (910..1010, 490..590); a sprite covering the right half of a 200 x 100 texture.
    Image* img = UiFixture::ImageAt("img", f.canvasRect(), {0, 0}, {100, 100});
    auto tex = std::make_shared<Texture2D>(200, 100);
    img->sprite = Sprite::Create(tex);
    // The sprite covers u from 0.5 to 1, so texture coordinates taken from the whole texture would
    // show up in the check of maxU.
    img->sprite->rect = {100, 0, 100, 100};
    img->type = Image::Type::Filled;
    // One mesh serves all calls below, so PopulateMesh has to replace what the last call left and
    // not add to it.
    UIMesh mesh;

    img->fillMethod = Image::FillMethod::Horizontal;
    img->SetFillAmount(0.25f);
    img->PopulateMesh(mesh);
    CHECK(Near(MeshBox(mesh), Rect(910, 490, 25, 100)));
    float maxU = 0;
    for (const UIVertex& v : mesh.vertices)
        maxU = std::max(maxU, v.uv.x);
    CHECK(maxU == doctest::Approx(0.5f + 0.25f * 0.5f)); // a quarter into the sprite's half
    img->fillOrigin = Image::Right;
    img->PopulateMesh(mesh);
    // The same quarter, now measured from the right edge: 1010 - 25 = 985.
    CHECK(Near(MeshBox(mesh), Rect(985, 490, 25, 100)));

    img->fillMethod = Image::FillMethod::Vertical;
    img->fillOrigin = Image::Top;
    img->SetFillAmount(0.4f);
    img->PopulateMesh(mesh);
    // 40 of 100 units hang from the top edge, so the box starts at 590 - 40 = 550.
    CHECK(Near(MeshBox(mesh), Rect(910, 550, 100, 40)));

    img->fillMethod = Image::FillMethod::Radial360;
    for (int origin = 0; origin < 4; ++origin)
        for (float amount : {0.125f, 0.25f, 0.625f, 1.f}) { // whole octants: area follows the angle
            CAPTURE(origin);
            CAPTURE(amount);
            img->fillOrigin = origin;
            img->SetFillAmount(amount);
            img->PopulateMesh(mesh);
            // Lines from the centre at steps of 45 degrees cut a square into eight equal parts, so
            // 0.125 gives 1250 whatever the origin. Between those angles the area would not follow
            // the amount.
            CHECK(MeshArea(mesh) == doctest::Approx(10000 * amount).epsilon(1e-3));
        }
    // A quarter clockwise from the top is the top-right quadrant.
    img->fillOrigin = Image::Origin360Top;
    img->SetFillAmount(0.25f);
    img->PopulateMesh(mesh);
    CHECK(Near(MeshBox(mesh), Rect(960, 540, 50, 50)));
    // The other way round from the top, the quarter is the top-left quadrant.
    img->fillClockwise = false;
    img->PopulateMesh(mesh);
    CHECK(Near(MeshBox(mesh), Rect(910, 540, 50, 50)));

    img->SetFillAmount(0);
    img->PopulateMesh(mesh);
    CHECK(mesh.vertices.empty());
    // A simple image ignores the fill amount, which is still 0 here, and draws its whole rect.
    img->type = Image::Type::Simple;
    img->PopulateMesh(mesh);
    CHECK(Near(MeshArea(mesh), 10000, 0.5f));
}

TEST_CASE("an image keeps its sprite's shape when asked, and takes the sprite's own size") {
    UiFixture f;
    Image* img = UiFixture::ImageAt("img", f.canvasRect(), {0, 0}, {100, 100});
    img->sprite = Sprite::Create(std::make_shared<Texture2D>(200, 100));
    UIMesh mesh;
    img->preserveAspect = true;
    img->PopulateMesh(mesh);
    // A 2:1 sprite in a square of 100 becomes 100 x 50, centred, so it starts at 540 - 25 = 515.
    CHECK(Near(MeshBox(mesh), Rect(910, 515, 100, 50)));
    img->SetNativeSize();
    CHECK(img->rectTransform()->sizeDelta() == Vector2(200, 100));
    img->sprite->pixelsPerUnit = 200; // twice as dense art draws half as large
    img->SetNativeSize();
    CHECK(img->rectTransform()->sizeDelta() == Vector2(100, 50));
}

TEST_CASE("a text's preferred width comes from the installed measurer, else from an estimate") {
    UiFixture f;
    Text* t =
        UiFixture::Centred("label", f.canvasRect(), {0, 0}, {300, 60})->gameObject()->AddComponent<Text>();
    t->text = "Play\nSettings";
    t->fontSize = 40;
    // The estimate is not tied to a number, only to being positive and growing in step with the
    // font size.
    float estimate = t->preferredWidth();
    CHECK(estimate > 0);
    t->fontSize = 80;
    CHECK(t->preferredWidth() == doctest::Approx(estimate * 2));

    CountingMeasurer measurer;
    Text::SetMeasurer(&measurer);
    // Lines are measured one by one: "Settings" has 8 characters, while the whole text taken as
    // one line would have 13.
    CHECK(t->preferredWidth() == doctest::Approx(8 * 80)); // the wider line
    t->fontStyle = FontStyle::Bold;
    CHECK(t->preferredWidth() == doctest::Approx(8 * 80 * 2));
    // The measurer is a local object known by its address, so it must be taken out before this
    // scope ends.
    Text::SetMeasurer(nullptr);
    // Two lines of at least 80 each, with 1 unit left for rounding.
    CHECK(t->preferredHeight() > 2 * 80 - 1);
}
