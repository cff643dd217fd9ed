// The textures a renderer holds for the art catalogue's sprites, by sprite
// id: the density each was made at, its size in bytes, the picture's frame
// and whether it is shared art (shown on every screen). It decides which go:
// one made at a density too far from what is drawn now, those unused for a
// while, the longest unused over the byte budget, and after a screen is left
// all that the next frame did not draw. The backend gives the handle type and
// how to destroy one.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/art.h"
#include "engine/render/render_list.h"

namespace engine {

template <class Handle>
class TextureCache {
public:
    struct Entry {
        Handle texture;
        uint64_t lastUsed;
        float density;
        size_t bytes;
        PictureFrame frame;
        bool shared;
    };

    explicit TextureCache(std::function<void(Handle)> destroy) : destroy_(std::move(destroy)) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The sprite's texture if it serves the density `want` (near enough keeps
    // it: a pulse or a small zoom needs no new picture), marked used in
    // `frame`; one made too far off is destroyed and nullptr returned.
    Entry* Find(const Sprite& s, float want, uint64_t frame) {
        auto it = entries_.find(s.Id());
        if (it == entries_.end()) return nullptr;
        Entry& e = it->second;
        if (!s.Scalable() || (e.density >= want * 0.8f && e.density <= want * 1.6f)) {
            e.lastUsed = frame;
            return &e;
        }
        Destroy(e);
        entries_.erase(it);
        return nullptr;
    }
    Entry& Add(const Sprite& s, const Entry& e) {
        bytes_ += e.bytes;
        return entries_.insert_or_assign(s.Id(), e).first->second;
    }
    // Drops what went unused for `lifetime` frames (shared art only over the
    // budget), then the longest unused until within `budget` bytes; what
    // `frame` drew stays.
    void Evict(uint64_t frame, uint64_t lifetime, size_t budget) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (!it->second.shared && frame - it->second.lastUsed > lifetime) {
                Destroy(it->second);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
        if (bytes_ <= budget) return;
        std::vector<std::pair<uint64_t, uint64_t>> byAge;  // (last used, sprite id)
        for (const auto& [id, e] : entries_)
            if (e.lastUsed != frame) byAge.emplace_back(e.lastUsed, id);
        std::sort(byAge.begin(), byAge.end());
        for (const auto& [used, id] : byAge) {
            if (bytes_ <= budget) break;
            auto it = entries_.find(id);
            Destroy(it->second);
            entries_.erase(it);
        }
    }
    // Every texture `frame` did not draw, except shared art.
    void DropUndrawn(uint64_t frame) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (it->second.lastUsed != frame && !it->second.shared) {
                Destroy(it->second);
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    void Clear() {
        for (auto& [id, e] : entries_) Destroy(e);
        entries_.clear();
    }
    bool Has(const Sprite& s) const { return entries_.count(s.Id()) != 0; }
    size_t Count() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }

private:
    void Destroy(Entry& e) {
        if (e.texture) destroy_(e.texture);
        e.texture = Handle{};
        bytes_ -= std::min(bytes_, e.bytes);
    }

    std::function<void(Handle)> destroy_;
    std::unordered_map<uint64_t, Entry> entries_;
    size_t bytes_ = 0;
};

}  // namespace engine
