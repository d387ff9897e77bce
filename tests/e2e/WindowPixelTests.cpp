/*
 * Checks what the application draws in a real window, and how SdlVideo decides whether a GPU is
 * present. The window cases start an X server of their own, point the application at it through
 * DISPLAY, and are skipped with a message when no server comes up. One compares windowed
 * screenshots with headless ones pixel by pixel, another checks which renderer is picked when none
 * is asked for. The last two call the detection functions directly, with driver names and a
 * made-up device folder, so they need no X server.
 */
#include <doctest/doctest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sdl/device/SdlVideo.h"
#include "tests/e2e/E2eSupport.h"

extern char** environ;

namespace {
// A private X server for one test; `display` stays empty when none could be started.
struct XServer {
    // -1 means there is no process to end. The destructor must test for it, because kill(-1, ...)
    // would signal every process the user may signal.
    pid_t pid = -1;
    std::string display;

    // Starts the server and waits until it reports its display number. Each failure returns early
    // with display still empty, which the tests take as the sign to skip.
    XServer() {
        const char* binary = "/usr/bin/Xvfb";
        if (!std::filesystem::exists(binary)) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        // The child inherits the pipe's write end under the same number, so the number can be
        // passed as an argument.
        std::string fd = std::to_string(fds[1]);
        std::vector<std::string> args = {binary,        "-displayfd", fd,    "-screen", "0",
                                         "1280x720x24", "-nolisten",  "tcp", "-noreset"};
        // These pointers lead into the strings of args, so args must stay unchanged until the
        // spawn is done. The list has to end with a null pointer.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 01, 0);
        bool started = posix_spawn(&pid, binary, &actions, nullptr, argv.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its copy of the write end before reading. Otherwise a server that
        // dies without writing would never give end of file, and the read below would block for
        // good.
        close(fds[1]);
        if (!started) {
            pid = -1;
            close(fds[0]);
            return;
        }
        // Xvfb writes the display number it took once it is ready for clients.
        std::string number;
        char c = 0;
        // Reads up to the newline, so "99\n" gives display ":99". End of file before any digit
        // leaves display empty, while pid stays set and the destructor still collects the process.
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
    ~XServer() {
        if (pid > 0) {
            // The wait after the signal collects the ended process, so no zombie remains and the
            // server is gone before the test goes on.
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
    }
};
} // namespace

TEST_CASE("a windowed run under X with the software renderer draws the same pixels as a headless run") {
    XServer x;
    if (x.display.empty()) {
        MESSAGE("SKIPPED: no X server could be started (install xvfb and xauth: bash tools/install-deps.sh)");
        return;
    }
    const std::string script = std::string(PETAL_E2E_DIR) + "/sample.txt";
    std::string windowed = e2e::FreshDir("window"), headless = e2e::FreshDir("window-headless");
    // The window has the size of the server's screen, and the renderer is forced to software, so
    // both runs can be compared exactly.
    auto w = e2e::Run({PETAL_FIXTURE_APP, "--script", script, "--demo-dir", windowed, "--data-dir",
                       windowed + "/data", "--size", "1280x720"},
                      // The X and D-Bus client libraries keep a few allocations until exit, which
                      // the sanitizer build would report as leaks of ours.
                      {"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "SDL_RENDER_DRIVER=software",
                       "SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0"});
    INFO(w.err);
    REQUIRE(w.exitCode == 0);
    // Confirms the size and renderer really used before any pixels are compared.
    CHECK(w.err.find("window 1280x720, renderer software") != std::string::npos);
    auto h = e2e::Run({PETAL_FIXTURE_APP, "--headless", "--script", script, "--demo-dir", headless,
                       "--data-dir", headless + "/data", "--size", "1280x720"});
    REQUIRE(h.exitCode == 0);
    for (const char* shot : {"start.png", "end.png"}) {
        CAPTURE(shot);
        e2e::Picture a, b;
        REQUIRE(a.Load(windowed + "/" + shot));
        REQUIRE(b.Load(headless + "/" + shot));
        // The loops below use a's size for both pictures, so unequal sizes have to end the test
        // here.
        REQUIRE(a.width == b.width);
        REQUIRE(a.height == b.height);
        int differing = 0;
        // Adds 1 for each pixel that differs and asserts once per picture, instead of 1280 * 720 =
        // 921600 times.
        for (int y = 0; y < a.height; ++y)
            for (int x = 0; x < a.width; ++x)
                differing += a.At(x, y) != b.At(x, y);
        CHECK(differing == 0);
    }
}

TEST_CASE("a window where OpenGL is a software rasteriser draws with SDL's software renderer") {
    XServer x;
    if (x.display.empty()) {
        MESSAGE("SKIPPED: no X server could be started (install xvfb and xauth: bash tools/install-deps.sh)");
        return;
    }
    // An X server without a GPU: its OpenGL, if any, rasterises on the CPU.
    const std::string dir = e2e::FreshDir("window-renderer");
    // SDL_RENDER_DRIVER is left unset on purpose here: the application has to arrive at the
    // software renderer by itself.
    auto w = e2e::Run({PETAL_FIXTURE_APP, "--script", std::string(PETAL_E2E_DIR) + "/sample.txt",
                       "--demo-dir", dir, "--data-dir", dir + "/data", "--size", "1280x720"},
                      {"DISPLAY=" + x.display, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy",
                       "ASAN_OPTIONS=detect_leaks=0"});
    INFO(w.err);
    REQUIRE(w.exitCode == 0);
    CHECK(w.err.find("window 1280x720, renderer software") != std::string::npos);
}

TEST_CASE("OpenGL drivers that rasterise on the CPU are told from those with a GPU behind them") {
    struct Case {
        const char* name;
        bool software;
    };
    // An empty driver name does not count as software.
    const Case cases[] = {{"llvmpipe (LLVM 15.0.6, 256 bits)", true},
                          {"softpipe", true},
                          {"Software Rasterizer", true},
                          {"Apple Software Renderer", true},
                          {"Google SwiftShader", true},
                          {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
                          {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
                          {"Adreno (TM) 640", false},
                          {"", false}};
    for (const Case& c : cases) {
        CAPTURE(c.name);
        CHECK(platform::SdlVideo::IsSoftwareGl(c.name) == c.software);
    }
}

TEST_CASE("a machine has a GPU when its device folder has a DRM or an NVIDIA node") {
    namespace fs = std::filesystem;
    // A folder of the test's own keeps the result independent of the devices of the machine it
    // runs on.
    const fs::path dev = fs::path(PETAL_TEST_BIN_DIR) / "fake-dev";
    struct Case {
        // A name ending in '/' becomes a folder, any other an empty file. Names must not be empty,
        // as the loop looks at their last character.
        std::vector<std::string> nodes;
        bool gpu;
    };
    const Case cases[] = {{{}, false},
                          {{"dri/"}, false}, // an empty DRM folder
                          {{"null", "tty0"}, false},
                          {{"dri/renderD128"}, true},
                          {{"dri/card0"}, true},
                          {{"nvidia0"}, true},
                          {{"nvidiactl"}, true}};
    for (const Case& c : cases) {
        // Clears the nodes of the case before, or an earlier "dri/card0" would make a later case
        // find a GPU.
        fs::remove_all(dev);
        fs::create_directories(dev);
        for (const std::string& n : c.nodes) {
            if (n.back() == '/') {
                fs::create_directories(dev / n);
                continue;
            }
            // "dri/renderD128" needs its dri folder first; for "nvidia0" the parent is dev itself,
            // which already exists.
            fs::create_directories((dev / n).parent_path());
            // Opening the stream is enough to create the file. These are ordinary files, so the
            // check has to accept a node by its name, not by its device type.
            std::ofstream(dev / n) << "";
        }
        CAPTURE(c.nodes.size());
        CAPTURE(c.nodes.empty() ? std::string() : c.nodes[0]);
        CHECK(platform::SdlVideo::HasGpuDevice(dev.string()) == c.gpu);
    }
    // A folder that does not exist means no GPU, not an error.
    CHECK_FALSE(platform::SdlVideo::HasGpuDevice((dev / "missing").string()));
    fs::remove_all(dev);
}
