/*
 * Checks mesh colliders, mesh renderers and line renderers against coordinates worked out by hand.
 * Each test builds its objects in a World's scene function, then changes component fields and
 * looks at ray hits or at the entries from RenderQueue::Collect. No frame is ever run: a later
 * Collect or ray cast picks up the changed fields directly. Entries hold world-space vertices, so
 * the expected numbers already include position, rotation and scale.
 */
#include <doctest/doctest.h>

#include <cmath>

#include "RenderFixture.h"
#include "engine/camera/Camera.h"
#include "engine/core/EngineException.h"
#include "engine/core/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

using namespace engine;
using rendertest::World;

namespace {
// A quad canvas: mesh filter, renderer with a material, and collider.
GameObject* MakeCanvas(Scene& s, const std::string& name, Vector3 pos, Vector3 scale, float w = 2,
                       float h = 1) {
    GameObject* go = s.CreateGameObject(name);
    // The size is in local units and is multiplied by the scale: 2 x 1 at scale 2 covers 4 x 2 in
    // the world.
    go->AddComponent<MeshFilter>()->mesh = Mesh::Quad(w, h);
    auto* r = go->AddComponent<MeshRenderer>();
    // Each canvas gets its own material, so a texture or tint set on one does not show on another.
    r->material = std::make_shared<Material>("canvas");
    // The collider is handed no mesh. It depends on the filter's, which is why breaking that mesh
    // later in these tests also stops hits.
    go->AddComponent<MeshCollider>();
    go->transform()->SetLocalPosition(pos);
    go->transform()->SetLocalScale(scale);
    return go;
}
} // namespace

TEST_CASE("render: a mesh collider ray cast gives the texture coordinate under the point") {
    World w([](Scene& s) { MakeCanvas(s, "canvas", {3, 1, 0}, {2, 2, 1}); });
    auto* col = GameObject::Find("canvas")->GetComponent<MeshCollider>();
    // The 2 x 1 quad, doubled and moved, covers x 1..5 and y 0..2.
    struct Case {
        Vector2 world;
        Vector2 uv;
    };
    // With the quad spanning x 1..5 and y 0..2, u is (x - 1) / 4 and v is y / 2, so (4, 0.5) gives
    // (0.75, 0.25). The four corners are included because points on the edge count as hits, and
    // the centre lies on the diagonal the two triangles share.
    const Case cases[] = {
        {{1, 0}, {0, 0}},
        {{5, 2}, {1, 1}},
        {{1, 2}, {0, 1}},
        {{5, 0}, {1, 0}},
        {{3, 1}, {0.5f, 0.5f}},
        {{4, 0.5f}, {0.75f, 0.25f}},
        {{1.5f, 1.5f}, {0.125f, 0.75f}},
    };
    for (const Case& c : cases) {
        CAPTURE(c.world.x);
        CAPTURE(c.world.y);
        RaycastHit hit;
        REQUIRE(col->RaycastWorldPoint(c.world, hit));
        CHECK(hit.textureCoord.x == doctest::Approx(c.uv.x).epsilon(1e-4));
        CHECK(hit.textureCoord.y == doctest::Approx(c.uv.y).epsilon(1e-4));
        CHECK(hit.collider == col);
        // The three weights say how much each corner of the hit triangle contributes, so inside it
        // they must add up to one.
        float wsum = hit.barycentricCoordinate.x + hit.barycentricCoordinate.y + hit.barycentricCoordinate.z;
        CHECK(wsum == doctest::Approx(1));
    }
    RaycastHit miss;
    CHECK_FALSE(col->RaycastWorldPoint({5.1f, 1}, miss));
    CHECK_FALSE(col->RaycastWorldPoint({3, -0.01f}, miss));

    // Rotated a quarter turn: the quad's u now runs up the screen.
    col->transform()->SetLocalEulerZ(90);
    // Turned about its centre (3, 1), the quad now covers x 2..4 and y -1..3, so (3, 3) is the
    // middle of its u = 1 edge. Before the turn this point was outside.
    RaycastHit hit;
    REQUIRE(col->RaycastWorldPoint({3, 3}, hit)); // far end of the long side
    CHECK(hit.textureCoord.x == doctest::Approx(1).epsilon(1e-4));
    CHECK(hit.textureCoord.y == doctest::Approx(0.5f).epsilon(1e-4));

    col->SetEnabled(false);
    // The centre would be hit if the collider were enabled.
    CHECK_FALSE(col->RaycastWorldPoint({3, 1}, hit));
}

