#pragma once
#include <doctest/doctest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/locale/Catalogue.h"
#include "engine/locale/Localization.h"

namespace shipped {

inline std::string Folder() {
    return std::string(PETAL_ASSET_DIR) + "/locale";
}

// The languages with a catalogue (all but English).
inline std::vector<std::string> Translated() {
    std::vector<std::string> codes;
    for (const std::string& code : engine::Localization::Languages())
        if (code != "en") codes.push_back(code);
    return codes;
}

// A shipped catalogue, read as the game reads it; `warnings` counts what the reader complained of.
inline engine::Catalogue Load(const std::string& path, int& warnings) {
    engine::LogCapture log;
    engine::Catalogue c;
    REQUIRE_MESSAGE(engine::Catalogue::Load(path, c), path);
    warnings = int(log.Lines().size());
    return c;
}

} // namespace shipped
