/*
 * Blinking runs as two calls that keep scheduling each other: OpenEyeLid hides the lid and waits a
 * random time between minDelay and maxDelay, CloseEyeLid shows it for a quarter second. Both go
 * through ShowLid, which for a sprite lid also moves the make-up's sorting orders up and back. The
 * names given to Invoke are the ones listed in CallMethod's table, so renaming a method means
 * changing both.
 */
#include "game/core/EyeScript.h"

#include "engine/core/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace game {

void EyeScript::ShowLid(bool shown) {
    if (IsSpriteBased) {
        if (auto sr = GetComponent<engine::SpriteRenderer>()) sr->SetEnabled(shown);
        LiftLidMakeup(shown);
    } else if (IsImageBased) {
        if (auto img = GetComponent<engine::Image>()) img->SetEnabled(shown);
    }
}

void EyeScript::LiftLidMakeup(bool shut) {
    auto* lid = GetComponent<engine::SpriteRenderer>();
    // A non-empty openOrders doubles as the "already lifted" mark. Without this test a second shut
    // in a row would save the lifted orders as if they were the open ones.
    if (!lid || shut == !openOrders.empty()) return;
    if (shut) {
        for (std::size_t i = 0; i < drawnOnLid.size(); ++i) {
            engine::Renderer* r = drawnOnLid[i].Get();
            // A vanished renderer still gets a placeholder 0, so the indexes of openOrders keep
            // matching drawnOnLid.
            openOrders.push_back(r ? r->sortingOrder : 0);
            // With the lid at order 5, the entries get 6, 7, 8 and so on, in list order.
            if (r) r->sortingOrder = lid->sortingOrder + 1 + int(i);
        }
        return;
    }
    for (std::size_t i = 0; i < drawnOnLid.size() && i < openOrders.size(); ++i)
        if (engine::Renderer* r = drawnOnLid[i].Get()) r->sortingOrder = openOrders[i];
    openOrders.clear();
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
