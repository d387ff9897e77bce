#pragma once
#include <memory>

#include "engine/core/CurrentInstance.h"
#include "engine/services/AppServices.h"
#include "engine/services/RecordingAppServices.h"
#include "engine/services/ads/AdClient.h"
#include "engine/services/analytics/AnalyticsClient.h"

namespace engine {

// The clients one engine talks to (read through Application, Ads and Analytics): the device
// services, the ad network and the analytics client, each owned once installed. Until then the
// built-in ones answer: services and analytics that record, ads that never load.
class ServiceState : public CurrentInstance<ServiceState> {
  public:
    static constexpr const char* kWhat = "Application, Ads or Analytics used while no engine runs";

    ServiceState();
    ~ServiceState();

    RecordingAppServices defaultServices;
    RecordingAnalyticsClient defaultAnalytics;
    std::unique_ptr<AdClient> nullAds;

    std::unique_ptr<AppServices> services;
    std::unique_ptr<AdClient> ads;
    std::unique_ptr<AnalyticsClient> analytics;
};

} // namespace engine
