#pragma once
#include <string>
#include <vector>

#include "platform/app/AppOptions.h"

namespace app {

// The headless demo: every scripts/*.txt in turn, each in a fresh launch of this program with
// its own data folder, screenshots into one folder per script under the demo folder.
class DemoRunner {
  public:
    static int Run(const platform::AppOptions& options, const std::string& scriptsDir);
    // The sorted *.txt files of a folder.
    static std::vector<std::string> Scripts(const std::string& scriptsDir);
    // The extra command-line flags a script asks for on a "# demo-flags:" line.
    static std::vector<std::string> ScriptFlags(const std::string& script);
};

} // namespace app
