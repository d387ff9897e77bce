#pragma once
#include <string>

namespace engine {

// What the game asks of the device. The app installs the platform's implementation through
// Application::SetServices; game code goes through Application, which checks links first.
class AppServices {
  public:
    virtual ~AppServices() = default;

    // The app's persistent data folder, without a trailing slash.
    virtual std::string DataFolder() = 0;
    // The platform's URL opener, never a shell. Only links that LinkPolicy allows get here.
    virtual bool OpenURL(const std::string& url) = 0;
    virtual void Quit() = 0;
    virtual void Vibrate() = 0;
    virtual void SetKeepScreenAwake(bool keepAwake) = 0;
    virtual bool NetworkReachable() = 0;
    // Hands a copy of the picture file at `path` to the device, where the player keeps her own
    // pictures (a pictures folder, a download). Only through Application, which checks that a
    // grown-up confirmed it. False with the reason when the device cannot.
    virtual bool SavePictureToDevice(const std::string& path, std::string& error) {
        (void)path;
        error = "this device has no place for pictures";
        return false;
    }
};

} // namespace engine
