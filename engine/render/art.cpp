/*
 * Makes the game's art in code and keeps it by name. The Art functions register a Sprite holding a
 * recipe rather than pixels. The recipe runs when PixelsAt first needs a density, usually drawing
 * on a Canvas whose Finish gives a premultiplied Image. Each sprite caches its pictures by
 * density, and they can be released and made again from the recipe. Canvas shapes share one Fill,
 * which turns a signed distance into antialiased coverage. The catalogue, the glyphs and each
 * sprite's cache have their own mutexes, as pictures may be asked for on several threads.
 */
#include "engine/render/art.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "engine/core/log.h"
#include "engine/render/art_prefetch.h"
#include "engine/render/glyphs.h"

namespace engine {

namespace {

// Atomic, because images are made on worker threads as well as on the main one.
std::atomic<uint64_t> g_nextImageId{1};

// Edges ramp over a little more than a pixel: art is drawn shrunk on most
// screens, and a one-pixel ramp would then fall below a screen pixel.
constexpr float kEdgeRamp = 1.25f;
// Turns a signed distance in pixels, negative inside, into coverage from 0 to 1. On the edge it is
// 0.5; at 0.625 pixels inside it reaches 1, and at 0.625 outside it reaches 0.
float Coverage(float distPixels) {
    return mathf::Clamp01(0.5f - distPixels / kEdgeRamp);
}

// Rounds to nearest, so 0.5 becomes 128, and clamps first, so values out of range cannot wrap
// around in the byte.
uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.0f));
}

// World y runs up, so a vertical gradient has fill2 at the bottom and fill at the top; a
// horizontal one runs from fill at the left to fill2 at the right. A box with no extent takes the
// starting colour instead of dividing by zero.
Color GradientAt(const Paint& p, Rect b, Vec2 w) {
    switch (p.gradient) {
        case Paint::Gradient::Vertical:
            return Color::Lerp(p.fill2, p.fill, b.height > 0 ? (w.y - b.y) / b.height : 0);
        case Paint::Gradient::Horizontal:
            return Color::Lerp(p.fill, p.fill2, b.width > 0 ? (w.x - b.x) / b.width : 0);
        default:
            return p.fill;
    }
}

// The grey disc that EmojiGlyph stores when the emoji cannot be rasterised.
Image PlaceholderGlyph() {
    Canvas c({136, 128}, 1);
    c.Circle({68, 64}, 56, Paint::Solid(Color::Hex(0xB0B0B0)).WithOutline(Color::Hex(0x808080), 6));
    return c.Finish();
}

// The catalogue is read and added to from the main thread and from art
// made on workers (a picture may ask for a glyph or another sprite); the
// maps are guarded, the drawing itself runs outside the locks.
struct Catalogue {
    // Recursive because ForEach holds it while running its callback, which may call back into the
    // catalogue.
    std::recursive_mutex m;
    std::map<std::string, std::unique_ptr<Sprite>, std::less<>> sprites;
    std::mutex glyphMutex;  // the emoji font is not safe to use from two threads at once
    std::map<std::string, std::shared_ptr<const Image>, std::less<>> glyphs;
};
Catalogue& Cat() {
    // Built on first use, so it is ready even for code that runs during static initialisation, and
    // the language makes that first use thread-safe.
    static Catalogue c;
    return c;
}

std::atomic<uint64_t> g_nextSpriteId{1};
// At 0, until SetScreenDensity is called, it puts no floor under the densities asked for.
std::atomic<float> g_screenDensity{0};

}  // namespace

// ---------------------------------------------------------------- image

Image::Image(int w, int h)
    : width(std::max(w, 1)),
      height(std::max(h, 1)),
      rgba(static_cast<size_t>(width) * height * 4, 0),
      id(g_nextImageId++) {}

// Undoes the premultiplication: the bytes (64, 0, 0, 128) give red 0.5 at alpha 0.5. Alpha 0
// returns early, as there is no colour to recover and the division would fail.
Color Image::ColorAt(int x, int y) const {
    const uint8_t* p = At(x, y);
    float a = p[3] / 255.0f;
    if (a <= 0) return Color::Clear();
    return {p[0] / 255.0f / a, p[1] / 255.0f / a, p[2] / 255.0f / a, a};
}

// ---------------------------------------------------------------- sprite

