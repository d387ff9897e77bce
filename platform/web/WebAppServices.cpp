#include "platform/web/WebAppServices.h"

#include <emscripten.h>

#include "engine/core/Log.h"
#include "platform/web/WebNetwork.h"

namespace platform {
using engine::Log;

namespace {
// The page's helpers may be missing (the page shell was changed, or a test page): the game
// then goes on without the service.
// clang-format off (the bodies are JavaScript, whose === it would split)
EM_JS(int, PageOpenLink, (const char* url), {
    var page = Module["petalPage"];
    return page && page.openLink(UTF8ToString(url)) ? 1 : 0;
});
EM_JS(int, PageVibrate, (int milliseconds), {
    var page = Module["petalPage"];
    return page && page.vibrate(milliseconds) ? 1 : 0;
});
EM_JS(void, PageKeepAwake, (int keepAwake), {
    var page = Module["petalPage"];
    if (page) page.keepAwake(!!keepAwake);
});
EM_JS(int, PageDownload, (const char* path), {
    var page = Module["petalPage"];
    return page && page.download(UTF8ToString(path)) ? 1 : 0;
});
EM_JS(int, PageIsBrowser, (),
      { return typeof window != "undefined" && typeof document != "undefined" ? 1 : 0; });
// clang-format on

constexpr int kVibrateMilliseconds = 120;
} // namespace

WebAppServices::WebAppServices(std::string dataDir, NetworkOverride network)
    : SdlAppServices(std::move(dataDir), false, network, &WebNetworkReachable) {}

bool WebAppServices::InPage() {
    return PageIsBrowser() != 0;
}

bool WebAppServices::OpenURL(const std::string& url) {
    if (PageOpenLink(url.c_str())) return true;
    Log::Warning("the page would not open a new tab (a pop-up blocker?)");
    return false;
}

void WebAppServices::Vibrate() {
    Log::Message("vibrate");
    PageVibrate(kVibrateMilliseconds);
}

void WebAppServices::SetKeepScreenAwake(bool keepAwake) {
    PageKeepAwake(keepAwake ? 1 : 0);
}

bool WebAppServices::SaveToDevice(const std::string& path) {
    if (PageDownload(path.c_str())) return true;
    Log::Warning("the page could not offer " + path + " as a download");
    return false;
}

} // namespace platform
