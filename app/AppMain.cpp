#include "app/AppMain.h"

#include <cstdio>

#include "app/DemoRunner.h"
#include "app/GameApp.h"
#include "game/GameVersion.h"
#ifdef __EMSCRIPTEN__
#include "platform/web/WebPage.h"
#endif

namespace app {

int RunApp(int argc, char** argv, const SceneRegistration& registerScenes,
           const std::string& defaultFirstScene) {
    std::vector<std::string> args(argv + 1, argv + argc);
    platform::ParsedOptions parsed = platform::ParseAppOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "petal-salon: %s\n%s", parsed.error.c_str(), platform::AppUsage());
        return 2;
    }
    const platform::AppOptions& o = parsed.options;
    if (o.showHelp) {
        std::printf("%s", platform::AppUsage());
        return 0;
    }
    if (o.showVersion) {
        std::printf("Petal Salon %s\n", game::GameVersion());
        return 0;
    }
    if (o.headless && o.scriptPath.empty()) return DemoRunner::Run(o, PETAL_SCRIPT_DIR);
#ifdef __EMSCRIPTEN__
    // In a page the browser's loop takes over and Run never returns: this stack is unwound and
    // reused while the game plays, so the app lives on the heap. It is only freed when Run does
    // return (a script, under node or in the page, or a failed start).
    GameApp* gameApp = new GameApp(o);
    const int code = gameApp->Run(registerScenes, defaultFirstScene);
    delete gameApp;
    if (!o.scriptPath.empty()) platform::ReportScriptResult(o.scriptPath, code);
    return code;
#else
    GameApp gameApp(o);
    return gameApp.Run(registerScenes, defaultFirstScene);
#endif
}

} // namespace app
