#pragma once
#include "engine/services/AppServices.h"

#include <string>
#include <vector>

namespace engine {

// The services in force until the app installs real ones: nothing reaches the device, every
// request is recorded so that tests can check what the game asked for.
class RecordingAppServices : public AppServices {
  public:
    // Set by tests.
    std::string dataFolder;
    bool networkReachable = false;
    bool openUrlSucceeds = true;
    bool canQuit = true;
    bool saveToDeviceSucceeds = true;

    // Recorded.
    std::vector<std::string> openedUrls;
    std::vector<std::string> savedToDevice;
    int quitRequests = 0;
    int vibrationCount = 0;
    bool keepScreenAwake = false;

    // Forgets what was recorded; the settings above stay.
    void ClearRecords();

    std::string DataFolder() override { return dataFolder; }
    bool OpenURL(const std::string& url) override;
    void Quit() override { ++quitRequests; }
    void Vibrate() override { ++vibrationCount; }
    void SetKeepScreenAwake(bool keepAwake) override { keepScreenAwake = keepAwake; }
    bool NetworkReachable() override { return networkReachable; }
    bool CanQuit() override { return canQuit; }
    bool SaveToDevice(const std::string& path) override {
        savedToDevice.push_back(path);
        return saveToDeviceSucceeds;
    }
};

} // namespace engine
