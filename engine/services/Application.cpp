/*
 * Passes device requests on to the AppServices that is active in the current ServiceState.
 * Services() picks it anew on each call, the installed one if there is one and the built-in
 * recording one otherwise, so a change through SetServices shows from the next call on. OpenURL
 * and SaveToDevice can let something leave the game, so they first need a held LinkPermit and log
 * a warning whenever they return false.
 */
#include "engine/services/Application.h"

#include "engine/core/Log.h"
#include "engine/services/LinkPermit.h"
#include "engine/services/LinkPolicy.h"
#include "engine/services/ServiceState.h"

namespace engine {

void Application::SetServices(std::unique_ptr<AppServices> services) {
    // The previously installed services are let go here, so do not keep a reference from
    // Services() across this call.
    ServiceState::Current().services = std::move(services);
}

AppServices& Application::Services() {
    ServiceState& s = ServiceState::Current();
    return s.services ? *s.services : s.defaultServices;
}

RecordingAppServices& Application::DefaultServices() {
    return ServiceState::Current().defaultServices;
}

std::string Application::PersistentDataPath() {
    return Services().DataFolder();
}

bool Application::OpenURL(const std::string& url) {
    if (!LinkPermit::Granted()) {
        // The link has not been checked yet at this point, hence ForLog rather than the raw text.
        Log::Warning("Application: refused to open link \"" + LinkPolicy::ForLog(url) +
                     "\": nobody confirmed it (no LinkPermit)");
        return false;
    }
    const std::string reason = LinkPolicy::RefusalReason(url);
    if (!reason.empty()) {
        Log::Warning("Application: refused to open link \"" + LinkPolicy::ForLog(url) + "\": " + reason);
        return false;
    }
    if (!Services().OpenURL(url)) {
        Log::Warning("Application: the platform could not open link \"" + LinkPolicy::ForLog(url) + "\"");
        return false;
    }
    return true;
}

void Application::Quit() {
    Log::Message("Application: quit requested");
    Services().Quit();
}

void Application::Vibrate() {
    Services().Vibrate();
}

void Application::SetKeepScreenAwake(bool keepAwake) {
    Services().SetKeepScreenAwake(keepAwake);
}

bool Application::IsNetworkReachable() {
    return Services().NetworkReachable();
}

bool Application::CanQuit() {
    return Services().CanQuit();
}

bool Application::SaveToDevice(const std::string& path) {
    if (!LinkPermit::Granted()) {
        Log::Warning("Application: refused to hand " + path +
                     " to the device: nobody confirmed it (no LinkPermit)");
        return false;
    }
    // False also comes from services that simply keep the file in the data folder, so this warning
    // need not mean an error.
    if (!Services().SaveToDevice(path)) {
        Log::Warning("Application: the device did not take " + path);
        return false;
    }
    return true;
}

} // namespace engine
