/*
 * Keeps the recorder's members that need no inline body: resetting the records, and noting a URL
 * without opening it.
 */
#include "engine/services/RecordingAppServices.h"

namespace engine {

void RecordingAppServices::ClearRecords() {
    openedUrls.clear();
    savedToDevice.clear();
    quitRequests = 0;
    vibrationCount = 0;
    keepScreenAwake = false;
}

bool RecordingAppServices::OpenURL(const std::string& url) {
    openedUrls.push_back(url);
    return openUrlSucceeds;
}

} // namespace engine
