#include "platform/web/WebPage.h"

#include <emscripten.h>

namespace platform {

namespace {
EM_JS(void, PageScriptResult, (const char* script, int exitCode), {
    var page = Module["petalPage"];
    if (page) page.scriptFinished(UTF8ToString(script), exitCode);
});
} // namespace

void ReportScriptResult(const std::string& script, int exitCode) {
    PageScriptResult(script.c_str(), exitCode);
}

} // namespace platform
