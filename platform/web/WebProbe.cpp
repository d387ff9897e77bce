// What a browser test (or a person at the console) may ask the running game from the page:
// where an object is on the canvas, what its label reads, and which scene is up. The driver
// script in the page (?script=) does the rest.
#include <emscripten.h>

#include <cstdio>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "platform/driver/ObjectLocator.h"

extern "C" {

// "x y scale": the point a finger would press on the object in canvas pixels from the top-left
// (as a touch lands) and its local x scale; "" when there is no such active object.
EMSCRIPTEN_KEEPALIVE const char* petal_locate(const char* path) {
    static std::string answer;
    answer.clear();
    engine::GameObject* go = platform::ObjectLocator::Find(path ? path : "");
    if (!go || !go->activeInHierarchy()) return answer.c_str();
    if (auto at = platform::ObjectLocator::ScreenPoint(*go)) {
        char text[96];
        std::snprintf(text, sizeof text, "%.1f %.1f %.3f", at->x, float(engine::Screen::height()) - at->y,
                      go->transform()->localScale().x);
        answer = text;
    }
    return answer.c_str();
}

// What the label of the active object reads on screen, in the player's language; "" when there
// is no such object or it has no label.
EMSCRIPTEN_KEEPALIVE const char* petal_text(const char* path) {
    static std::string answer;
    answer.clear();
    engine::GameObject* go = platform::ObjectLocator::Find(path ? path : "");
    const engine::Text* label = go && go->activeInHierarchy() ? go->GetComponent<engine::Text>() : nullptr;
    if (label) answer = label->shownText();
    return answer.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* petal_scene() {
    static std::string name;
    name = engine::Engine::Get().ActiveSceneName();
    return name.c_str();
}
}
