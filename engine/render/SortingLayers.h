#pragma once
#include <string>
#include <vector>

namespace engine {

// The world's sorting layers, back to front. This is the one list; the UI canvas is a pass
// of its own above all of them.
struct SortingLayers {
    static const std::vector<std::string>& Names();
    // Index in Names(); an unknown name counts as "Default" (warned about once per name).
    static int IndexOf(const std::string& name);
    static bool Exists(const std::string& name);
    static int DefaultIndex();
};

} // namespace engine