struct Sprite::Cache {
    std::mutex m;
    std::condition_variable made;
    std::set<float> making;  // densities a thread is drawing now, without the lock
    uint64_t releases = 0;   // ReleasePixels calls: a picture drawn across one is not kept
    // Float keys compare reliably here because they all come from DensityFor, which gives the same
    // value for the same step.
    std::map<float, std::shared_ptr<const Image>> byDensity;
    std::shared_ptr<const Image> full;  // what Pixels() handed out
};

// A Maker has no say in density, so the sprite has a single picture, filed under the default
// maxDensity_.
Sprite::Sprite(std::string name, Vec2 size, Vec2 pivot, Maker make)
    : name_(std::move(name)),
      id_(g_nextSpriteId++),
      size_(size),
      pivot_(pivot),
      make_(std::move(make)),
      cache_(std::make_unique<Cache>()) {}

// A ScaledMaker is called with the density wanted, up to maxDensity, and may be run once for each
// density in use.
Sprite::Sprite(std::string name, Vec2 size, Vec2 pivot, ScaledMaker make, float maxDensity)
    : name_(std::move(name)),
      id_(g_nextSpriteId++),
      size_(size),
      pivot_(pivot),
      scaled_(std::move(make)),
      maxDensity_(maxDensity),
      cache_(std::make_unique<Cache>()) {}

// A fixed image is shared with its other owners. It never enters the cache, and ReleasePixels
// leaves it alone.
Sprite::Sprite(std::string name, Vec2 size, Vec2 pivot, std::shared_ptr<const Image> image)
    : name_(std::move(name)),
      id_(g_nextSpriteId++),
      size_(size),
      pivot_(pivot),
      fixed_(std::move(image)),
      cache_(std::make_unique<Cache>()) {}

// Defaulted here, where Cache is a complete type, as the unique_ptr to it needs that to destroy
// it. Register relies on the move.
Sprite::Sprite(Sprite&&) noexcept = default;
Sprite::~Sprite() = default;

// The density is raised to the screen's floor, rounded up to a step, then capped. A request for 50
// with a floor of 72 gives about 76.1, or maxDensity_ if that is lower. The renderer uses the same
// value as its texture key.
float Sprite::DensityFor(float ppu) const {
    if (!scaled_) return maxDensity_;
    const float floor = g_screenDensity.load();
    return std::min(maxDensity_, Art::DensityStep(std::max(ppu, floor)));
}

// Returns the cached picture or draws it on the calling thread. Different densities of one sprite
// can be drawn at the same time; for the same density, one thread draws and the others wait.
std::shared_ptr<const Image> Sprite::PixelsAt(float ppu) const {
    if (fixed_) return fixed_;
    const float d = DensityFor(ppu);
    std::unique_lock<std::mutex> lock(cache_->m);
    // The search is repeated after each wait, since the picture may have been released or its
    // drawing may have thrown. In that case the waiting thread finds neither picture nor marker
    // and draws it itself.
    for (;;) {
        auto it = cache_->byDensity.find(d);
        if (it != cache_->byDensity.end() && it->second) return it->second;
        if (!cache_->making.count(d)) break;
        cache_->made.wait(lock);  // another thread is drawing just this
    }
    // Drawn without the lock: a renderer asking whether the picture is there
    // must not wait the hundreds of milliseconds a worker may take drawing it.
    cache_->making.insert(d);
    // Remembered before unlocking, to be compared once the drawing is done.
    const uint64_t releases = cache_->releases;
    lock.unlock();
    std::shared_ptr<const Image> img;
    try {
        // A sprite with no maker at all gets a single transparent pixel.
        img = std::make_shared<const Image>(scaled_ ? scaled_(d) : make_ ? make_() : Image(1, 1));
    } catch (...) {
        // The marker must go and the waiters must wake even on failure, or they would wait for
        // ever on a picture nobody is drawing.
        lock.lock();
        cache_->making.erase(d);
        cache_->made.notify_all();
        throw;
    }
    lock.lock();
    cache_->making.erase(d);
    // Let go while it was being drawn (uploaded at another density): the
    // asker gets it, the sprite does not keep it.
    if (cache_->releases == releases) cache_->byDensity[d] = img;
    cache_->made.notify_all();
    return img;
}

