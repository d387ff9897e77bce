// What entering an activity costs as a player meets it: the game started straight in the scene,
// paced as a window is (--paced), and asked when the art its first frame wanted was all made
// on the workers (time: artReadyMs of --profile-frames) and how long its longest frame of the
// first second stood on screen (entryWorstMs: a stall as the fade lifts shows here). On every
// core the process may use, and on two (the second argument: a phone with two cores). The
// program is found next to this one in the build tree.
#include <benchmark/benchmark.h>

#include <sched.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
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

const char* const kScenes[] = {"3. Spa Scene", "MakeUp Scene", "4.DressUp Scene"};

// Runs the app with the calling thread's CPUs limited to the first `cores` it may use (0: all);
// the app inherits them. False when it did not run through.
bool RunPinned(const std::vector<std::string>& args, int cores) {
    cpu_set_t saved, pinned;
    sched_getaffinity(0, sizeof saved, &saved);
    CPU_ZERO(&pinned);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && (cores == 0 || taken < cores); ++cpu)
        if (CPU_ISSET(cpu, &saved)) {
            CPU_SET(cpu, &pinned);
            ++taken;
        }
    sched_setaffinity(0, sizeof pinned, &pinned);
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 01, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 01, 0);
    pid_t pid = 0;
    int status = 0;
    const bool ok = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0 &&
                    waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    posix_spawn_file_actions_destroy(&actions);
    sched_setaffinity(0, sizeof saved, &saved);
    return ok;
}

// The number after "key": in `json` from `from` on (-1 when missing).
double Number(const std::string& json, const std::string& key, std::size_t from) {
    const std::size_t at = json.find("\"" + key + "\": ", from);
    return at == std::string::npos ? -1 : std::atof(json.c_str() + at + key.size() + 4);
}

void BM_SceneEntry(benchmark::State& state) {
    const std::string scene = kScenes[state.range(0)];
    const int cores = int(state.range(1));
    const fs::path dir = fs::temp_directory_path() / ("petal-entry-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string script = (dir / "entry.txt").string();
    std::ofstream(script) << "wait 1.5\nquit\n";
    const std::string dump = (dir / "state.json").string();
    double worst = 0;
    for (auto _ : state) {
        fs::remove_all(dir / "data");
        if (!RunPinned({(BuildDir() / "app/petal-salon").string(), "--headless", "--paced",
                        "--profile-frames", "--size", "1920x1080", "--scene", scene, "--script", script,
                        "--data-dir", (dir / "data").string(), "--dump-state", dump},
                       cores)) {
            state.SkipWithError("the app did not run (build petal-salon first)");
            return;
        }
        std::ifstream in(dump);
        std::stringstream text;
        text << in.rdbuf();
        const std::string json = text.str();
        const double ready = Number(json, "artReadyMs", json.find("\"visits\""));
        // The late frames of the scene's first second: [[seconds into it, ms], ...].
        const std::size_t late = json.find("\"late\": [", json.find("\"" + scene + "\": {"));
        double entryWorst = 0;
        for (std::size_t at = json.find('[', late + 9);
             at != std::string::npos && at < json.find("]]", late) + 1; at = json.find('[', at + 1)) {
            const double t = std::atof(json.c_str() + at + 1);
            const double ms = std::atof(json.c_str() + json.find(',', at) + 1);
            if (t < 1) entryWorst = std::max(entryWorst, ms);
        }
        if (ready < 0) {
            state.SkipWithError("no artReadyMs in the state dump");
            return;
        }
        worst = std::max(worst, entryWorst);
        state.SetIterationTime(ready / 1000);
    }
    state.counters["entryWorstMs"] = worst;
    state.SetLabel(scene + (cores ? ", " + std::to_string(cores) + " cores" : ", every core"));
    fs::remove_all(dir);
}
BENCHMARK(BM_SceneEntry)
    ->ArgsProduct({{0, 1, 2}, {0, 2}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
} // namespace

BENCHMARK_MAIN();
