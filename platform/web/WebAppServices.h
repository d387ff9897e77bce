#pragma once
#include <string>

#include "platform/sdl/device/SdlAppServices.h"

namespace platform {

// The device services of the game in a browser page. Each one is a call into the page's
// helpers (platform/web/web_page.js): a link opens in a new tab, vibration and the screen wake
// lock are the browser's own where it has them, a photo becomes a download, and a page cannot
// close itself. Reachability is navigator.onLine.
class WebAppServices : public SdlAppServices {
  public:
    WebAppServices(std::string dataDir, NetworkOverride network);

    bool OpenURL(const std::string& url) override;
    void Vibrate() override;
    void SetKeepScreenAwake(bool keepAwake) override;
    bool CanQuit() override { return false; }
    bool SaveToDevice(const std::string& path) override;

    // True when the game runs in a browser page rather than under node.
    static bool InPage();
};

} // namespace platform
