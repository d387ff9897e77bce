#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// The analytics service as the game sees it: custom events with string parameters.
class AnalyticsClient {
  public:
    virtual ~AnalyticsClient() = default;
    virtual bool InitializeOnStartup() const = 0;
    virtual void CustomEvent(const std::string& name,
                             const std::map<std::string, std::string>& parameters) = 0;
    virtual void Flush() = 0;
};

// Keeps every event in memory; the default client, and what tests read.
class RecordingAnalyticsClient : public AnalyticsClient {
  public:
    struct Event {
        std::string name;
        std::map<std::string, std::string> parameters;
    };
    bool initializeOnStartup = true;
    std::vector<Event> events;
    int flushes = 0;

    bool InitializeOnStartup() const override { return initializeOnStartup; }
    void CustomEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override {
        events.push_back({name, parameters});
    }
    void Flush() override { ++flushes; }
};

// The running engine's analytics client. The engine owns an installed client; null goes back
// to the engine's own recorder (DefaultClient). The typed form gives the client back.
class Analytics {
  public:
    static void SetClient(std::unique_ptr<AnalyticsClient> client);
    static void SetClient(std::nullptr_t) { SetClient(std::unique_ptr<AnalyticsClient>()); }
    template <class T> static T& SetClient(std::unique_ptr<T> client) {
        T& installed = *client;
        SetClient(std::unique_ptr<AnalyticsClient>(std::move(client)));
        return installed;
    }
    static AnalyticsClient& Client();
    static RecordingAnalyticsClient& DefaultClient();
};

} // namespace engine
