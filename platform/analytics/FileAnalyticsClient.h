#pragma once
#include <cstdio>
#include <map>
#include <string>

#include "engine/services/analytics/AnalyticsClient.h"

namespace platform {

// The analytics client we ship: every custom event becomes one JSON line
// {"time": ms, "name": ..., "params": {KEY: VALUE}} appended to a file in the data folder; flush pushes it to
// disk.
class FileAnalyticsClient : public engine::AnalyticsClient {
  public:
    explicit FileAnalyticsClient(std::string path, bool initializeOnStartup = true);
    ~FileAnalyticsClient() override;
    FileAnalyticsClient(const FileAnalyticsClient&) = delete;
    FileAnalyticsClient& operator=(const FileAnalyticsClient&) = delete;

    bool InitializeOnStartup() const override { return startup; }
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
    void Flush() override;

    const std::string& path() const { return filePath; }

  private:
    std::string filePath;
    bool startup;
    FILE* file = nullptr;
    bool reportedFailure = false;
};

} // namespace platform
