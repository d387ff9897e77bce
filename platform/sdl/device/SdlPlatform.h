#pragma once
#include <string>

namespace platform {

// SDL and its image library for the lifetime of the app. A headless run starts no video or
// audio subsystem, so it needs neither a display nor a sound device.
class SdlPlatform {
  public:
    SdlPlatform() = default;
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool Init(bool headless, std::string& error);

  private:
    bool initialised = false;
    bool imageInitialised = false;
};

} // namespace platform
