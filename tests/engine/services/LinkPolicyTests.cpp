/*
 * Checks which links the application may hand to the platform, and under what conditions. A table
 * drives LinkPolicy directly, then Application.OpenURL is called with a RecordingAppServices
 * installed, so the test can read back which URLs got through. Opening a link needs two things at
 * once: a live LinkPermit and a URL the policy accepts. The store scheme is static state shared by
 * these tests, so the last test puts the default back.
 */
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/services/Application.h"
#include "engine/services/LinkPermit.h"
#include "engine/services/LinkPolicy.h"
#include "engine/services/RecordingAppServices.h"

#include <doctest/doctest.h>

using engine::Application;
using engine::LinkPermit;
using engine::LinkPolicy;
using engine::LogCapture;
using engine::LogLevel;
using engine::RecordingAppServices;

TEST_CASE("Only web and store links are allowed, and only in plain URL characters") {
    struct Case {
        std::string url;
        bool allowed;
    };
    // Two rows depend on exact lengths. The NUL row passes 25 explicitly (20 bytes of URL, the
    // NUL, then "evil"), since a plain literal would stop at the NUL and become an allowed link.
    // The last row adds kMaxLinkBytes characters to a 20-byte prefix, so it is too long whatever
    // the limit is.
    const std::vector<Case> cases = {
        {"https://example.com/privacy-policy.html", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM/Privacy", true}, // schemes are case-insensitive
        {"https://play.example.com/store/apps/details?id=com.petal.salon&hl=en#top", true},
        {"https://example.com/a%20b", true},
        {"market://details?id=com.petal.salon", true},
        {"MARKET://details?id=com.petal.salon", true},
        {"market://", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"http:/example.com", false},
        {"javascript:alert(1)", false},
        {"JavaScript://example.com/%0Aalert(1)", false},
        {"file:///etc/passwd", false},
        {"data:text/html,hi", false},
        {"ftp://example.com/file", false},
        {"example.com", false},
        {"//example.com", false},
        {"", false},
        {"https://example.com/ page", false},
        {" https://example.com", false},
        {"https://example.com\n", false},
        {"https://example.com\r\nX-Injected: 1", false},
        {"https://example.com/\t", false},
        {std::string("https://example.com/\0evil", 25), false},
        {"https://example.com/\x1b[2J", false},
        {"https://example.com/;rm -rf ~", false},
        {"https://example.com/$(reboot)", false},
        {"https://example.com/`id`", false},
        {"https://example.com/a|b", false},
        {"https://example.com/a'b", false},
        {"https://example.com/a\"b", false},
        {"https://example.com/<script>", false},
        {"https://example.com/a\\b", false},
        {"https://example.com/%zz", false},
        {"https://example.com/%4", false},
        {"https://ex\xc3\xa4mple.com", false},
        {"https://example.com/" + std::string(LinkPolicy::kMaxLinkBytes, 'a'), false},
    };
    for (const Case& test : cases) {
        CAPTURE(test.url);
        CHECK(LinkPolicy::IsAllowedLink(test.url) == test.allowed);
        // The reason must be empty exactly when the link is allowed, so the two functions cannot
        // drift apart.
        CHECK(LinkPolicy::RefusalReason(test.url).empty() == test.allowed);
    }
}

TEST_CASE("Application.OpenURL opens nothing without a LinkPermit") {
    engine::Engine e;
    // The returned reference lets the test inspect the recorder after ownership has passed to
    // Application.
    RecordingAppServices& services = Application::SetServices(std::make_unique<RecordingAppServices>());
    LogCapture log;
    CHECK_FALSE(Application::OpenURL("https://example.com/privacy"));
    {
        // The permit works by scope: the same URL is refused before this block, opened inside it,
        // and refused again once the permit is destroyed.
        LinkPermit permit;
        CHECK(Application::OpenURL("https://example.com/privacy"));
    }
    CHECK_FALSE(Application::OpenURL("https://example.com/privacy"));
    CHECK(services.openedUrls == std::vector<std::string>{"https://example.com/privacy"});
    // One refusal before the permit and one after it.
    CHECK(log.Count("nobody confirmed it") == 2);
}

TEST_CASE("Application.OpenURL hands only allowed links to the platform") {
    engine::Engine e;
    RecordingAppServices& services = Application::SetServices(std::make_unique<RecordingAppServices>());
    LogCapture log;
    // Held for the whole test, so the refusals below come from the link policy and not from a
    // lacking permit.
    LinkPermit permit;

    CHECK(Application::OpenURL("market://details?id=com.petal.salon"));
    CHECK_FALSE(Application::OpenURL("file:///etc/passwd"));
    CHECK_FALSE(Application::OpenURL("https://example.com/\nfake log line"));
    CHECK(services.openedUrls == std::vector<std::string>{"market://details?id=com.petal.salon"});
    CHECK(log.Count("refused to open link") == 2);
    CHECK(log.Contains(LogLevel::Warning, "scheme not allowed"));
    // A refused link cannot add a line of its own to the log.
    for (const auto& line : log.Lines())
        CHECK(line.second.find('\n') == std::string::npos);

    // The link is allowed and permitted here, so the false result comes from the service, and it
    // is logged with a different warning from a refusal.
    services.openUrlSucceeds = false;
    CHECK_FALSE(Application::OpenURL("https://example.com"));
    CHECK(log.Contains(LogLevel::Warning, "could not open link"));
}

TEST_CASE("The store scheme is configurable in one place") {
    LogCapture log;
    // Stops at once if an earlier test left another scheme behind, as the checks below assume the
    // default.
    REQUIRE(LinkPolicy::StoreScheme() == LinkPolicy::kDefaultStoreScheme);
    CHECK(LinkPolicy::SetStoreScheme("ITMS-Apps://"));
    CHECK(LinkPolicy::StoreScheme() == "itms-apps://");
    CHECK(LinkPolicy::IsAllowedLink("itms-apps://app/id123"));
    // Setting a scheme replaces the former one instead of adding to it.
    CHECK_FALSE(LinkPolicy::IsAllowedLink("market://details?id=com.petal.salon"));
    CHECK(LinkPolicy::AllowedSchemes() == std::vector<std::string>{"http://", "https://", "itms-apps://"});

    for (const char* bad : {"", "market", "://", "1market://", "ma rket://", "market:/",
                            "javascript:", "FILE://", "data:", "market://x"}) {
        CAPTURE(bad);
        CHECK_FALSE(LinkPolicy::SetStoreScheme(bad));
        // A refused value must leave the last accepted scheme in force.
        CHECK(LinkPolicy::StoreScheme() == "itms-apps://");
    }
    CHECK(log.Count("refused store scheme") == 10);
    // Restores the static setting for tests that run later in the same process.
    CHECK(LinkPolicy::SetStoreScheme(LinkPolicy::kDefaultStoreScheme));
}
