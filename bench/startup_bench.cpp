// Process-level figures of the app: start-up to the first drawn frame, and how much faster
// than real time a headless scripted run of the sample fixture scene goes (at 1280x720).
// The programs are found next to this one in the build tree (app/, tests/).
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {
namespace fs = std::filesystem;

fs::path BuildDir() {
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path();
}

// Wall seconds of one run, or a negative number when it failed.
double RunOnce(const std::vector<std::string>& args) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 01, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
              waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return ok ? s : -1;
}

std::string Scratch(const std::string& name, const std::string& text) {
    fs::path dir = fs::temp_directory_path() / ("petal-bench-" + std::to_string(getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / name) << text;
    return (dir / name).string();
}

// From process start to the first frame drawn and written out, then a clean exit.
void BM_StartToFirstFrame(benchmark::State& state, const char* program) {
    std::string app = (BuildDir() / program).string();
    std::string script = Scratch("first.txt", "screenshot first.png\nquit\n");
    std::string out = fs::path(script).parent_path().string();
    for (auto _ : state) {
        double s =
            RunOnce({app, "--headless", "--script", script, "--demo-dir", out, "--data-dir", out + "/data"});
        if (s < 0) {
            state.SkipWithError("the app did not run (build petal-salon and petal-salon-fixture first)");
            return;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK_CAPTURE(BM_StartToFirstFrame, game, "app/petal-salon")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);
BENCHMARK_CAPTURE(BM_StartToFirstFrame, sample, "tests/petal-salon-fixture")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

// A minute of the sample scene's game time, played headless at 1280x720 with two screenshots.
void BM_HeadlessSampleMinute(benchmark::State& state) {
    std::string app = (BuildDir() / "tests/petal-salon-fixture").string();
    const double gameSeconds = 60;
    std::string script = Scratch("minute.txt", "wait-scene Sample\nscreenshot a.png\ntap PlayButton\n"
                                               "drag Dragger Target 30\nwait 59\nscreenshot b.png\nquit\n");
    std::string out = fs::path(script).parent_path().string();
    double wall = 0;
    for (auto _ : state) {
        double s = RunOnce({app, "--headless", "--size", "1280x720", "--script", script, "--demo-dir", out,
                            "--data-dir", out + "/data"});
        if (s < 0) {
            state.SkipWithError("the sample run failed (build petal-salon-fixture first)");
            return;
        }
        wall += s;
        state.SetIterationTime(s);
    }
    state.counters["x_real_time"] = gameSeconds * double(state.iterations()) / wall;
}
BENCHMARK(BM_HeadlessSampleMinute)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
} // namespace

BENCHMARK_MAIN();
