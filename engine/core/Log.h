#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

// The developer log: every line goes to stderr, to an optional file, and to any
// listeners (tests capture lines through a listener).
class Log {
  public:
    using Listener = std::function<void(LogLevel, const std::string&)>;

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Opens (appends to) a log file; an empty path closes it.
    static bool SetFile(const std::string& path);
    static void SetStderr(bool enabled);
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
    static const char* LevelName(LogLevel level);
};

// Records every line written while it lives; used by tests and by the driver's expect-log.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    const std::vector<std::pair<LogLevel, std::string>>& Lines() const { return lines; }
    void Clear() { lines.clear(); }

  private:
    int id;
    std::vector<std::pair<LogLevel, std::string>> lines;
};

} // namespace engine
