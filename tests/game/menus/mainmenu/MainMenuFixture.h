#pragma once
#include <filesystem>
#include <string>

#include "engine/object/GameObject.h"
#include "game/menus/mainmenu/MainMenuScript.h"
#include "tests/game/menus/settings/MenuFixture.h"

// A fresh app on the main menu. `settingsFile` (empty: in memory) stands for the device's data
// folder, so two fixtures on the same file are two runs on one device.
struct MainMenuFixture : MenuFixture {
    static constexpr const char* kMenu = "1. Main Menu Scene";

    explicit MainMenuFixture(const std::string& settingsFile = "", int width = 1920, int height = 1080)
        : MenuFixture(width, height) {
        game::MainMenuScript::bgMusic.Reset();
        if (!settingsFile.empty()) engine::StoredSettings::Open(settingsFile);
    }
    ~MainMenuFixture() { game::MainMenuScript::bgMusic.Reset(); }

    void OpenMenu() { Open(kMenu); }
    // Past the entrance: every button usable.
    void OpenMenuAndWait() {
        OpenMenu();
        Seconds(3.4f);
    }
    static std::string TempFile(const std::string& name) {
        std::string dir = std::string(PETAL_TEST_BIN_DIR) + "/menu-tests";
        std::filesystem::create_directories(dir);
        std::string path = dir + "/" + name;
        std::filesystem::remove(path);
        return path;
    }
    int CountObjects(const std::string& name) const {
        int n = 0;
        for (engine::GameObject* go : e.AllObjects())
            if (go->name == name) ++n;
        return n;
    }
    static constexpr const char* kButtons[] = {"PlayButton",    "RateUsButton", "PrivacyButton",
                                               "SettingButton", "ExitButton",   "AlbumButton"};
};
