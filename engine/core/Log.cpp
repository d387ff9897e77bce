/*
 * Sends each log line to stderr, an optional file and the registered listeners, all held in one
 * shared state. Message, Warning and Error end in Write, which keeps the lock until its listeners
 * have returned, so a slow listener holds up other logging threads. LogCapture is a listener bound
 * to an object's lifetime that stores lines and searches them.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace engine {
namespace {
struct LogState {
    // Worker threads may log too; recursive, so a listener that logs does not lock itself out.
    std::recursive_mutex lock;
    FILE* file = nullptr;
    bool toStderr = true;
    int nextId = 1;
    std::map<int, Log::Listener> listeners;
};
// Built on first use, so code that logs during static initialisation still finds a constructed
// state.
LogState& State() {
    static LogState state;
    return state;
}
} // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
    case LogLevel::Message:
        return "message";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

void Log::Message(std::string_view text) {
    Write(LogLevel::Message, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    // A string_view need not end in a null byte, but "%s" needs one, and listeners take a
    // std::string.
    const std::string line(text);
    if (s.toStderr) std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.c_str());
    if (s.file) {
        std::fprintf(s.file, "[%s] %s\n", LevelName(level), line.c_str());
        // Flushed after each line so the last lines are in the file if the process dies.
        std::fflush(s.file);
    }
    // Copy so a listener may remove itself while being called.
    auto listeners = s.listeners;
    // Because of the copy, a listener removed by an earlier one during this loop still receives
    // this line.
    for (auto& [id, fn] : listeners)
        fn(level, line);
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    // The old file closes before the new one opens, so when the open fails there is no log file at
    // all and the result is false.
    if (s.file) std::fclose(s.file);
    s.file = nullptr;
    if (path.empty()) return true;
    s.file = std::fopen(path.c_str(), "a");
    return s.file != nullptr;
}

void Log::SetStderr(bool enabled) {
    State().toStderr = enabled;
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    int id = s.nextId++;
    s.listeners[id] = std::move(listener);
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard<std::recursive_mutex> guard(s.lock);
    s.listeners.erase(id);
}

// The listener keeps this object's address, so the object must stay where it is until the
// destructor removes the listener.
LogCapture::LogCapture() {
    id = Log::AddListener(
        [this](LogLevel level, const std::string& text) { lines.emplace_back(level, text); });
}

LogCapture::~LogCapture() {
    Log::RemoveListener(id);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    for (auto& [l, line] : lines)
        if (l == level && line.find(text) != std::string::npos) return true;
    return false;
}

// Counts matching lines, not occurrences: "ab ab" counts once for "ab". An empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
    int n = 0;
    for (auto& [l, line] : lines)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

} // namespace engine
