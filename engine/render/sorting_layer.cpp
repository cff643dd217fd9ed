/*
 * Maps sorting layer names to indices and back through one table, falling back to "Default" for
 * anything it does not know.
 */
#include "engine/render/sorting_layer.h"

#include <array>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace engine {

namespace {
// An entry's position is its layer index, so the order must match the constants in SortingLayer.
constexpr std::array<std::string_view, SortingLayer::kCount> kNames{"Background", "Default", "Items",
                                                                    "Front",      "UI",      "Fader"};
}

int SortingLayer::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<int>(i);
    static std::set<std::string, std::less<>> warned;
    // insert() reports true only for a name not seen before, which limits the warning to once.
    if (warned.insert(std::string(name)).second)
        Log::Warning("unknown sorting layer \"" + std::string(name) + "\", using \"Default\"");
    return Default;
}

std::string_view SortingLayer::Name(int layer) {
    return layer >= 0 && layer < kCount ? kNames[static_cast<size_t>(layer)] : std::string_view("Default");
}

}  // namespace engine
