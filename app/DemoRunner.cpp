/*
 * Launches the program once more for each demo script, waits for that child to end, and folds the
 * exit codes into one result: 0 when they all passed, 1 otherwise. Run collects the sorted
 * scripts, builds a command line from its own options plus the flags ScriptFlags finds in the
 * script, and spawns the children strictly one after another. The program finds its own file
 * through /proc/self/exe, so the demo needs a system that has that link.
 */
#include "app/DemoRunner.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

extern char** environ;

namespace app {
namespace fs = std::filesystem;

std::vector<std::string> DemoRunner::ScriptFlags(const std::string& script) {
    // A script names the flags it needs on a comment line of its own:
    //   # demo-flags: --offline --scene "3. Spa Scene"
    std::vector<std::string> flags;
    FILE* f = std::fopen(script.c_str(), "r");
    // A script that cannot be opened adds no flags; its launch still goes ahead with the demo's
    // defaults.
    if (!f) return flags;
    const std::string marker = "# demo-flags:";
    char buf[1024];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string line(buf);
        if (line.rfind(marker, 0) != 0) continue;
        std::string token;
        // `any` says that a token has begun, which an empty `token` cannot tell: "" in quotes
        // becomes an empty argument, while a run of spaces adds nothing. The example line above
        // gives three flags: --offline, --scene and 3. Spa Scene, the last without its quotes.
        bool quoted = false, any = false;
        for (char c : line.substr(marker.size())) {
            if (c == '"') {
                quoted = !quoted;
                any = true;
            } else if (!quoted && (c == ' ' || c == '\t' || c == '\n' || c == '\r')) {
                if (any) flags.push_back(token);
                token.clear();
                any = false;
            } else {
                token += c;
                any = true;
            }
        }
        // A line that ends the file without a newline still has its last token waiting here.
        if (any) flags.push_back(token);
    }
    std::fclose(f);
    return flags;
}

std::vector<std::string> DemoRunner::Scripts(const std::string& scriptsDir) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code overloads, a folder that is missing or cannot be opened gives an empty
    // list instead of an exception, and Run reports that.
    for (fs::directory_iterator it(scriptsDir, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file() && it->path().extension() == ".txt") out.push_back(it->path().string());
    // Directory order is unspecified; sorting keeps the order of the runs the same each time.
    std::sort(out.begin(), out.end());
    return out;
}

int DemoRunner::Run(const platform::AppOptions& options, const std::string& scriptsDir) {
    std::string outDir = options.demoDir.empty() ? "petal-salon-demo" : options.demoDir;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    outDir = fs::absolute(outDir, ec).lexically_normal().string();
    std::vector<std::string> scripts = Scripts(scriptsDir);
    if (scripts.empty()) {
        std::fprintf(stderr, "petal-salon: no demo scripts (*.txt) in %s\n", scriptsDir.c_str());
        return 1;
    }
    std::string self = fs::read_symlink("/proc/self/exe", ec).string();
    // A successful read_symlink clears `ec`, so a failure left over from making the output folder
    // does not count here.
    if (ec) {
        std::fprintf(stderr, "petal-salon: cannot find my own program file to launch the demo\n");
        return 1;
    }
    std::printf("Headless demo: %zu script%s from %s\n", scripts.size(), scripts.size() == 1 ? "" : "s",
                scriptsDir.c_str());
    int failed = 0;
    for (const std::string& script : scripts) {
        std::string stem = fs::path(script).stem().string();
        std::string shots = outDir + "/" + stem;
        std::string data = shots + "/data";
        // Saves and settings of an earlier demo would change how the script plays, so the data
        // folder starts empty. Making it again also makes its parent, the script's screenshot
        // folder.
        fs::remove_all(data, ec);
        fs::create_directories(data, ec);
        std::vector<std::string> args = {
            self,         "--headless",
            "--script",   script,
            "--demo-dir", shots,
            "--data-dir", data,
            "--size",     std::to_string(options.width) + "x" + std::to_string(options.height)};
        if (options.hasSeed) args.insert(args.end(), {"--seed", std::to_string(options.seed)});
        if (options.maxSeconds > 0)
            args.insert(args.end(), {"--max-seconds", std::to_string(options.maxSeconds)});
        if (options.network == platform::NetworkOverride::Online) args.push_back("--online");
        if (options.network == platform::NetworkOverride::Offline) args.push_back("--offline");
        args.insert(args.end(), {"--ads", options.adsMode, "--ad-seconds", std::to_string(options.adSeconds),
                                 "--log", shots + "/log.txt"});
        // The script's own flags come last, so they win over the demo's defaults.
        for (const std::string& flag : ScriptFlags(script))
            args.push_back(flag);
        // These pointers lead into the strings of `args`, so `args` must not change from here
        // until the spawn. The null entry marks the end of the array.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        // Lines still in the buffer would otherwise appear after the child's output when stdout is
        // a file or a pipe.
        std::fflush(stdout);
        pid_t pid = 0;
        int status = 0;
        bool ran = posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) == 0 &&
                   waitpid(pid, &status, 0) == pid;
        // `status` means something only when the wait succeeded, hence `ran` first. A child ended
        // by a signal has no exit status and counts as failed.
        bool ok = ran && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ok) ++failed;
        std::printf("  %-16s %s\n", stem.c_str(), ok ? "passed" : "FAILED");
    }
    std::printf("Screenshots went to %s (one folder per script, with its log)\n", outDir.c_str());
    return failed == 0 ? 0 : 1;
}

} // namespace app
