#include "platform/web/WebNetwork.h"

#include <emscripten.h>

namespace platform {

namespace {
// clang-format off (the bodies are JavaScript, whose === it would split)
EM_JS(int, JsNetworkReachable, (), {
    if (typeof navigator != "undefined" && typeof navigator.onLine == "boolean")
        return navigator.onLine ? 1 : 0;
    if (typeof process != "undefined" && typeof require == "function") {
        var interfaces = require("os").networkInterfaces();
        for (var name in interfaces)
            for (var i = 0; i < interfaces[name].length; ++i)
                if (!interfaces[name][i].internal) return 1;
    }
    return 0;
});
// clang-format on
} // namespace

bool WebNetworkReachable() {
    return JsNetworkReachable() != 0;
}

} // namespace platform