TEST_CASE("render: rays from the camera reach the nearest canvas and report how far it is") {
    Camera* cam = nullptr;
    World w([&](Scene& s) {
        cam = s.CreateGameObject("Main Camera")->AddComponent<Camera>();
        cam->gameObject()->tag = "MainCamera";
        cam->transform()->SetLocalPosition({0, 0, -10});
        MakeCanvas(s, "back", {0, 0, 5}, {4, 4, 1});
        MakeCanvas(s, "front", {0, 0, 1}, {1, 1, 1});
        // This canvas also lies on the line of the rays, but at distance -10. It would win a
        // search for the smallest distance if hits behind the origin counted.
        MakeCanvas(s, "behindCamera", {0, 0, -20}, {4, 4, 1});
    });
    // Set before any conversion, so that WorldToScreenPoint and ScreenPointToRay work with the
    // same screen size.
    Screen::SetSize(1000, 500);
    RaycastHit hit;
    Vector3 screen = cam->WorldToScreenPoint({0.5f, 0.25f, 0});
    REQUIRE(MeshCollider::RaycastAll(cam->ScreenPointToRay({screen.x, screen.y}), hit));
    CHECK(hit.collider->gameObject()->name == "front");
    // From the camera at z -10 to the canvas at z 1.
    CHECK(hit.distance == doctest::Approx(11));
    // The front canvas spans x -1..1 and y -0.5..0.5, so the point (0.5, 0.25) is three quarters
    // along both axes. The rays run parallel, so the depth of the point used for the conversion
    // does not shift the result.
    CHECK(hit.textureCoord.x == doctest::Approx(0.75f).epsilon(1e-4));
    CHECK(hit.textureCoord.y == doctest::Approx(0.75f).epsilon(1e-4));

    // Beside the small canvas only the large one behind it is under the pointer.
    screen = cam->WorldToScreenPoint({2, 0, 0});
    REQUIRE(MeshCollider::RaycastAll(cam->ScreenPointToRay({screen.x, screen.y}), hit));
    CHECK(hit.collider->gameObject()->name == "back");
    CHECK(hit.point.z == doctest::Approx(5));
    // The back canvas is 8 wide and spans x -4..4, so x = 2 gives (2 + 4) / 8.
    CHECK(hit.textureCoord.x == doctest::Approx(0.75f).epsilon(1e-4));

    // A ray that stops short, and one running along the plane, hit nothing.
    CHECK_FALSE(MeshCollider::RaycastAll({{2, 0, -10}, {0, 0, 1}}, hit, 10));
    CHECK_FALSE(MeshCollider::RaycastAll({{2, 0, -10}, {1, 0, 0}}, hit));
}

TEST_CASE("render: a mesh renderer draws its mesh in world space with the material's texture") {
    LogCapture log;
    World w([](Scene& s) { MakeCanvas(s, "canvas", {3, 1, 0}, {2, 2, 1}); });
    auto* go = GameObject::Find("canvas");
    // This is a shared pointer to the renderer's own material, so the changes below reach what is
    // drawn.
    auto material = go->GetComponent<MeshRenderer>()->material;
    auto tex = std::make_shared<Texture2D>(64, 32);
    tex->filterMode = FilterMode::Point;
    CHECK(material->HasProperty("_MainTex"));
    CHECK_FALSE(material->HasProperty("_Paint"));
    material->SetTexture("_Paint", tex);
    CHECK(log.Contains(LogLevel::Error, "has no texture property '_Paint'"));
    // Setting an unknown property only logs; it does not create the property.
    CHECK(material->GetTexture("_Paint") == nullptr);
    material->SetTexture("_MainTex", tex);
    material->color = Color(1, 0, 0, 1);

    auto list = RenderQueue::Collect();
    REQUIRE(list.size() == 1);
    const RenderEntry& e = list[0];
    CHECK(e.kind == RenderKind::Mesh);
    CHECK(e.texture == tex);
    CHECK(e.filterMode == FilterMode::Point);
    REQUIRE(e.vertices.size() == 4);
    // Two triangles that share the diagonal from corner 0 to corner 2.
    CHECK(e.indices == std::vector<int>{0, 1, 2, 0, 2, 3});
    // Corners run counter-clockwise from the bottom left, so 0 and 2 are opposite ones.
    CHECK(e.vertices[0].position == Vector2(1, 0));
    CHECK(e.vertices[2].position == Vector2(5, 2));
    CHECK(e.vertices[2].uv == Vector2(1, 1));
    // The material's tint travels in the vertex colours.
    CHECK(e.vertices[1].color == Color(1, 0, 0, 1));
    CHECK(go->GetComponent<MeshRenderer>()->bounds() == Rect(1, 0, 4, 2));

    // A broken mesh is neither drawn nor hit.
    go->GetComponent<MeshFilter>()->mesh->triangles.push_back(7);
    // Index 7 points past the four vertices. The whole mesh is dropped rather than just the bad
    // triangle.
    CHECK(RenderQueue::Collect().empty());
    RaycastHit hit;
    CHECK_FALSE(go->GetComponent<MeshCollider>()->RaycastWorldPoint({3, 1}, hit));
}

