#pragma once
#include <cstddef>
#include <string>

#include "engine/core/EngineException.h"

namespace engine {

// Checked indexing for lists set up in scenes: an index outside the list throws
// EngineException instead of reading past the end.
template <class Container> auto& At(Container& list, long long index, const char* what = "list") {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw EngineException(std::string("index ") + std::to_string(index) + " outside " + what +
                              " of size " + std::to_string(list.size()));
    return list[static_cast<std::size_t>(index)];
}

} // namespace engine
