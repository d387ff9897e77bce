/*
 * Answers the engine's device requests through SDL, POSIX calls and the XdgPictures helper. The
 * constructor settles the data folder, falling back from the given path to SDL's per-user folder
 * and then to the current one, and picks the network check. OpenURL and SaveToDevice test the
 * headless flag first and then report success after a log line. The haptic device is opened at the
 * first vibration and closed by the destructor.
 */
#include "platform/sdl/device/SdlAppServices.h"

#include <SDL.h>
#include <fcntl.h>
#ifndef __EMSCRIPTEN__
#include <ifaddrs.h>
#include <net/if.h>
#endif
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/desktop/Folders.h"
#include "platform/desktop/XdgPictures.h"

namespace platform {
using engine::Log;

SdlAppServices::SdlAppServices(std::string dataDir, bool headless_, NetworkOverride network_,
                               Reachability reachable_)
    : headless(headless_), network(network_), reachable(reachable_ ? reachable_ : &AnyInterfaceUp) {
    if (dataDir.empty()) {
        if (char* pref = SDL_GetPrefPath("PetalSalon", "petal-salon")) {
            dataDir = pref;
            SDL_free(pref);
        } else {
            Log::Error(std::string("no data folder: ") + SDL_GetError() + "; using the current folder");
            dataDir = ".";
        }
    }
    // Without its trailing slashes the path can be cut at the last one to find the parent: "/a/b/"
    // becomes "/a/b", whose parent is "/a". The size test keeps a bare "/" whole.
    while (dataDir.size() > 1 && dataDir.back() == '/')
        dataDir.pop_back();
    if (!Folders::Make(dataDir)) Log::Error("cannot create the data folder " + dataDir);
    // A folder just made is put on disk before play, so the first setting stored in play does
    // not pay for writing the folder out in its frame.
    for (const std::string& folder : {dataDir, dataDir.substr(0, dataDir.rfind('/'))}) {
        // The parent comes out empty for a folder directly under the root, such as "/data".
        if (folder.empty()) continue;
        const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) continue;
        fsync(fd);
        close(fd);
    }
    dataFolder = dataDir;
}

SdlAppServices::~SdlAppServices() {
    if (haptic) SDL_HapticClose(haptic);
}

bool SdlAppServices::OpenURL(const std::string& url) {
    if (headless) {
        Log::Message("headless: not opening " + url);
        return true;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning(std::string("cannot open a link: ") + SDL_GetError());
        return false;
    }
    return true;
}

bool SdlAppServices::SaveToDevice(const std::string& path) {
    if (headless) {
        Log::Message("headless: not copying " + path + " to the pictures folder");
        return true;
    }
    std::string savedAs, error;
    if (!XdgPictures::CopyIn(path, XdgPictures::Folder(), savedAs, error)) {
        Log::Warning("cannot copy the photo to the pictures folder: " + error);
        return false;
    }
    Log::Message("photo copied to " + savedAs);
    return true;
}

void SdlAppServices::Vibrate() {
    if (!hapticTried && !headless) {
        // Set before the attempt, so a machine without a usable device is searched once and not at
        // each vibration.
        hapticTried = true;
        if (SDL_WasInit(SDL_INIT_HAPTIC) || SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
            for (int i = 0; i < SDL_NumHaptics() && !haptic; ++i) {
                haptic = SDL_HapticOpen(i);
                // A device that opens but cannot rumble is closed again and the search goes on;
                // the loop ends at the first one that passes both steps.
                if (haptic && SDL_HapticRumbleInit(haptic) != 0) {
                    SDL_HapticClose(haptic);
                    haptic = nullptr;
                }
            }
        }
    }
    // Strength 0.6 of 1, for 120 milliseconds. A failed play falls through to the log as if there
    // were no motor.
    if (haptic && SDL_HapticRumblePlay(haptic, 0.6f, 120) == 0) return;
    // No motor: the log still shows that the game asked for one.
    Log::Message("vibrate");
    if (!noHapticLogged && !headless) Log::Message("no haptic device: vibration is only logged");
    noHapticLogged = true;
}

void SdlAppServices::SetKeepScreenAwake(bool keepAwake) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

bool SdlAppServices::NetworkReachable() {
    if (network == NetworkOverride::Online) return true;
    if (network == NetworkOverride::Offline) return false;
    return reachable();
}

bool SdlAppServices::AnyInterfaceUp() {
#ifdef __EMSCRIPTEN__
    return false; // no interfaces to list in wasm: the browser build passes the page's answer
#else
    ifaddrs* list = nullptr;
    // A failed listing counts as offline.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (ifaddrs* i = list; i && !up; i = i->ifa_next) {
        // An entry may come without an address, so the pointer is tested before the family is read
        // below.
        if (!i->ifa_addr || !(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
        int family = i->ifa_addr->sa_family;
        // Linux also lists link-level entries for an interface that has no IP address; only IPv4
        // and IPv6 count.
        up = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return up;
#endif
}

} // namespace platform
