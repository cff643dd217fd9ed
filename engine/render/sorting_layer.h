// Named sorting layers, drawn in this fixed order (earlier layers are behind).
#pragma once

#include <string_view>

namespace engine {

struct SortingLayer {
    static constexpr int Background = 0;
    static constexpr int Default = 1;
    static constexpr int Items = 2;
    static constexpr int Front = 3;
    static constexpr int UI = 4;
    static constexpr int Fader = 5;
    static constexpr int kCount = 6;

    // The layer's index; an unknown name is "Default" (with a warning, once per name).
    static int FromName(std::string_view name);
    static std::string_view Name(int layer);
};

}  // namespace engine
