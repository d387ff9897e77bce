#pragma once
#include "engine/services/AppServices.h"
#include "engine/services/RecordingAppServices.h"

#include <string>

namespace engine {

// What game code calls for device services. Until the app installs its platform services the
// built-in RecordingAppServices answers, so game logic runs (and is tested) without a device.
class Application {
  public:
    // Not owned; it must outlive its use. nullptr goes back to the built-in recording services.
    static void SetServices(AppServices* services);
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

  private:
    static AppServices* services;
};

} // namespace engine