const Image& Sprite::Pixels() const {
    if (fixed_) return *fixed_;
    // Asks for the best density. Without a ScaledMaker the argument is not used, so 0 will do.
    // Keeping the picture in full is what lets a plain reference outlive ReleasePixels.
    std::shared_ptr<const Image> img = scaled_ ? PixelsAt(maxDensity_) : PixelsAt(0);
    std::lock_guard<std::mutex> lock(cache_->m);
    cache_->full = std::move(img);
    return *cache_->full;
}

// Does not wait for a drawing in progress: a picture still being made counts as not there.
bool Sprite::HasPixelsAt(float ppu) const {
    if (fixed_) return true;
    const float d = DensityFor(ppu);
    std::lock_guard<std::mutex> lock(cache_->m);
    auto it = cache_->byDensity.find(d);
    return it != cache_->byDensity.end() && it->second;
}

bool Sprite::Rasterised() const {
    if (fixed_) return true;
    std::lock_guard<std::mutex> lock(cache_->m);
    return cache_->full || !cache_->byDensity.empty();
}

// Drops the sprite's own hold only; a caller with a shared_ptr keeps its picture alive. Counting
// the release tells a drawing in progress not to store its result.
void Sprite::ReleasePixels() const {
    if (fixed_) return;
    std::lock_guard<std::mutex> lock(cache_->m);
    // What Pixels() handed out stays: a caller may still hold the reference.
    cache_->byDensity.clear();
    ++cache_->releases;
}

size_t Sprite::HeldBytes() const {
    if (fixed_) return 0;  // shared pictures (glyphs) are counted once, elsewhere
    std::lock_guard<std::mutex> lock(cache_->m);
    // The picture in full is often also in byDensity. It is skipped in the loop and added once
    // afterwards.
    size_t n = 0;
    for (const auto& [d, img] : cache_->byDensity)
        if (img && img != cache_->full) n += img->rgba.size();
    if (cache_->full) n += cache_->full->rgba.size();
    return n;
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(Vec2 size, float pixelsPerUnit, int pad)
    : size_(size),
      ppu_(pixelsPerUnit),
      pad_(std::max(pad, 0)),
      innerW_(std::clamp(static_cast<int>(std::lround(size.x * pixelsPerUnit)), 1, Art::kMaxSide)),
      innerH_(std::clamp(static_cast<int>(std::lround(size.y * pixelsPerUnit)), 1, Art::kMaxSide)),
      width_(innerW_ + 2 * pad_),
      height_(innerH_ + 2 * pad_),
      px_(static_cast<size_t>(width_) * height_ * 4, 0.0f) {
    // A side of zero or less still has one pixel, so it takes that pixel's size in units and the
    // scales below stay finite.
    if (size_.x <= 0) size_.x = innerW_ / ppu_;
    if (size_.y <= 0) size_.y = innerH_ / ppu_;
    // Pixel counts are whole numbers, so each axis gets its own exact scale. A size of 1.26 x 1 at
    // density 10 becomes 13 x 10 pixels, with sx_ about 10.32 and sy_ 10. This way the shape fills
    // the canvas right up to its border.
    sx_ = innerW_ / size_.x;
    sy_ = innerH_ / size_.y;
    // A size that hit the cap keeps its aspect at a lower density.
    ppu_ = std::min(sx_, sy_);
}

// Maps pixels, with row 0 at the top, to units with y running up from the bottom of the inner
// area. With a pad of 2, an inner height of 100 and a scale of 10, row 2 is y = 10 and row 102 is
// y = 0. Callers add the half pixel for a centre.
Vec2 Canvas::PixelCenter(float x, float y) const {
    return {(x - pad_) / sx_, (pad_ + innerH_ - y) / sy_};
}

// Gives inclusive pixel bounds clamped to the canvas, so Blend can index without checks. A
// rectangle wholly outside gives an end before its start, and the callers' loops do not run.
// Because rows run down, the rectangle's top edge sets y0.
void Canvas::PixelRange(Rect b, int grow, int& x0, int& x1, int& y0, int& y1) const {
    x0 = std::max(0, static_cast<int>(std::floor(b.x * sx_)) + pad_ - grow);
    x1 = std::min(width_ - 1, static_cast<int>(std::ceil((b.x + b.width) * sx_)) + pad_ + grow);
    y0 = std::max(0, static_cast<int>(std::floor(pad_ + innerH_ - (b.y + b.height) * sy_)) - grow);
    y1 = std::min(height_ - 1, static_cast<int>(std::ceil(pad_ + innerH_ - b.y * sy_)) + grow);
}

// Premultiplied source-over: half-transparent red (0.5, 0, 0, 0.5) on opaque white gives (1, 0.5,
// 0.5, 1). Pixels stay in floats until Finish, so many layers do not add up rounding errors.
void Canvas::Blend(int x, int y, const float src[4]) {
    float* d = &px_[(static_cast<size_t>(y) * width_ + x) * 4];
    float k = 1.0f - src[3];
    for (int c = 0; c < 4; ++c) d[c] = src[c] + d[c] * k;
}

// Expects dist to return a signed distance in units, negative inside. The box b limits the work
// and also spans the gradient, so it must enclose the shape.
template <class Dist>
void Canvas::Fill(Rect b, const Paint& p, Dist&& dist) {
    int x0, x1, y0, y1;
    // Two extra pixels on each side leave room for the soft edge outside the box.
    PixelRange(b, 2, x0, x1, y0, y1);
    float stroke = p.outline.a > 0 ? p.outlineWidth : 0;
    bool hasFill = p.fill.a > 0 || (p.gradient != Paint::Gradient::None && p.fill2.a > 0);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Vec2 w = PixelCenter(x + 0.5f, y + 0.5f);
            // Scaled to pixels, so the edge is equally soft at each density.
            float d = dist(w) * ppu_;
            float outer = Coverage(d);
            if (outer <= 0) continue;
            // The outline lies inside the shape. With a width of 6 at density 1, a pixel 3 inside
            // has outer 1 and inner 0 and is all outline; one 8 inside has inner 1 and is all
            // fill.
            float inner = stroke > 0 ? Coverage(d + stroke * ppu_) : outer;
            float src[4] = {0, 0, 0, 0};
            if (hasFill && inner > 0) {
                Color f = GradientAt(p, b, w);
                float a = f.a * inner;
                src[0] = f.r * a, src[1] = f.g * a, src[2] = f.b * a, src[3] = a;
            }
            if (stroke > 0) {
                // Outline and fill coverage add up to outer, so where they meet no background
                // shows through between them.
                float a = p.outline.a * (outer - inner);
                src[0] += p.outline.r * a, src[1] += p.outline.g * a, src[2] += p.outline.b * a, src[3] += a;
            }
            if (src[3] > 0) Blend(x, y, src);
        }
    }
}

