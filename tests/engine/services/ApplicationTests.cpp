/*
 * Checks that Application's static calls reach whichever services are installed, using
 * RecordingAppServices to count and store what arrives. An Engine is made first in each test, and
 * doctest runs the first test anew for each SUBCASE, so each gets its own Engine. SetServices
 * takes ownership and returns a reference, through which the tests set answers and read records.
 */
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/LinkPermit.h"
#include "engine/services/RecordingAppServices.h"

#include <doctest/doctest.h>

using engine::Application;
using engine::RecordingAppServices;

TEST_CASE("Application forwards device requests to the services in force") {
    engine::Engine e;
    SUBCASE("built-in recording services until the app installs its own") {
        RecordingAppServices& defaults = Application::DefaultServices();
        CHECK(&Application::Services() == &defaults);
        CHECK_FALSE(Application::IsNetworkReachable());
        Application::Vibrate();
        Application::Quit();
        CHECK(defaults.vibrationCount == 1);
        CHECK(defaults.quitRequests == 1);
    }
    SUBCASE("installed services get every call; nullptr restores the defaults") {
        RecordingAppServices& device = Application::SetServices(std::make_unique<RecordingAppServices>());
        device.dataFolder = "/data/petal";
        device.networkReachable = true;
        CHECK(Application::PersistentDataPath() == "/data/petal");
        CHECK(Application::IsNetworkReachable());
        Application::SetKeepScreenAwake(true);
        Application::Vibrate();
        Application::Vibrate();
        Application::Quit();
        // Taken before OpenURL and held to the end of the subcase. The photo test below shows a
        // SaveToDevice call without one.
        engine::LinkPermit permit;
        CHECK(Application::OpenURL("https://example.com/privacy"));
        CHECK(device.keepScreenAwake);
        CHECK(device.vibrationCount == 2);
        CHECK(device.quitRequests == 1);
        CHECK(device.openedUrls.size() == 1);
        // The calls went to the installed services alone. The other subcase vibrates the defaults,
        // so this zero also needs them to start afresh with a new Engine.
        CHECK(Application::DefaultServices().vibrationCount == 0);

        device.ClearRecords();
        CHECK(device.vibrationCount + device.quitRequests == 0);
        // The extra parentheses make this one bool, since doctest cannot take apart an expression
        // with && in it.
        CHECK((device.openedUrls.empty() && !device.keepScreenAwake));
        CHECK(device.networkReachable); // settings survive a clear

        Application::SetServices(nullptr);
        CHECK(&Application::Services() == &Application::DefaultServices());
    }
}

TEST_CASE("a photo reaches the device only under a LinkPermit, and a device that refuses it says so") {
    engine::Engine e;
    RecordingAppServices& device = Application::SetServices(std::make_unique<RecordingAppServices>());
    engine::LogCapture log;
    CHECK_FALSE(Application::SaveToDevice("/data/photos/screen_960x540_0.png"));
    CHECK(device.savedToDevice.empty());
    CHECK(log.Contains(engine::LogLevel::Warning, "no LinkPermit"));
    {
        engine::LinkPermit permit;
        CHECK(Application::SaveToDevice("/data/photos/screen_960x540_0.png"));
        device.saveToDeviceSucceeds = false;
        CHECK_FALSE(Application::SaveToDevice("/data/photos/screen_960x540_1.png"));
    }
    // The refused second photo is listed too, as the device records a request before it answers.
    // The first call, made without a permit, left no entry because it never got that far.
    CHECK(device.savedToDevice ==
          std::vector<std::string>{"/data/photos/screen_960x540_0.png", "/data/photos/screen_960x540_1.png"});
    CHECK(log.Contains(engine::LogLevel::Warning, "did not take /data/photos/screen_960x540_1.png"));
}
