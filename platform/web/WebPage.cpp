#include "platform/web/WebPage.h"

#include <emscripten.h>

namespace platform {

namespace {
// clang-format off (the bodies are JavaScript, whose === it would split)
EM_JS(void, PageScriptResult, (const char* script, int exitCode), {
    var page = Module["petalPage"];
    if (page) page.scriptFinished(UTF8ToString(script), exitCode);
});
// clang-format on
} // namespace

void ReportScriptResult(const std::string& script, int exitCode) {
    PageScriptResult(script.c_str(), exitCode);
}

} // namespace platform
