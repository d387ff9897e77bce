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
    // False where the game cannot end itself (a page in a browser): no exit button is offered.
    virtual bool CanQuit() { return true; }
    // Hands a copy of a file the game wrote in the data folder to the player, where she keeps her
    // own pictures (the desktop's pictures folder, a download in a browser). Only through
    // Application, which checks that a grown-up confirmed it. False where the file simply stays
    // in the data folder.
    virtual bool SaveToDevice(const std::string& /*path*/) { return false; }
};

} // namespace engine
