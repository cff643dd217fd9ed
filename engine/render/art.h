// The art catalogue: every picture the game shows is made here, from colour
// emoji glyphs and procedural shapes, and kept under a name so the same art is
// made once. Pixels are rasterised on the CPU (identical headless and in a
// window) and only uploaded as textures when a renderer exists, so a run with
// no display never needs a video device.
//
// Coordinates in this file are world units with y up; a sprite's pivot is a
// fraction (0..1) of its size from its bottom-left corner.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

// RGBA pixels, 8 bits a channel, premultiplied alpha, top row first.
struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    uint64_t id = 0;  // unique per image made; renderers key textures by it
    // Clear pixels on each side beyond the sprite's own area. With them the
    // texture filter, not the polygon edge, draws a turned sprite's outline,
    // so it stays smooth.
    int pad = 0;

    Image() = default;
    Image(int w, int h);
    uint8_t* At(int x, int y) { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    const uint8_t* At(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
    // Straight (not premultiplied) colour of a pixel, for tests and tools.
    Color ColorAt(int x, int y) const;
};

// A picture with a world size. Drawn art (shapes, small emoji) is made at
// the density it is shown at: the renderer asks for the pixels per world
// unit it needs, and gets them in steps of a quarter octave, at most the
// art's own cap. Pixels are made on first use, on any thread, and may be
// dropped and made again; fixed pictures (a glyph, a plain fill) have one
// image at every density.
class Sprite {
public:
    using Maker = std::function<Image()>;               // one image whatever the density
    using ScaledMaker = std::function<Image(float ppu)>;  // drawn at the density asked for
    Sprite(std::string name, Vec2 size, Vec2 pivot, Maker make);
    Sprite(std::string name, Vec2 size, Vec2 pivot, ScaledMaker make, float maxDensity);
    Sprite(std::string name, Vec2 size, Vec2 pivot, std::shared_ptr<const Image> image);
    Sprite(Sprite&&) noexcept;
    ~Sprite();

    const std::string& Name() const { return name_; }
    uint64_t Id() const { return id_; }
    Vec2 Size() const { return size_; }    // world units at scale 1
    Vec2 Pivot() const { return pivot_; }  // 0..1 from the bottom-left
    // Bounds relative to the pivot, in world units.
    Rect LocalBounds() const { return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y}; }
    // The pixels at the art's full density, made on first use (tools and tests).
    const Image& Pixels() const;
    bool Rasterised() const;
    // Whether the art is drawn anew for each density (else one image serves all).
    bool Scalable() const { return static_cast<bool>(scaled_); }
    float MaxDensity() const { return maxDensity_; }
    // The density step that serves `ppu` pixels per world unit.
    float DensityFor(float ppu) const;
    // The pixels at DensityFor(ppu), made now unless already held. Thread-safe.
    std::shared_ptr<const Image> PixelsAt(float ppu) const;
    // Drops the images held on the CPU (a renderer has uploaded them); they
    // are made again when asked for. A fixed picture keeps its one image.
    void ReleasePixels() const;
    size_t HeldBytes() const;
    // Whether the pixels for `ppu` are already made (never makes them).
    bool HasPixelsAt(float ppu) const;
    // The mark of the last prefetch that asked for this art.
    mutable int generation = 0;
    // Art shown on every screen (buttons, the help hand, the fader): kept when a screen is left.
    mutable bool shared = false;

private:
    struct Cache;
    std::string name_;
    uint64_t id_;
    Vec2 size_, pivot_;
    Maker make_;
    ScaledMaker scaled_;
    float maxDensity_ = 0;
    std::shared_ptr<const Image> fixed_;  // a picture given whole
    std::unique_ptr<Cache> cache_;
};

// How a shape is filled and stroked. A gradient runs from `fill` to `fill2`
// (top to bottom when vertical, left to right when horizontal) across the
// shape's bounds. The outline lies inside the shape's edge.
struct Paint {
    enum class Gradient : uint8_t { None, Vertical, Horizontal };
    Color fill = Color::White();
    Color fill2 = Color::White();
    Gradient gradient = Gradient::None;
    Color outline = Color::Clear();
    float outlineWidth = 0;

    static Paint Solid(Color c) {
        Paint p;
        p.fill = p.fill2 = c;
        return p;
    }
    static Paint VerticalGradient(Color top, Color bottom) {
        Paint p;
        p.fill = top;
        p.fill2 = bottom;
        p.gradient = Gradient::Vertical;
        return p;
    }
    static Paint HorizontalGradient(Color left, Color right) {
        Paint p = VerticalGradient(left, right);
        p.gradient = Gradient::Horizontal;
        return p;
    }
    // A stroke with no fill.
    static Paint Stroke(Color c, float width) { return Solid(Color::Clear()).WithOutline(c, width); }
    Paint WithOutline(Color c, float width) const {
        Paint p = *this;
        p.outline = c;
        p.outlineWidth = width;
        return p;
    }
};

// A picture being composed from shapes and emoji, antialiased. Later shapes
// are painted over earlier ones. `pad` clear pixels surround the picture's
// own area; edges that touch the area's border fade out into them.
class Canvas {
public:
    Canvas(Vec2 size, float pixelsPerUnit, int pad = 0);
    int Width() const { return width_; }  // in pixels, the border included
    int Height() const { return height_; }
    Vec2 Size() const { return size_; }

