/*
 * Sets up the ad and analytics clients from the command line options and gives the engine
 * ownership of them. An unknown ad mode is only warned about, and the run goes on.
 */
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
    // In a window the field keeps its default from TestAdSettings, and adSeconds is not used here.
    if (hooks.options.headless) settings.autoCloseSeconds = float(hooks.options.adSeconds);
    engine::Ads::SetClient(std::make_unique<platform::TestAdNetwork>(engine, settings));

    // A path given in the options is taken as it is, not placed in the data folder.
    std::string analyticsPath = hooks.options.analyticsFile.empty()
                                    ? engine::Application::PersistentDataPath() + "/analytics.jsonl"
                                    : hooks.options.analyticsFile;
    engine::Analytics::SetClient(std::make_unique<platform::FileAnalyticsClient>(analyticsPath));
}

} // namespace app
