#include "game/core/EyeScript.h"

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void EyeScript::ShowLid(bool shown) {
    if (IsSpriteBased) {
        if (auto sr = GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(shown);
    } else if (IsImageBased) {
        if (auto img = GetComponent<engine::Image>()) img->SetEnabled(shown);
    }
}

void EyeScript::OpenEyeLid() {
    ShowLid(false);
    Invoke("CloseEyeLid", engine::Random::Range(minDelay, maxDelay));
}

void EyeScript::CloseEyeLid() {
    ShowLid(true);
    Invoke("OpenEyeLid", 0.25f);
}

bool EyeScript::CallMethod(std::string_view name, const int* arg) {
    static const engine::MethodTable<EyeScript> table{{"OpenEyeLid", &EyeScript::OpenEyeLid},
                                                      {"CloseEyeLid", &EyeScript::CloseEyeLid}};
    return table.Call(*this, name, arg);
}

} // namespace game
