#pragma once
#include <string>

namespace platform {

// A driver script played in the page (?script=) ends with its result in the page's title and
// console, where a person or a browser test reads it. Nothing happens under node.
void ReportScriptResult(const std::string& script, int exitCode);

} // namespace platform