    void Rectangle(Rect r, const Paint& p) { RoundRect(r, 0, p); }
    void RoundRect(Rect r, float radius, const Paint& p);
    void Circle(Vec2 center, float radius, const Paint& p);
    void Ellipse(Vec2 center, Vec2 radii, const Paint& p);
    // Any simple polygon, either winding.
    void Polygon(const std::vector<Vec2>& points, const Paint& p);
    // A stroke with round ends.
    void Line(Vec2 a, Vec2 b, float width, Color c);
    // A colour emoji whose glyph box is `height` tall, centred, turned by degrees.
    void Emoji(std::string_view utf8, Vec2 center, float height, float degrees = 0);
    // Another picture stretched over a rectangle, turned by degrees about its centre.
    void Draw(const Image& image, Rect dst, float degrees = 0, float alpha = 1);

    Image Finish() const;

private:
    template <class Dist>
    void Fill(Rect bounds, const Paint& p, Dist&& dist);
    void Blend(int x, int y, const float src[4]);
    // World point of a pixel position (pixel units, top row first).
    Vec2 PixelCenter(float x, float y) const;
    // Pixels touched by a world rectangle, grown by some pixels, clamped.
    void PixelRange(Rect b, int grow, int& x0, int& x1, int& y0, int& y1) const;

    Vec2 size_;
    float ppu_;
    int pad_;
    int innerW_, innerH_;
    int width_, height_;
    float sx_ = 1, sy_ = 1;  // pixels per world unit along x and y
    std::vector<float> px_;  // premultiplied, top row first
};

// The catalogue. Pointers it returns stay valid until Clear().
class Art {
public:
    // Pixel density of procedural art; a full-height object on a 1080-pixel
    // screen stays sharp at the default camera.
    static constexpr float kPixelsPerUnit = 128;
    static constexpr int kMaxSide = 4096;
    static constexpr int kPad = 2;  // clear border of composed art, in pixels
    // Composed art larger than this many pixels is made at a lower density.
    static constexpr float kMaxPixels = 2.4e6f;
    // Plain rectangles of at least this area (square world units) are a few
    // stretched pixels; smaller ones keep antialiased edges for turning.
    static constexpr float kPlainAreaCoarse = 12;

    // A name for art drawn to a world size: each size (and variant) is its own sprite.
    static std::string SizedName(std::string_view base, Vec2 size, int variant = 0);

    static const Sprite* Get(std::string_view name);
    static bool Has(std::string_view name) { return Get(name) != nullptr; }
    // Adds a sprite under its name; when the name is taken, the sprite already
    // there is kept and returned, so art is made once however often it is asked for.
    static const Sprite& Register(Sprite sprite);
    // Composes a sprite of the given world size on a canvas with its origin at
    // the bottom-left corner. The drawing runs when the pixels are first needed.
    static const Sprite& Compose(std::string name, Vec2 size, Vec2 pivot, std::function<void(Canvas&)> draw,
                                 float pixelsPerUnit = kPixelsPerUnit);

    // A colour emoji `worldHeight` tall, named "emoji:<text>@<height>". The glyph
    // is rendered once at the font's own size and shared by every height that
    // is not much smaller than it; small ones are resampled down once.
    static const Sprite& Emoji(std::string_view utf8, float worldHeight, Vec2 pivot = {0.5f, 0.5f});

    // Single shapes filling their sprite, pivot at the centre unless given.
    static const Sprite& RoundRect(std::string name, Vec2 size, float radius, const Paint& p,
                                   Vec2 pivot = {0.5f, 0.5f});
    static const Sprite& Rectangle(std::string name, Vec2 size, const Paint& p, Vec2 pivot = {0.5f, 0.5f}) {
        return RoundRect(std::move(name), size, 0, p, pivot);
    }
    static const Sprite& Circle(std::string name, float diameter, const Paint& p, Vec2 pivot = {0.5f, 0.5f});
    static const Sprite& Ellipse(std::string name, Vec2 size, const Paint& p, Vec2 pivot = {0.5f, 0.5f});
    // A gradient rectangle; gradients are smooth, so they are rasterised coarsely and scaled up.
    static const Sprite& Gradient(std::string name, Vec2 size, Color from, Color to, bool vertical = true,
                                  Vec2 pivot = {0.5f, 0.5f});
    // Points relative to the pivot; the sprite is the points' bounding box.
    static const Sprite& Polygon(std::string name, const std::vector<Vec2>& points, const Paint& p);

    // The raw glyph of a colour emoji (premultiplied), rendered once; a grey
    // disc when the emoji font cannot be opened.
    static std::shared_ptr<const Image> EmojiGlyph(std::string_view utf8);
    // White text on transparent, `pixelHeight` tall lines, for text labels.
    static Image Text(std::string_view utf8, int pixelHeight);

    // The density step (pixels per world unit) that serves `ppu`: quarter
    // octaves, so a screen of any size gets at most 19% more than it shows.
    static float DensityStep(float ppu);
    // The pixels per world unit a screen shows of art at scale 1; drawn art
    // is never made below it, so a scale-in from nothing needs no new image.
    static void SetScreenDensity(float ppu);
    static float ScreenDensity();

    // Every sprite, for renderers and prefetching (the catalogue's own order).
    static void ForEach(const std::function<void(const Sprite&)>& f);
    // Bytes of pixels held on the CPU by every sprite.
    static size_t HeldBytes();
    // Drops the CPU pixels of every sprite whose generation is not `keep`
    // (shared art keeps its own).
    static void ReleasePixelsExcept(int keep);

    static size_t Count();
    // Empties the catalogue, so art is made anew (tests). Sprites already
    // handed out stay valid: a pointer kept in a cache never dangles.
    static void Clear();
};

}  // namespace engine