void Canvas::RoundRect(Rect r, float radius, const Paint& p) {
    Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
    Vec2 half{r.width / 2, r.height / 2};
    // A radius over half the shorter side is cut to it, which gives a pill shape, or a circle for
    // a square.
    float rad = mathf::Clamp(radius, 0, std::min(half.x, half.y));
    Fill(r, p, [&](Vec2 w) {
        // q is measured from a rectangle shrunk by the radius. Outside it, the distance to its
        // nearest point counts; inside, the larger, negative component does. Taking off the radius
        // then rounds the corners.
        float qx = std::fabs(w.x - c.x) - (half.x - rad), qy = std::fabs(w.y - c.y) - (half.y - rad);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - rad;
    });
}

void Canvas::Circle(Vec2 c, float radius, const Paint& p) {
    Fill({c.x - radius, c.y - radius, radius * 2, radius * 2}, p,
         [&](Vec2 w) { return Vec2::Distance(w, c) - radius; });
}

void Canvas::Ellipse(Vec2 c, Vec2 r, const Paint& p) {
    // A flat ellipse draws nothing, and the divisions below need both radii above zero.
    if (r.x <= 0 || r.y <= 0) return;
    Fill({c.x - r.x, c.y - r.y, r.x * 2, r.y * 2}, p, [&](Vec2 w) {
        // A distance estimate that is exact on the edge, which is all antialiasing needs.
        Vec2 q{w.x - c.x, w.y - c.y};
        // k0 is 1 on the edge, below it inside and above it outside. Dividing by k1 turns that
        // into a length. For a circle of radius r the result is exactly the distance to the centre
        // minus r.
        float k0 = Vec2{q.x / r.x, q.y / r.y}.Magnitude();
        float k1 = Vec2{q.x / (r.x * r.x), q.y / (r.y * r.y)}.Magnitude();
        // At the very centre k1 is near zero and the division would fail, so the depth there is
        // given directly.
        if (k1 < 1e-6f) return -std::min(r.x, r.y);
        return k0 * (k0 - 1.0f) / k1;
    });
}

