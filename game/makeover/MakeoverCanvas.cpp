#include "game/makeover/MakeoverCanvas.h"

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshCollider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/SceneKit.h"
#include "game/makeover/MakeoverLayout.h"
#include "game/masking/MaskingHandler.h"
#include "game/masking/MyMasking.h"

namespace game::makeover {

using namespace engine;
using ImageMasking::MaskingHandler;
using ImageMasking::MyMasking;

GameObject* PaintCanvas(const std::string& name, Transform* parent, const std::string& art,
                        const ColourSubstitution& colours, FaceBox box, int brushSize, GameObject* tip,
                        int order, bool on) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition(FaceLocal(float(box.x0 + box.x1) / 2, float(box.y0 + box.y1) / 2));
    // The picture is the layer's box at the art's own resolution, 100 pixels a world unit.
    Texture2DPtr layer = Assets::ReadableTexture(kit::Art(art), 1000, 1000, colours,
                                                 {box.x0, box.y0, box.Width(), box.Height()});
    // A wash of alpha 1 over the whole box: too faint to see, but a painted pixel of it counts
    // as painted, so the measure weighs the share of the region brushed over and not only the
    // drawing's own strokes (thin lines and arcs could never fall under the thresholds).
    Texture2DPtr picture = layer;
    if (layer && layer->isReadable()) {
        std::vector<std::uint8_t> bytes = layer->GetRawTextureData();
        for (std::size_t i = 3; i < bytes.size(); i += 4)
            if (bytes[i] == 0) bytes[i] = 1;
        picture = std::make_shared<Texture2D>(layer->Width(), layer->Height(), std::move(bytes));
        picture->name = layer->name;
    }
    auto material = std::make_shared<Material>(name + " material");
    material->SetTexture("_MainTex", picture);

    MyMasking* canvas = go->AddComponent<MyMasking>();
    canvas->isInitialAlphaZero = true;
    canvas->paintColor = {255, 255, 255, 255};
    canvas->brushSize = brushSize;
    canvas->isFollowObject = on;
    canvas->stopTouch = !on;
    canvas->objectToFollow = tip;
    go->GetComponent<MeshFilter>()->mesh = Mesh::Quad(float(box.Width()) / 100, float(box.Height()) / 100);
    MeshRenderer* renderer = go->GetComponent<MeshRenderer>();
    renderer->material = material;
    renderer->sortingLayer = SortingLayer::Default;
    renderer->sortingOrder = order;
    go->AddComponent<MeshCollider>();
    go->AddComponent<MaskingHandler>();
    return go;
}

} // namespace game::makeover
