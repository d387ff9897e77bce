#pragma once
#include <doctest/doctest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "../menus/selection/SelectionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/time/Time.h"
#include "game/dressup/DressUpScript.h"

namespace dresstest {

using namespace engine;
using namespace game;

constexpr int kDressUp = 4;

// The dress-up scene on the game's own scene list, with its data folder in a fresh temp dir.
struct DressUpFixture : seltest::SelectionFixture {
    std::filesystem::path data;

    DressUpFixture() {
        data = std::filesystem::temp_directory_path() / ("petal_dressup_" + std::to_string(::getpid()));
        std::filesystem::remove_all(data);
        std::filesystem::create_directories(data);
        Application::DefaultServices().dataFolder = data.string();
        Application::DefaultServices().ClearRecords();
    }
    ~DressUpFixture() {
        Application::DefaultServices().dataFolder.clear();
        Time::timeScale = 1;
        std::filesystem::remove_all(data);
    }

    DressUpScript* Script() {
        auto* s = Camera::main()->gameObject()->GetComponent<DressUpScript>();
        REQUIRE(s);
        return s;
    }
    // Opens the scene, closes the intro and waits for the category list to go live.
    DressUpScript* Live() {
        Open(kDressUp);
        Seconds(0.7f);
        Tap("PopUpOkButton");
        Seconds(1.6f);
        DressUpScript* s = Script();
        REQUIRE(s->content.size() == 12);
        return s;
    }
    // Opens category `c` as its button would and waits for its panel to become usable.
    void OpenCategory(int c, float seconds = 3.5f) {
        Script()->ContentPressed(c);
        Seconds(seconds);
    }
    bool Animated(const std::string& name) { return Get<Animator>(name)->enabled(); }
    // The object of that name under the open panel (names repeat from panel to panel).
    GameObject* OpenItem(int i) {
        DressUpScript* s = Script();
        REQUIRE(i < int(s->dressUpContent.size()));
        return s->dressUpContent[std::size_t(i)].Get();
    }
};

} // namespace dresstest
