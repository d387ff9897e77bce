#pragma once
#include "engine/services/AppServices.h"
#include "engine/services/RecordingAppServices.h"

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

// What game code calls for device services. Until the app installs its platform services the
// running engine's built-in RecordingAppServices answers, so game logic runs (and is tested)
// without a device.
class Application {
  public:
    // The engine owns installed services; null goes back to the built-in recording services.
    // The typed form gives the services back to the caller.
    static void SetServices(std::unique_ptr<AppServices> services);
    static void SetServices(std::nullptr_t) { SetServices(std::unique_ptr<AppServices>()); }
    template <class T> static T& SetServices(std::unique_ptr<T> services) {
        T& installed = *services;
        SetServices(std::unique_ptr<AppServices>(std::move(services)));
        return installed;
    }
    static AppServices& Services();
    static RecordingAppServices& DefaultServices();

    static std::string PersistentDataPath();
    // Only while a LinkPermit is held, and only links LinkPolicy allows: a refused link is logged
    // and never reaches the platform. False when refused or when the platform could not open it.
    static bool OpenURL(const std::string& url);
    static void Quit();
    static void Vibrate();
    static void SetKeepScreenAwake(bool keepAwake);
    static bool IsNetworkReachable();
    static bool CanQuit();
    // Offers a file of the data folder to the player. It leaves the game as a link does: only
    // while a LinkPermit is held. False (logged) when refused or where it only stays there.
    static bool SaveToDevice(const std::string& path);
};

} // namespace engine
