#include "app/GameServices.h"

#include "engine/core/Log.h"
#include "engine/services/Application.h"
#include "engine/services/ads/AdClient.h"
#include "engine/services/analytics/AnalyticsClient.h"
#include "platform/ads/TestAdNetwork.h"
#include "platform/analytics/FileAnalyticsClient.h"

namespace app {

void InstallGameServices(engine::Engine& engine, AppHooks& hooks) {
    platform::TestAdSettings settings;
    if (!platform::ParseTestAdMode(hooks.options.adsMode, settings.mode))
        engine::Log::Warning("unknown ad mode \"" + hooks.options.adsMode + "\"; using normal");
    if (hooks.options.headless) settings.autoCloseSeconds = float(hooks.options.adSeconds);
    auto* ads = new platform::TestAdNetwork(engine, settings);
    engine::Ads::SetClient(ads);
    hooks.owned.push_back(std::shared_ptr<platform::TestAdNetwork>(ads, [](platform::TestAdNetwork* a) {
        engine::Ads::SetClient(nullptr);
        delete a;
    }));

    std::string analyticsPath = hooks.options.analyticsFile.empty()
                                    ? engine::Application::PersistentDataPath() + "/analytics.jsonl"
                                    : hooks.options.analyticsFile;
    auto* analytics = new platform::FileAnalyticsClient(analyticsPath);
    engine::Analytics::SetClient(analytics);
    hooks.owned.push_back(
        std::shared_ptr<platform::FileAnalyticsClient>(analytics, [](platform::FileAnalyticsClient* a) {
            a->Flush();
            engine::Analytics::SetClient(nullptr);
            delete a;
        }));
}

} // namespace app
