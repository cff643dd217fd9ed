// Glyphs on the desktop: Noto Color Emoji and DejaVu Sans through SDL_ttf.
#include "engine/render/glyphs.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "engine/core/log.h"

namespace engine {

namespace {

// Fonts live for the whole run; SDL_ttf needs no video device.
bool EnsureTtf() {
    // The initialiser runs once, so a failure is remembered and logged a single time.
    static bool ok = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        Log::Warning(std::string("text and emoji unavailable: ") + TTF_GetError());
        return false;
    }();
    return ok;
}

TTF_Font* EmojiFont() {
    static TTF_Font* font = [] {
        // The cast gives both returns the same type, which the lambda's deduced return type needs.
        if (!EnsureTtf()) return static_cast<TTF_Font*>(nullptr);
        // The font has a single bitmap size; any point size yields it.
        TTF_Font* f = TTF_OpenFont("/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf", 109);
        if (!f) Log::Warning(std::string("emoji font missing: ") + TTF_GetError());
        return f;
    }();
    return font;
}

TTF_Font* TextFont(int pixelHeight) {
    // SDL_ttf fonts are opened at one size, so there is one entry for each pixel height.
    static std::map<int, TTF_Font*> fonts;
    auto it = fonts.find(pixelHeight);
    if (it != fonts.end()) return it->second;
    TTF_Font* f = nullptr;
    if (EnsureTtf()) {
        for (const char* path :
             {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf"}) {
            if ((f = TTF_OpenFont(path, pixelHeight))) break;
        }
        if (!f) Log::Warning("text font (DejaVu Sans) missing");
    }
    // A null is stored too: a missing font is searched for and reported once per height, not on
    // every call.
    fonts[pixelHeight] = f;
    return f;
}

// An SDL surface as a premultiplied image.
Image FromSurface(SDL_Surface* s) {
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    // If the conversion fails, the result is a 1 by 1 image.
    Image img(conv ? conv->w : 1, conv ? conv->h : 1);
    if (!conv) return img;
    SDL_LockSurface(conv);
    for (int y = 0; y < conv->h; ++y) {
        // Rows are found by pitch, since SDL may pad them beyond 4 bytes a pixel.
        const uint8_t* row = static_cast<const uint8_t*>(conv->pixels) + static_cast<size_t>(y) * conv->pitch;
        for (int x = 0; x < conv->w; ++x) {
            const uint8_t* s4 = row + x * 4;
            uint8_t* d = img.At(x, y);
            unsigned a = s4[3];
            // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives 25727 / 255,
            // stored as 100.
            for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>((s4[c] * a + 127) / 255);
            d[3] = static_cast<uint8_t>(a);
        }
    }
    SDL_UnlockSurface(conv);
    SDL_FreeSurface(conv);
    return img;
}

}  // namespace

// On failure out is left as it was; the same holds for RasteriseText.
bool RasteriseEmoji(const std::string& utf8, Image& out) {
    TTF_Font* f = EmojiFont();
    if (!f) return false;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, utf8.c_str(), white);
    if (!s) {
        Log::Warning("emoji not rendered: " + utf8);
        return false;
    }
    out = FromSurface(s);
    SDL_FreeSurface(s);
    return true;
}

bool RasteriseText(const std::string& utf8, int pixelHeight, Image& out) {
    TTF_Font* f = TextFont(pixelHeight);
    if (!f) return false;
    // White makes each premultiplied colour channel equal to alpha, so the image holds pure
    // coverage.
    SDL_Color white{255, 255, 255, 255};
    // Wrap length 0: lines break only at newlines.
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, utf8.c_str(), white, 0);
    if (!s) return false;
    out = FromSurface(s);
    SDL_FreeSurface(s);
    return true;
}

}  // namespace engine
