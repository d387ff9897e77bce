/*
 * Appends custom events to one file, each as a line of JSON. The constructor opens the file and
 * the destructor closes it; in between, CustomEvent writes through the stdio buffer and Flush
 * empties that buffer. When the open fails, the handle stays null and the other methods quietly do
 * nothing.
 */
#include "platform/analytics/FileAnalyticsClient.h"

#include <chrono>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace platform {

FileAnalyticsClient::FileAnalyticsClient(std::string path, bool initializeOnStartup)
    : filePath(std::move(path)), startup(initializeOnStartup) {
    // Append mode creates a missing file and keeps the events of earlier runs.
    file = std::fopen(filePath.c_str(), "a");
    if (!file) engine::Log::Warning("analytics file " + filePath + " cannot be opened; events are not kept");
}

FileAnalyticsClient::~FileAnalyticsClient() {
    if (file) std::fclose(file);
}

void FileAnalyticsClient::CustomEvent(const std::string& name,
                                      const std::map<std::string, std::string>& parameters) {
    if (!file) return;
    auto now = std::chrono::system_clock::now().time_since_epoch();
    long long ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
    std::string line = "{\"time\": " + std::to_string(ms) + ", \"name\": " + engine::JsonText::Quoted(name) +
                       ", \"params\": {";
    bool first = true;
    for (auto& [k, v] : parameters) {
        line += first ? "" : ", ";
        first = false;
        line += engine::JsonText::Quoted(k) + ": " + engine::JsonText::Quoted(v);
    }
    line += "}}\n";
    // The flag limits this to one warning per client, so a full disk does not flood the log with
    // one for each event.
    if (std::fputs(line.c_str(), file) < 0 && !reportedFailure) {
        reportedFailure = true;
        engine::Log::Warning("analytics file " + filePath + " cannot be written");
    }
}

void FileAnalyticsClient::Flush() {
    if (file) std::fflush(file);
}

} // namespace platform