// The outline closes itself from the last point to the first, may wind either way, and needs at
// least three points.
void Canvas::Polygon(const std::vector<Vec2>& v, const Paint& p) {
    if (v.size() < 3) return;
    float minX = v[0].x, maxX = v[0].x, minY = v[0].y, maxY = v[0].y;
    for (Vec2 q : v) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    Fill({minX, minY, maxX - minX, maxY - minY}, p, [&](Vec2 w) {
        // d keeps the smallest squared distance to an edge, with one root taken at the end. s
        // changes sign at each edge that a ray from the point crosses, so an odd number of
        // crossings means inside.
        float d = (w - v[0]).SqrMagnitude();
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
            Vec2 e = v[j] - v[i], wv = w - v[i];
            // Clamping t keeps the nearest point on the edge itself. The lower bound avoids
            // dividing by zero when two neighbouring points coincide.
            float t = mathf::Clamp01(Vec2::Dot(wv, e) / std::max(Vec2::Dot(e, e), 1e-12f));
            d = std::min(d, (wv - e * t).SqrMagnitude());
            // One end is tested with >= and the other with <, so a vertex level with the point is
            // not counted for both of its edges.
            bool c1 = w.y >= v[i].y, c2 = w.y<v[j].y, c3 = e.x * wv.y> e.y * wv.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    });
}

void Canvas::Line(Vec2 a, Vec2 b, float width, Color c) {
    float h = width / 2;
    Rect bounds{std::min(a.x, b.x) - h, std::min(a.y, b.y) - h, std::fabs(a.x - b.x) + width,
                std::fabs(a.y - b.y) + width};
    // The distance to the segment less half the width gives round ends. If a and b coincide, t is
    // 0 and a disc is drawn.
    Fill(bounds, Paint::Solid(c), [&](Vec2 w) {
        Vec2 e = b - a, wv = w - a;
        float t = mathf::Clamp01(Vec2::Dot(wv, e) / std::max(Vec2::Dot(e, e), 1e-12f));
        return (wv - e * t).Magnitude() - h;
    });
}

void Canvas::Emoji(std::string_view utf8, Vec2 center, float height, float degrees) {
    auto glyph = Art::EmojiGlyph(utf8);
    // The width follows the glyph's proportions: a 136 x 128 glyph at height 64 is 68 wide.
    float width = height * glyph->width / static_cast<float>(glyph->height);
    Draw(*glyph, {center.x - width / 2, center.y - height / 2, width, height}, degrees);
}

// Works backwards from each destination pixel to the source, so a turned picture has no holes.
// Positive degrees turn it counter-clockwise, as y runs up here.
void Canvas::Draw(const Image& img, Rect dst, float degrees, float alpha) {
    if (dst.width <= 0 || dst.height <= 0) return;
    Vec2 c{dst.x + dst.width / 2, dst.y + dst.height / 2};
    float rad = degrees * mathf::kDeg2Rad, cs = std::cos(rad), sn = std::sin(rad);
    // Half the width and height of the upright box around the turned rectangle, used to limit the
    // pixels visited.
    float ext = (std::fabs(cs) * dst.width + std::fabs(sn) * dst.height) / 2;
    float eyt = (std::fabs(sn) * dst.width + std::fabs(cs) * dst.height) / 2;
    int x0, x1, y0, y1;
    PixelRange({c.x - ext, c.y - eyt, 2 * ext, 2 * eyt}, 1, x0, x1, y0, y1);
    // Source texels per destination pixel: supersample when shrinking so small emoji stay smooth.
    float shrink = std::max(img.width / (dst.width * sx_), img.height / (dst.height * sy_));
    // The number of samples per axis: 128 texels shown across 40 pixels is a shrink of 3.2, so n
    // is 4 and each pixel averages 16 samples. The cap of 4 bounds the cost.
    int n = std::clamp(static_cast<int>(std::ceil(shrink)), 1, 4);
    auto sample = [&](float u, float v, float out[4]) {
        // Bilinear on premultiplied texels, clamped to the edge.
        float fx = u * img.width - 0.5f, fy = v * img.height - 0.5f;
        int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        float tx = fx - ix, ty = fy - iy;
        for (int k = 0; k < 4; ++k) out[k] = 0;
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                int px = std::clamp(ix + i, 0, img.width - 1), py = std::clamp(iy + j, 0, img.height - 1);
                // Texels beyond the border add nothing, so the picture's outermost half texel
                // fades towards transparent.
                bool inside = ix + i >= 0 && ix + i < img.width && iy + j >= 0 && iy + j < img.height;
                if (!inside) continue;  // transparent outside the picture
                float wgt = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
                const uint8_t* t = img.At(px, py);
                for (int k = 0; k < 4; ++k) out[k] += t[k] / 255.0f * wgt;
            }
    };
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            float acc[4] = {0, 0, 0, 0};
            for (int j = 0; j < n; ++j)
                for (int i = 0; i < n; ++i) {
                    Vec2 w = PixelCenter(x + (i + 0.5f) / n, y + (j + 0.5f) / n);
                    Vec2 q = w - c;
                    // Into the picture's own frame (undo the turn).
                    float lx = q.x * cs + q.y * sn, ly = -q.x * sn + q.y * cs;
                    // v is flipped because picture rows run down while units run up.
                    float u = lx / dst.width + 0.5f, v = 0.5f - ly / dst.height;
                    if (u < 0 || u > 1 || v < 0 || v > 1) continue;
                    float s[4];
                    sample(u, v, s);
                    for (int k = 0; k < 4; ++k) acc[k] += s[k];
                }
            // Samples that missed the picture still count in the divisor, which softens turned
            // edges. alpha scales all four channels, as premultiplied colour requires.
            float inv = alpha / static_cast<float>(n * n);
            for (float& a : acc) a *= inv;
            if (acc[3] > 0) Blend(x, y, acc);
        }
    }
}

