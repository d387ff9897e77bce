#pragma once
#include <array>
#include <optional>
#include <string_view>

namespace engine {

// The world's sorting layers, back to front; this is the one list. The UI canvas is a pass
// of its own above all of them.
enum class SortingLayer { Background, Default, DefaultLayer, DragLayer, Foreground };

struct SortingLayers {
    static constexpr std::array<SortingLayer, 5> All = {SortingLayer::Background, SortingLayer::Default,
                                                        SortingLayer::DefaultLayer, SortingLayer::DragLayer,
                                                        SortingLayer::Foreground};
    // The layer's name as logs and state dumps show it ("Drag_Layer").
    static constexpr std::string_view Name(SortingLayer layer) {
        switch (layer) {
        case SortingLayer::Background:
            return "Background";
        case SortingLayer::Default:
            return "Default";
        case SortingLayer::DefaultLayer:
            return "Default_Layer";
        case SortingLayer::DragLayer:
            return "Drag_Layer";
        case SortingLayer::Foreground:
            return "Foreground";
        }
        return "Default";
    }
    // The layer of that name; none for an unknown one.
    static constexpr std::optional<SortingLayer> FromName(std::string_view name) {
        for (SortingLayer layer : All)
            if (Name(layer) == name) return layer;
        return std::nullopt;
    }
    // Back to front, the draw order of the layers.
    static constexpr int IndexOf(SortingLayer layer) { return int(layer); }
};

} // namespace engine
