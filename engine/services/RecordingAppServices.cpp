#include "engine/services/RecordingAppServices.h"

namespace engine {

void RecordingAppServices::ClearRecords() {
    openedUrls.clear();
    savedPictures.clear();
    quitRequests = 0;
    vibrationCount = 0;
    keepScreenAwake = false;
}

bool RecordingAppServices::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    return openUrlSucceeds;
}

bool RecordingAppServices::SavePictureToDevice(const std::string& path, std::string& error) {
    savedPictures.push_back(path);
    if (!savePictureSucceeds) error = "refused by the test";
    return savePictureSucceeds;
}

} // namespace engine