// Converts to bytes and records the pad, so that whoever places the image can tell its border from
// its content. The canvas itself is unchanged.
Image Canvas::Finish() const {
    Image img(width_, height_);
    img.pad = pad_;
    for (size_t i = 0; i < px_.size(); ++i) img.rgba[i] = ToByte(px_[i]);
    return img;
}

// ---------------------------------------------------------------- catalogue

const Sprite* Art::Get(std::string_view name) {
    // Returns null for a name not yet registered; the makers below use that to skip work already
    // done.
    std::lock_guard<std::recursive_mutex> lock(Cat().m);
    auto& s = Cat().sprites;
    auto it = s.find(name);
    return it == s.end() ? nullptr : it->second.get();
}

// The first sprite under a name wins, and a later one is dropped in its favour. This settles the
// case of two threads that both found the name missing. The reference stays valid, as sprites live
// on the heap and Clear retires them instead of destroying them.
const Sprite& Art::Register(Sprite sprite) {
    std::lock_guard<std::recursive_mutex> lock(Cat().m);
    auto& s = Cat().sprites;
    auto it = s.find(sprite.Name());
    if (it != s.end()) return *it->second;
    // The key is copied out before the sprite, which holds the name, is moved from.
    std::string key = sprite.Name();
    auto [pos, ok] = s.emplace(std::move(key), std::make_unique<Sprite>(std::move(sprite)));
    return *pos->second;
}

// Registers the recipe without drawing. draw runs later, possibly on a worker and again for other
// densities, so it must own whatever it captures.
const Sprite& Art::Compose(std::string name, Vec2 size, Vec2 pivot, std::function<void(Canvas&)> draw,
                           float pixelsPerUnit) {
    if (const Sprite* s = Get(name)) return *s;
    // Big art is made at a lower density so that a backdrop does not cost
    // tens of megabytes; it is still drawn at about screen resolution.
    float area = std::max(size.x * size.y, 1e-6f);
    // Width times height in pixels comes to at most about kMaxPixels: four times the area halves
    // the highest density allowed.
    float ppu = std::min(pixelsPerUnit, std::sqrt(kMaxPixels / area));
    Sprite::ScaledMaker make = [size, draw = std::move(draw)](float density) {
        Canvas c(size, density, kPad);
        if (draw) draw(c);
        return c.Finish();
    };
    return Register(Sprite(std::move(name), size, pivot, std::move(make), ppu));
}

// The lock is held through rasterising, so a glyph is made once and the font is used by one thread
// at a time. A failure is stored too, as the placeholder, and not tried again.
std::shared_ptr<const Image> Art::EmojiGlyph(std::string_view utf8) {
    std::lock_guard<std::mutex> lock(Cat().glyphMutex);
    auto& g = Cat().glyphs;
    auto it = g.find(utf8);
    if (it != g.end()) return it->second;
    std::shared_ptr<const Image> img;
    std::string text(utf8);
    Image glyph;
    if (RasteriseEmoji(text, glyph)) img = std::make_shared<const Image>(std::move(glyph));
    if (!img) img = std::make_shared<const Image>(PlaceholderGlyph());
    g.emplace(std::move(text), img);
    return img;
}

