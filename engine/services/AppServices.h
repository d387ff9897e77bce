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
};

} // namespace engine
