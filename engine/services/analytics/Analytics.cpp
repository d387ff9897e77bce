#include "engine/services/analytics/AnalyticsClient.h"

namespace engine {
namespace {
AnalyticsClient* installed = nullptr;
}

void Analytics::SetClient(AnalyticsClient* client) { installed = client; }

RecordingAnalyticsClient& Analytics::DefaultClient() {
    static RecordingAnalyticsClient recorder;
    return recorder;
}

AnalyticsClient& Analytics::Client() { return installed ? *installed : DefaultClient(); }

} // namespace engine
