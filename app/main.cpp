#include "app/AppMain.h"

int main(int argc, char** argv) {
    // The game registers its scenes here once they exist; until then the start screen shows.
    return app::RunApp(argc, argv, nullptr, "LoadingScene");
}
