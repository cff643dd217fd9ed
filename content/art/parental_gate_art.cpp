/*
 * Makes the sprites of a number pad screen: digits, a plus, keys, a card, an answer slot, a
 * backdrop and a time bar. Bars draws a digit out of seven rounded bars and serves both Digit and
 * Key, so the two always look alike. Every function builds its sprite's name with Name from the
 * values that alter the picture. Shapes are sized from the arguments, with y pointing up.
 */
#include "content/art/parental_gate_art.h"

#include <cstdio>
#include <string>

#include "engine/render/art.h"
#include "content/art/art_kit.h"

namespace gate_art {
namespace {

using namespace art_kit::drawing;

// Which of the bars a, b, c, d, e, f, g (top, top right, bottom right, bottom,
// bottom left, top left, middle) each digit lights.
constexpr unsigned char kBars[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

// The digit in the box `r`: bars `t` thick with round ends.
void Bars(Canvas& c, int digit, Rect r, Color ink) {
    const float w = r.width, t = w * 0.2f;
    // A one is a single bar pair: centred, not pushed to the right edge.
    if (digit == 1) r.x -= (w - t) / 2;
    // Read only after the shift for a one, so all the bars move with it. With w = 10 and t = 2 the
    // right-hand bar is centred at 9; the shift of 4 brings it to 5, the middle of the box.
    const float left = r.x, right = r.x + w, bottom = r.y, top = r.y + r.height, mid = r.y + r.height / 2;
    const Paint p = Paint::Solid(ink);
    const float gap = t * 0.15f;
    // Each bar stops half a thickness plus `gap` short of the corners at both ends. With w = 10, t
    // = 2 and gap = 0.3, `across` is 7.4 and runs from 1.3 to 8.7.
    const float across = w - t - 2 * gap, upper = top - mid - t - 2 * gap, lower = mid - bottom - t - 2 * gap;
    const Rect bars[7] = {
        {left + t * 0.5f + gap, top - t, across, t},          // a
        {right - t, mid + t * 0.5f + gap, t, upper},          // b
        {right - t, bottom + t * 0.5f + gap, t, lower},       // c
        {left + t * 0.5f + gap, bottom, across, t},           // d
        {left, bottom + t * 0.5f + gap, t, lower},            // e
        {left, mid + t * 0.5f + gap, t, upper},               // f
        {left + t * 0.5f + gap, mid - t * 0.5f, across, t},   // g
    };
    // Bit i of the mask switches bars[i], so the array must keep the a to g order. `digit` indexes
    // the table directly and has to be 0 to 9.
    for (int i = 0; i < 7; ++i)
        if (kBars[digit] & (1u << i)) c.RoundRect(bars[i], t * 0.5f, p);
}

std::string Name(const char* what, float a, float b = 0, int v = 0) {
    char buf[64];
    // A new sprite kind needs its own `what`, and any argument that changes its look belongs in
    // the name. Digit passes `onDark` as 1 or 0 for that reason.
    std::snprintf(buf, sizeof buf, "gate:%s:%.2f:%.2f:%d", what, a, b, v);
    return buf;
}

const Color kInk = Color::Hex(0x37474F);

}  // namespace

const engine::Sprite& Digit(int digit, float height, bool onDark) {
    const float w = height * 0.58f;
    return Art::Compose(Name("digit", height, onDark ? 1.f : 0.f, digit), {w, height}, {0.5f, 0.5f},
                        [=](Canvas& c) { Bars(c, digit, {0, 0, w, height}, onDark ? Color::White() : kInk); });
}

const engine::Sprite& Plus(float height) {
    return Art::Compose(Name("plus", height), {height, height}, {0.5f, 0.5f}, [=](Canvas& c) {
        const float t = height * 0.16f, m = height / 2, l = height * 0.7f;
        c.RoundRect({m - l / 2, m - t / 2, l, t}, t / 2, Paint::Solid(kInk));
        c.RoundRect({m - t / 2, m - l / 2, t, l}, t / 2, Paint::Solid(kInk));
    });
}

const engine::Sprite& Key(int digit, float side) {
    return Art::Compose(Name("key", side, 0, digit), {side, side}, {0.5f, 0.5f}, [=](Canvas& c) {
        c.RoundRect({side * 0.03f, 0, side * 0.94f, side * 0.94f}, side * 0.2f, Paint::Solid(Color(0, 0, 0, 0.25f)));
        c.RoundRect({side * 0.03f, side * 0.05f, side * 0.94f, side * 0.92f}, side * 0.2f,
                    Paint::VerticalGradient(Color::Hex(0xFFFFFF), Color::Hex(0xCFD8DC))
                        .WithOutline(Color::Hex(0x90A4AE), side * 0.03f));
        const float h = side * 0.52f, w = h * 0.58f;
        // The plate spans 0.05 to 0.97 of the side, so its middle is 0.51, and the digit is
        // centred there instead of at 0.5.
        Bars(c, digit, {(side - w) / 2, side * 0.51f - h / 2, w, h}, kInk);
    });
}

const engine::Sprite& Card(Vec2 size) {
    return Art::Compose(Name("card", size.x, size.y), size, {0.5f, 0.5f}, [=](Canvas& c) {
        c.RoundRect({0, 0, size.x, size.y}, size.y * 0.18f,
                    Paint::Solid(Color::Hex(0xFFF8E1)).WithOutline(Color::Hex(0xFFB300), size.y * 0.04f));
    });
}

const engine::Sprite& Slot(float side) {
    return Art::Compose(Name("slot", side), {side, side * 1.2f}, {0.5f, 0.5f}, [=](Canvas& c) {
        c.RoundRect({0, 0, side, side * 1.2f}, side * 0.15f,
                    Paint::Solid(Color(1, 1, 1, 0.12f)).WithOutline(Color(1, 1, 1, 0.7f), side * 0.05f));
    });
}

const engine::Sprite& Backdrop(Vec2 size) {
    return Art::Rectangle(Name("backdrop", size.x, size.y), size, Paint::Solid(Color(0.08f, 0.1f, 0.16f, 0.86f)));
}

const engine::Sprite& TimeBar(Vec2 size) {
    // The pivot is at the left end, so scaling the bar along x keeps that end still and moves only
    // the right one.
    return Art::RoundRect(Name("time", size.x, size.y), size, size.y / 2, Paint::Solid(Color::Hex(0xFFCA28)),
                          {0.0f, 0.5f});
}

}  // namespace gate_art
