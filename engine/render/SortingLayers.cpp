/*
 * Looks sorting layers up by name in a fixed list, where a name's position is its draw index.
 */
#include "engine/render/SortingLayers.h"

#include <set>

#include "engine/core/Log.h"

namespace engine {

const std::vector<std::string>& SortingLayers::Names() {
    static const std::vector<std::string> names{"Background", "Default", "Default_Layer", "Drag_Layer",
                                                "Foreground"};
    return names;
}

int SortingLayers::DefaultIndex() {
    // The position of "Default" in Names(); the two must change together.
    return 1;
}

bool SortingLayers::Exists(const std::string& name) {
    for (const std::string& n : Names())
        if (n == name) return true;
    return false;
}

int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return int(i);
    // Renderers look their layer up every frame; one line per bad name is enough.
    static std::set<std::string> warned;
    // insert reports true only when the name is new, so repeats skip the log but still get the
    // default index.
    if (warned.insert(name).second)
        Log::Warning("unknown sorting layer \"" + name + "\"; drawing on \"Default\"");
    return DefaultIndex();
}

} // namespace engine
