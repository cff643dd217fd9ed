/*
 * Holds one shared table of 32 layer names, filled on first use, and turns names into numbers and
 * masks by searching it in order. An empty entry is an unnamed layer, and Define refuses whatever
 * would give two layers one name.
 */
#include "engine/physics/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {

std::array<std::string, Layers::kCount>& Table() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Item";
        n[9] = "Target";
        n[10] = "Target2";
        n[11] = "Button";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    // Unnamed entries are empty strings, so an empty name would match the first of them, at the
    // start layer 3.
    if (name.empty()) return -1;
    const auto& t = Table();
    for (int i = 0; i < kCount; ++i)
        if (t[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string_view Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return Table()[static_cast<size_t>(layer)];
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        const int l = NameToLayer(n);
        if (l < 0) {
            Log::Warning("layer mask: unknown layer '" + std::string(n) + "'");
            continue;
        }
        // "Water" and "UI" give 16 | 32 = 48.
        mask |= MaskOf(l);
    }
    return mask;
}

bool Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer >= kCount || name.empty()) return false;
    const int existing = NameToLayer(name);
    if (existing >= 0 && existing != layer) return false;
    Table()[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

}  // namespace engine
