// Layer names and numbers. A layer is a number 0..31; masks have bit
// (1 << layer) set for every layer they take in.
//
// Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI", 8 "Item", 9 "Target", 10 "Target2", 11 "Button". Layer 2 is an
// ordinary layer that any mask may name; only the queries' default mask
// (Physics2D::kDefaultRaycastLayers) leaves it out, which is where the game
// parks items that must not be picked up yet.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kAll = -1;

    // -1 for an unknown name.
    static int NameToLayer(std::string_view name);
    // Empty for an unnamed or out-of-range layer.
    static std::string_view LayerToName(int layer);
    // Mask of the named layers; unknown names are skipped (and logged).
    static int GetMask(std::initializer_list<std::string_view> names);
    static constexpr int MaskOf(int layer) { return layer >= 0 && layer < kCount ? (1 << layer) : 0; }
    static constexpr bool InMask(int layer, int mask) { return (MaskOf(layer) & mask) != 0; }
    // Names a free layer (or renames one); false when out of range or the name is taken by another layer.
    static bool Define(int layer, std::string name);
};

}  // namespace engine
