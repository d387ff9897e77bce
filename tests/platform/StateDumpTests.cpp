/*
 * Fills a state dump from a running engine, stored settings and callbacks, then compares the
 * complete JSON text, so order and spacing count too. Fields appear in the order they were added,
 * after the engine's own entries.
 */
#include <doctest/doctest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/settings/StoredSettings.h"
#include "platform/driver/StateDump.h"

using namespace engine;
using platform::StateDump;

TEST_CASE("the state dump holds the scene, frame count, stored settings and the game's named fields") {
    Engine e;
    e.RegisterScene("3. Spa Scene", [](Scene&) {});
    e.LoadSceneNow("3. Spa Scene");
    e.Frame(1.f / 60);
    // Set in this order but written by name, so Analytics comes first in the output.
    StoredSettings::SetInt("ConsentSet", 1);
    StoredSettings::SetInt("Analytics", 0);

    StateDump dump;
    dump.AddField("girl_color", [] { return platform::StateValue{3LL}; });
    dump.AddField("gameSpeed", [] { return platform::StateValue{0.5}; });
    dump.AddField("gamePaused", [] { return platform::StateValue{false}; });
    dump.AddField("note", [] { return platform::StateValue{std::string("say \"hi\"\n")}; });
    dump.AddField("sounds", [] { return platform::StateValue{std::vector<std::string>{"click", "pop"}}; });
    // A callback that throws loses its own value alone: null is written, the message is logged and
    // the dump goes on.
    dump.AddField("broken", []() -> platform::StateValue { throw std::runtime_error("gone"); });
    // The outer braces are taken off and the members join the top level. Text that is not an
    // object, as in "junk", adds no members and logs an error.
    dump.AddMembers("GameManager", [] { return std::string("{\"girlSelected\": 2, \"stop\": true}"); });
    dump.AddMembers("junk", [] { return std::string("not json"); });

    // Starts before ToJson, because the callbacks run and fail inside that call.
    LogCapture log;
    std::string json = dump.ToJson();
    CHECK(json == "{\n"
                  "  \"activeScene\": \"3. Spa Scene\",\n"
                  "  \"language\": \"en\",\n"
                  "  \"frameCount\": 1,\n"
                  "  \"settings\": {\"Analytics\": 0, \"ConsentSet\": 1},\n"
                  "  \"girl_color\": 3,\n"
                  "  \"gameSpeed\": 0.5,\n"
                  "  \"gamePaused\": false,\n"
                  "  \"note\": \"say \\\"hi\\\"\\n\",\n"
                  "  \"sounds\": [\"click\", \"pop\"],\n"
                  "  \"broken\": null,\n"
                  "  \"girlSelected\": 2, \"stop\": true\n"
                  "}\n");
    CHECK(log.Contains(LogLevel::Error, "gone"));
    CHECK(log.Contains(LogLevel::Error, "junk is not a JSON object"));
}
