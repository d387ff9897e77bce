/*
 * Logs two events through FileAnalyticsClient to a temporary file and checks the text that comes
 * back, line by line.
 */
#include <doctest/doctest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "platform/analytics/FileAnalyticsClient.h"

TEST_CASE("each event is one JSON line with its name and parameters; odd characters are escaped") {
    // The process id keeps test runs at the same time out of each other's file.
    std::string path = "/tmp/petal-analytics-" + std::to_string(getpid()) + ".jsonl";
    std::remove(path.c_str());
    {
        // The inner scope destroys the client before the file is read.
        platform::FileAnalyticsClient client(path);
        client.CustomEvent("GamePlay", {{"GameScene", "2. Women Selection Scene"}});
        client.CustomEvent("Main\"Menu", {{"k", "line\nbreak\\"}});
        client.Flush();
    }
    std::ifstream in(path);
    std::string a, b, extra;
    std::getline(in, a);
    std::getline(in, b);
    // A third line would appear if the line break inside the second event's value were written
    // raw.
    CHECK_FALSE(std::getline(in, extra));
    CHECK(a.find("\"name\": \"GamePlay\"") != std::string::npos);
    CHECK(a.find("\"params\": {\"GameScene\": \"2. Women Selection Scene\"}") != std::string::npos);
    CHECK(b.find("\"name\": \"Main\\\"Menu\"") != std::string::npos);
    CHECK(b.find("\"k\": \"line\\nbreak\\\\\"") != std::string::npos);
    std::remove(path.c_str());
}