TEST_CASE("render: a line renderer strip follows its points, widths and colours") {
    LineRenderer* line = nullptr;
    World w([&](Scene& s) {
        line = s.CreateGameObject("line")->AddComponent<LineRenderer>();
        // This offset must not show up while the line uses world space; it matters only once
        // useWorldSpace is turned off below.
        line->transform()->SetLocalPosition({10, 0, 0});
    });
    CHECK(line->positionCount() == 2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {2, 0, 0});
    line->startWidth = 0.2f;
    line->endWidth = 0.4f;
    line->startColor = Color(1, 0, 0, 1);
    line->endColor = Color(0, 0, 1, 1);
    // Valid indices are 0 and 1 here: SetPosition changes existing points and does not add new
    // ones.
    CHECK_THROWS_AS(line->SetPosition(2, {0, 0, 0}), EngineException);

    auto list = RenderQueue::Collect();
    REQUIRE(list.size() == 1);
    // A reference into list, so it must not be used once list is assigned again further down.
    const RenderEntry& e = list[0];
    CHECK(e.kind == RenderKind::Line);
    CHECK(e.texture == nullptr);
    REQUIRE(e.vertices.size() == 4);
    auto near = [](Vector2 a, Vector2 b) {
        return std::fabs(a.x - b.x) < 1e-5f && std::fabs(a.y - b.y) < 1e-5f;
    };
    // Each end is widened by half its width to either side: 0.1 at the start and 0.2 at the end.
    // The corners go round the quad, from below the start to above it, then above the end and
    // below it.
    CHECK(near(e.vertices[0].position, {0, -0.1f}));
    CHECK(near(e.vertices[1].position, {0, 0.1f}));
    CHECK(near(e.vertices[2].position, {2, 0.2f}));
    CHECK(near(e.vertices[3].position, {2, -0.2f}));
    CHECK(e.vertices[0].color == Color(1, 0, 0, 1));
    CHECK(e.vertices[2].color == Color(0, 0, 1, 1));
    Rect b = line->bounds();
    // The bounds are padded by half the larger width: -0.2 on the left, and 2 + 2 x 0.2 = 2.4
    // across.
    CHECK(b.x == doctest::Approx(-0.2f));
    CHECK(b.width == doctest::Approx(2.4f));

    // Local points move with the object.
    line->useWorldSpace = false;
    CHECK(near(line->WorldPoints()[1], {12, 0}));

    // The paint canvas hides its preview line far away; a camera then leaves it out.
    line->useWorldSpace = true;
    line->SetPosition(0, {99999, 99999, 99999});
    line->SetPosition(1, {99999, 99999, 99999});
    CHECK(RenderQueue::Collect().empty()); // zero length: nothing to draw
    Camera* cam = GameObject::Create("cam")->AddComponent<Camera>();
    // Now the line has length again, so it is collected without a view rectangle, and only the
    // camera's rectangle can leave it out.
    line->SetPosition(1, {99998, 99999, 0});
    CHECK(RenderQueue::Collect().size() == 1);
    CHECK(RenderQueue::Collect(cam->WorldRect()).empty());

    // Three points: two quads sharing the middle width.
    line->SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
    list = RenderQueue::Collect();
    REQUIRE(list.size() == 1);
    // Each segment has four vertices and six indices of its own, so two segments give 8 and 12.
    CHECK(list[0].vertices.size() == 8);
    CHECK(list[0].indices.size() == 12);
    // u runs along the line, and vertex 2 is at the end of the first of two equally long segments.
    CHECK(list[0].vertices[2].uv.x == doctest::Approx(0.5f));
}
