// The grown-ups' gate: digits drawn as bars (sharp at any size, no font), the
// keys of its number pad, the card the sum sits on and the dimmed backdrop.
#pragma once

namespace engine {
class Sprite;
struct Vec2;
}  // namespace engine

namespace gate_art {

// A digit 0..9 as seven rounded bars, `height` tall, pivot at the centre.
const engine::Sprite& Digit(int digit, float height, bool onDark);
const engine::Sprite& Plus(float height);
// A pad key with its digit, `side` wide.
const engine::Sprite& Key(int digit, float side);
// The card, an empty answer box, the backdrop and the time bar.
const engine::Sprite& Card(engine::Vec2 size);
const engine::Sprite& Slot(float side);
const engine::Sprite& Backdrop(engine::Vec2 size);
const engine::Sprite& TimeBar(engine::Vec2 size);

}  // namespace gate_art
