#pragma once
#include <string>

#include "engine/services/AppServices.h"
#include "platform/app/AppOptions.h"

struct _SDL_Haptic;

namespace platform {

// The device services over SDL. In a headless run nothing leaves the process: links are only
// logged and there is no haptic device, so tests never start a browser.
class SdlAppServices : public engine::AppServices {
  public:
    // Whether the network can be reached when no override says.
    using Reachability = bool (*)();
    // `dataDir` empty: the platform's per-user folder. `reachable` null: AnyInterfaceUp.
    SdlAppServices(std::string dataDir, bool headless, NetworkOverride network,
                   Reachability reachable = nullptr);
    ~SdlAppServices() override;
    SdlAppServices(const SdlAppServices&) = delete;
    SdlAppServices& operator=(const SdlAppServices&) = delete;

    std::string DataFolder() override { return dataFolder; }
    bool OpenURL(const std::string& url) override;
    void Quit() override { quitRequested = true; }
    void Vibrate() override;
    void SetKeepScreenAwake(bool keepAwake) override;
    bool NetworkReachable() override;
    // A copy into the user's pictures folder; a headless run only logs it.
    bool SaveToDevice(const std::string& path) override;

    bool QuitRequested() const { return quitRequested; }
    // A non-loopback interface that is up and has an address.
    static bool AnyInterfaceUp();

  private:
    std::string dataFolder;
    bool headless;
    NetworkOverride network;
    Reachability reachable;
    bool quitRequested = false;
    _SDL_Haptic* haptic = nullptr;
    bool hapticTried = false;
    bool noHapticLogged = false;
};

} // namespace platform
