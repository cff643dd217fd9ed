// Glyphs in the browser: the emoji atlas made at build time from the
// desktop's own rasteriser (tools/web/emoji_atlas.cpp), so a tablet shows the
// same Noto glyphs, pixel for pixel, and never its vendor's own emoji font.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>

#include "engine/core/log.h"
#include "engine/render/glyphs.h"

namespace engine {

namespace {

constexpr const char* kAtlasPath = "/emoji.atlas";
constexpr char kMagic[8] = {'L', 'H', 'E', 'M', 'O', 'J', 'I', '1'};

bool ReadU32(std::FILE* f, uint32_t& v) {
    uint8_t b[4];
    if (std::fread(b, 1, 4, f) != 4) return false;
    v = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24);
    return true;
}

// Every glyph of the atlas by its text; read once.
const std::map<std::string, Image>& Atlas() {
    static const std::map<std::string, Image> atlas = [] {
        std::map<std::string, Image> out;
        std::FILE* f = std::fopen(kAtlasPath, "rb");
        if (!f) {
            Log::Error("emoji atlas missing: " + std::string(kAtlasPath));
            return out;
        }
        char magic[8];
        uint32_t count = 0;
        bool ok = std::fread(magic, 1, 8, f) == 8 && std::equal(magic, magic + 8, kMagic) && ReadU32(f, count);
        for (uint32_t i = 0; ok && i < count; ++i) {
            uint32_t len = 0, w = 0, h = 0;
            ok = ReadU32(f, len) && len < 256;
            std::string text(ok ? len : 0, '\0');
            ok = ok && std::fread(text.data(), 1, len, f) == len && ReadU32(f, w) && ReadU32(f, h) && w > 0 &&
                 h > 0 && w <= 1024 && h <= 1024;
            if (!ok) break;
            Image img(static_cast<int>(w), static_cast<int>(h));
            ok = std::fread(img.rgba.data(), 1, img.rgba.size(), f) == img.rgba.size();
            if (ok) out.emplace(std::move(text), std::move(img));
        }
        std::fclose(f);
        if (!ok) Log::Error("emoji atlas damaged: " + std::string(kAtlasPath));
        return out;
    }();
    return atlas;
}

}  // namespace

bool RasteriseEmoji(const std::string& utf8, Image& out) {
    const auto& atlas = Atlas();
    auto it = atlas.find(utf8);
    if (it == atlas.end()) {
        static std::set<std::string> told;
        if (told.insert(utf8).second) Log::Warning("emoji not in the atlas: " + utf8);
        return false;
    }
    // A fresh image (and id) for the catalogue, as the desktop's rasteriser gives.
    out = Image(it->second.width, it->second.height);
    out.rgba = it->second.rgba;
    return true;
}

// The game shows no text; the browser build carries no text font.
bool RasteriseText(const std::string&, int, Image&) {
    return false;
}

}  // namespace engine
