// Makes the browser build's emoji atlas on the build machine, through the
// desktop's own glyph rasteriser, so both builds show the same pixels.
//
//   emoji_atlas OUT.atlas < emoji.txt      (one emoji sequence a line)
//
// Lines that do not render as a glyph are left out (and named); exit 1 when
// none renders or the file cannot be written.
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "engine/render/glyphs.h"

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: emoji_atlas OUT.atlas < emoji.txt\n";
        return 2;
    }
    std::vector<std::pair<std::string, engine::Image>> glyphs;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        engine::Image img;
        if (!engine::RasteriseEmoji(line, img) || img.width < 8 || img.height < 8) {
            std::cerr << "emoji_atlas: no glyph for '" << line << "', left out\n";
            continue;
        }
        glyphs.emplace_back(line, std::move(img));
    }
    if (glyphs.empty()) {
        std::cerr << "emoji_atlas: no glyph rendered (is fonts-noto-color-emoji installed?)\n";
        return 1;
    }
    std::vector<uint8_t> out = {'L', 'H', 'E', 'M', 'O', 'J', 'I', '1'};
    PutU32(out, static_cast<uint32_t>(glyphs.size()));
    for (const auto& [text, img] : glyphs) {
        PutU32(out, static_cast<uint32_t>(text.size()));
        out.insert(out.end(), text.begin(), text.end());
        PutU32(out, static_cast<uint32_t>(img.width));
        PutU32(out, static_cast<uint32_t>(img.height));
        out.insert(out.end(), img.rgba.begin(), img.rgba.end());
    }
    std::FILE* f = std::fopen(argv[1], "wb");
    const bool ok = f && std::fwrite(out.data(), 1, out.size(), f) == out.size();
    if (f && std::fclose(f) != 0) return 1;
    if (!ok) {
        std::cerr << "emoji_atlas: cannot write " << argv[1] << '\n';
        return 1;
    }
    std::cout << glyphs.size() << " glyphs, " << out.size() << " bytes\n";
    return 0;
}
