/*
 * Picks the analytics client of the current ServiceState: the installed one, else its own
 * recorder. DefaultClient returns that recorder even while another client is installed.
 */
#include "engine/services/analytics/AnalyticsClient.h"

#include "engine/services/ServiceState.h"

namespace engine {

void Analytics::SetClient(std::unique_ptr<AnalyticsClient> client) {
    ServiceState::Current().analytics = std::move(client);
}

RecordingAnalyticsClient& Analytics::DefaultClient() {
    return ServiceState::Current().defaultAnalytics;
}

AnalyticsClient& Analytics::Client() {
    ServiceState& s = ServiceState::Current();
    return s.analytics ? *s.analytics : s.defaultAnalytics;
}

} // namespace engine
