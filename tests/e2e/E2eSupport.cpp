/*
 * Gives the end-to-end tests their tools: running a program to its end, reading and writing small
 * files, and looking at the pixels of a picture. A run sends the child's output and error text to
 * two files of its own, waits for the child, then reads both into the result and deletes them. A
 * picture is decoded once by Load, and At and Count then work on the pixels in memory.
 */
#include "tests/e2e/E2eSupport.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FileSizeLimit.h"
#include "platform/sdl/art/SdlImageCodec.h"

extern char** environ;

namespace e2e {
namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string, so callers cannot tell it from an empty
// file.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Deletes whatever an earlier run left under the same name, so two tests must not share one.
std::string FreshDir(const std::string& name) {
    std::string dir = std::string(PETAL_TEST_BIN_DIR) + "/e2e-out/" + name;
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

RunResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env,
              std::size_t fileSizeLimit) {
    // The process id keeps test programs that run side by side apart, the counter the successive
    // runs of one program.
    static int serial = 0;
    std::string base = std::string(PETAL_TEST_BIN_DIR) + "/e2e-out/run-" + std::to_string(getpid()) + "-" +
                       std::to_string(++serial);
    fs::create_directories(fs::path(base).parent_path());
    std::string outPath = base + ".out", errPath = base + ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> envStrings;
    for (char** e = environ; *e; ++e)
        envStrings.push_back(*e);
    for (const std::string& e : env)
        envStrings.push_back(e);
    // These hold pointers into envStrings and argCopy, so neither may change until the spawn is
    // done. Both lists must end with a null pointer.
    std::vector<char*> envp, argv;
    for (auto& e : envStrings)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = args;
    for (auto& a : argCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    RunResult r;
    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int status = 0;
    int spawned = -1;
    // The limit stands only around the spawn: the child keeps what it inherited, while this
    // process gets its old limit back at the end of the block, before it reads or writes files
    // again.
    if (fileSizeLimit > 0) {
        // The child inherits the limit and the ignored signal, so its writes fail with EFBIG.
        FileSizeLimit limit(fileSizeLimit);
        spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    } else {
        spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    }
    // A child ended by a signal fails WIFEXITED, so the exit code stays -1, as it does when the
    // spawn fails.
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        r.exitCode = WEXITSTATUS(status);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&actions);
    r.out = ReadFile(outPath);
    r.err = ReadFile(errPath);
    fs::remove(outPath);
    fs::remove(errPath);
    return r;
}

bool Picture::Load(const std::string& path) {
    std::string error;
    return platform::SdlImageCodec::LoadFile(path, width, height, rgba, error);
}

// Outside the picture the answer is 0xffffffff, which no pixel can equal because a real colour
// leaves the top byte zero.
std::uint32_t Picture::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0xffffffffu;
    // Four bytes a pixel, row after row: in a picture 10 wide, x 3 and y 2 give (2 * 10 + 3) * 4 =
    // byte 92. Alpha is left out of the result.
    const std::uint8_t* p = rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    return (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

// x1 and y1 are not part of the box, and the parts of it outside the picture count as no match.
// With tolerance 2, 0x122030 matches 0x102030, but 0x132030 does not, its red being 3 away.
int Picture::Count(int x0, int y0, int x1, int y1, std::uint32_t rgb, int tolerance) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            std::uint32_t c = At(x, y);
            if (c == 0xffffffffu) continue;
            bool near = true;
            for (int shift : {16, 8, 0})
                near = near && std::abs(int((c >> shift) & 0xff) - int((rgb >> shift) & 0xff)) <= tolerance;
            n += near;
        }
    return n;
}

} // namespace e2e
