/*
 * Checks SdlAppServices in headless mode, on a folder beside the test binaries: the data folder,
 * the network answer, links, vibration and quitting. A LogCapture shows what was logged in place
 * of a real effect.
 */
#include <doctest/doctest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "platform/sdl/device/SdlAppServices.h"

using platform::NetworkOverride;
using platform::SdlAppServices;

TEST_CASE(
    "device services: the data folder is made, links stay in the process when headless, overrides win") {
    std::string root = std::string(PETAL_TEST_BIN_DIR) + "/services-data";
    // Clearing leftovers means the directory check below passes only if the constructor made the
    // folder, parents included.
    std::filesystem::remove_all(root);
    engine::LogCapture log;
    SdlAppServices online(root + "/a/b/", true, NetworkOverride::Online);
    // The trailing slash passed in is dropped.
    CHECK(online.DataFolder() == root + "/a/b");
    CHECK(std::filesystem::is_directory(root + "/a/b"));
    CHECK(online.NetworkReachable());
    CHECK(SdlAppServices(root, true, NetworkOverride::Offline).NetworkReachable() == false);
    // Compared with AnyInterfaceUp because the answer depends on the machine running the test.
    CHECK(SdlAppServices(root, true, NetworkOverride::Auto).NetworkReachable() ==
          SdlAppServices::AnyInterfaceUp());
    // Where the build has its own answer (the browser's), Auto asks it and the overrides still win.
    struct Case {
        NetworkOverride network;
        SdlAppServices::Reachability probe;
        bool reachable;
    };
    const auto up = [] { return true; };
    const auto down = [] { return false; };
    // The probe decides only under Auto: Online answers true even with a probe that says down.
    for (const Case& c :
         {Case{NetworkOverride::Auto, +up, true}, Case{NetworkOverride::Auto, +down, false},
          Case{NetworkOverride::Offline, +up, false}, Case{NetworkOverride::Online, +down, true}})
        CHECK(SdlAppServices(root, true, c.network, c.probe).NetworkReachable() == c.reachable);

    CHECK(online.OpenURL("https://example.org/privacy"));
    CHECK(log.Contains("headless: not opening https://example.org/privacy"));
    online.Vibrate();
    CHECK(log.Contains(engine::LogLevel::Message, "vibrate"));
    CHECK_FALSE(online.QuitRequested());
    // Quit does not end the process; it makes QuitRequested true for the caller to act on.
    online.Quit();
    CHECK(online.QuitRequested());
    // A data folder that cannot be made is an error line, not a crash.
    SdlAppServices blocked("/proc/petal-salon-cannot-be-here", true, NetworkOverride::Auto);
    CHECK(log.Contains(engine::LogLevel::Error,
                       "cannot create the data folder /proc/petal-salon-cannot-be-here"));
}