const Sprite& Art::Emoji(std::string_view utf8, float worldHeight, Vec2 pivot) {
    // The height is part of the name, so each size of an emoji is a sprite of its own.
    std::string name = "emoji:" + std::string(utf8) + "@" + std::to_string(worldHeight);
    if (const Sprite* s = Get(name)) return *s;
    auto glyph = EmojiGlyph(utf8);
    Vec2 size{worldHeight * glyph->width / static_cast<float>(glyph->height), worldHeight};
    // Small emoji get their own shrunk copy: the GPU's bilinear filter alone
    // would sparkle when it shrinks the big glyph several times over.
    if (worldHeight * kPixelsPerUnit < glyph->height * 0.6f) {
        Sprite::ScaledMaker make = [glyph, size](float density) {
            Canvas c(size, density);
            c.Draw(*glyph, {0, 0, size.x, size.y});
            return c.Finish();
        };
        return Register(Sprite(std::move(name), size, pivot, std::move(make), kPixelsPerUnit));
    }
    return Register(Sprite(std::move(name), size, pivot, std::move(glyph)));
}

const Sprite& Art::RoundRect(std::string name, Vec2 size, float radius, const Paint& p, Vec2 pivot) {
    if (const Sprite* s = Get(name)) return *s;
    // Plain means square corners, no visible outline and no gradient: one flat colour throughout,
    // which survives any stretching.
    bool plain =
        radius <= 0 && (p.outline.a <= 0 || p.outlineWidth <= 0) && p.gradient == Paint::Gradient::None;
    if (plain && size.x * size.y >= kPlainAreaCoarse) {
        // A large plain rectangle (a backdrop, a cover) needs no detail: a few
        // pixels stretched by the GPU look the same.
        Color c = p.fill;
        // The picture's size has no bearing on the sprite's: size still sets how large it appears
        // in the world.
        auto make = [c] {
            Image img(4, 4);
            for (size_t i = 0; i < img.rgba.size(); i += 4) {
                img.rgba[i] = ToByte(c.r * c.a), img.rgba[i + 1] = ToByte(c.g * c.a);
                img.rgba[i + 2] = ToByte(c.b * c.a), img.rgba[i + 3] = ToByte(c.a);
            }
            return img;
        };
        return Register(Sprite(std::move(name), size, pivot, make));
    }
    return Compose(std::move(name), size, pivot, [size, radius, p](Canvas& c) {
        c.RoundRect({0, 0, size.x, size.y}, radius, p);
    });
}

const Sprite& Art::Circle(std::string name, float diameter, const Paint& p, Vec2 pivot) {
    float r = diameter / 2;
    return Compose(std::move(name), {diameter, diameter}, pivot, [r, p](Canvas& c) {
        // Canvas units start at the bottom left corner, so the centre lies at (r, r).
        c.Circle({r, r}, r, p);
    });
}

const Sprite& Art::Ellipse(std::string name, Vec2 size, const Paint& p, Vec2 pivot) {
    return Compose(std::move(name), size, pivot, [size, p](Canvas& c) { c.Ellipse(size / 2, size / 2, p); });
}

const Sprite& Art::Gradient(std::string name, Vec2 size, Color from, Color to, bool vertical, Vec2 pivot) {
    if (const Sprite* s = Get(name)) return *s;
    // 256 steps along the gradient and 4 pixels across are enough, as the GPU stretches the
    // picture to size.
    auto make = [from, to, vertical] {
        const int along = 256, across = 4;
        Image img(vertical ? across : along, vertical ? along : across);
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // Divided by 255, so the last pixel reaches exactly the end colour. Row 0 is the
                // top, so a vertical gradient starts there with from.
                float t = vertical ? y / float(along - 1) : x / float(along - 1);
                Color c = Color::Lerp(from, to, t);
                uint8_t* d = img.At(x, y);
                d[0] = ToByte(c.r * c.a), d[1] = ToByte(c.g * c.a), d[2] = ToByte(c.b * c.a),
                d[3] = ToByte(c.a);
            }
        return img;
    };
    return Register(Sprite(std::move(name), size, pivot, make));
}

