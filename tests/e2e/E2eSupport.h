#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace e2e {

struct RunResult {
    int exitCode = -1;
    std::string out, err;
    double seconds = 0;
};

// Runs a program to its end with extra environment entries ("NAME=value"), capturing its
// output. -1 when it could not be started or did not exit normally. With `fileSizeLimit` the
// program sees a full disk: no regular file it writes can grow past that many bytes (its
// captured output included).
RunResult Run(const std::vector<std::string>& args, const std::vector<std::string>& env = {},
              std::size_t fileSizeLimit = 0);

// A fresh, empty folder under the build tree.
std::string FreshDir(const std::string& name);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba; // rows top to bottom
    bool Load(const std::string& path);
    std::uint32_t At(int x, int y) const; // 0xRRGGBB
    // Pixels inside the box whose colour is within `tolerance` of `rgb` in every channel.
    int Count(int x0, int y0, int x1, int y1, std::uint32_t rgb, int tolerance) const;
};

} // namespace e2e