const Sprite& Art::Polygon(std::string name, const std::vector<Vec2>& points, const Paint& p) {
    if (const Sprite* s = Get(name)) return *s;
    // With no points the sprite has no size and an empty maker, for which PixelsAt gives one
    // transparent pixel.
    if (points.empty()) return Register(Sprite(std::move(name), {0, 0}, {0.5f, 0.5f}, Sprite::Maker{}));
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (Vec2 q : points) {
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    // The lower bound keeps the pivot division valid when all the points lie on one line.
    Vec2 size{std::max(maxX - minX, 1e-3f), std::max(maxY - minY, 1e-3f)};
    // Puts the pivot at the origin of the caller's points: with x from -1 to 3 the size is 4 and
    // the pivot 0.25, a quarter in from the left. It may fall outside 0 to 1.
    Vec2 pivot{-minX / size.x, -minY / size.y};
    std::vector<Vec2> local;
    for (Vec2 q : points) local.push_back({q.x - minX, q.y - minY});
    return Compose(std::move(name), size, pivot, [local, p](Canvas& c) { c.Polygon(local, p); });
}

Image Art::Text(std::string_view utf8, int pixelHeight) {
    // The height is held between 4 and 512. Empty text or a failed rasterising gives one
    // transparent pixel, so callers always get a usable image. Nothing is cached here: each call
    // rasterises again.
    pixelHeight = std::clamp(pixelHeight, 4, 512);
    Image img;
    if (utf8.empty() || !RasteriseText(std::string(utf8), pixelHeight, img)) return Image(1, 1);
    return img;
}

std::string Art::SizedName(std::string_view base, Vec2 size, int variant) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "@%.2fx%.2f/%d", static_cast<double>(size.x), static_cast<double>(size.y),
                  variant);
    return std::string(base) + buf;
}

float Art::DensityStep(float ppu) {
    // Written as a negation so that NaN is caught along with zero and negative values.
    if (!(ppu > 0)) return 1;
    // Rounds up to a quarter of a doubling, so neighbouring steps differ by about 19 percent and a
    // slow zoom does not need a new picture each frame. 72 becomes about 76.1. The small
    // subtraction keeps an exact step such as 64 from being pushed up by rounding error.
    return std::exp2(std::ceil(std::log2(ppu) * 4.0f - 1e-4f) / 4.0f);
}

void Art::SetScreenDensity(float ppu) {
    // Takes effect at the next DensityFor call; pictures already made stay as they are.
    g_screenDensity = std::max(ppu, 0.0f);
}

float Art::ScreenDensity() {
    return g_screenDensity.load();
}

void Art::ForEach(const std::function<void(const Sprite&)>& f) {
    // The lock is held for the whole walk, so f should be quick. It may use the catalogue, but
    // must not call Clear, which would empty the map during the loop.
    std::lock_guard<std::recursive_mutex> lock(Cat().m);
    for (const auto& [name, sprite] : Cat().sprites) f(*sprite);
}

size_t Art::HeldBytes() {
    size_t n = 0;
    ForEach([&](const Sprite& s) { n += s.HeldBytes(); });
    return n;
}

void Art::ReleasePixelsExcept(int keep) {
    ForEach([&](const Sprite& s) {
        // Shared sprites and those of the kept generation keep their pixels; others are drawn
        // again if they are asked for later.
        if (s.generation != keep && !s.shared) s.ReleasePixels();
    });
}

size_t Art::Count() {
    std::lock_guard<std::recursive_mutex> lock(Cat().m);
    return Cat().sprites.size();
}

void Art::Clear() {
    // Done before taking the lock, since art being made on a worker may need the catalogue to
    // finish.
    ArtPrefetch::WaitIfStarted();
    std::lock_guard<std::recursive_mutex> lock(Cat().m);
    // Shared animator controllers and other caches keep sprite pointers past
    // a clear: the sprites leave the catalogue but are never destroyed, only
    // their pixels are let go.
    static std::vector<std::unique_ptr<Sprite>> retired;
    for (auto& [name, sprite] : Cat().sprites) {
        sprite->ReleasePixels();
        retired.push_back(std::move(sprite));
    }
    // The entries hold null pointers after the moves, so the map must be emptied before the lock
    // is let go. The names are then free to be registered again.
    Cat().sprites.clear();
}

}  // namespace engine
