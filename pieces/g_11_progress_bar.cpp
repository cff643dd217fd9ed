/*
 * Shows a fraction as the length of a stretched fill, and builds the one bar that several screens
 * share. SetValue turns the fraction into an x scale through LengthOf, then either writes it at
 * once or leaves it to the ISetScale routine, which moves the fill over several frames. Init has
 * to come first, because it computes the span LengthOf multiplies by. SharedProgressBar looks
 * under the UI holder and builds frame, fill and icon only when no bar is found there.
 */
#include "pieces/g_11_progress_bar.h"

#include "engine/core/world.h"
#include "engine/render/art.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "scene/scene_manager.h"
#include "scene/section_build.h"
#include "scene/ui_button_move.h"
#include "scene/ui_manager.h"

void g_11_ProgressBar::Init() {
    GameObj_Base::Init();
    // v_Scale_Range must have its final value by now, as the span is taken only here. A range of
    // 0.02 to 1 gives 0.98, so half full becomes 0.02 + 0.98 * 0.5 = 0.51.
    f_scale_len = v_Scale_Range.y - v_Scale_Range.x;
    // Kept only the first time, so a repeated Init while another icon is showing does not lose the
    // bar's own.
    if (m_Icon && !m_Icon_Default) m_Icon_Default = m_Icon->sprite;
}

void g_11_ProgressBar::SetIcon(const engine::Sprite* _icon) {
    if (m_Icon) m_Icon->sprite = _icon ? _icon : m_Icon_Default;
}

void g_11_ProgressBar::Init_AtStart() {
    // A gradual change still running from the last visit must not draw over the reset.
    StopAllRoutines();
    f_Value = 0;
    if (m_Line) m_Line->SetLocalScale({v_Scale_Range.x, 1, 1});
}

void g_11_ProgressBar::SetValue(float _value) {
    f_Value = _value;
    if (!m_Line) return;
    if (b_Instantly) {
        m_Line->SetLocalScale({LengthOf(_value), 1, 1});
        return;
    }
    if (gameObject().ActiveInHierarchy()) StartRoutine(ISetScale(LengthOf(f_Value)), "ISetScale");
}

engine::Routine g_11_ProgressBar::ISetScale(float _value) {
    // Starting from the length shown now avoids a jump when the fill was left partway.
    const float s1 = m_Line->LocalScale().x;
    const float s2 = _value;
    float t = 0;
    while (t < 1) {
        m_Line->SetLocalScale({s1 + (s2 - s1) * t, 1, 1});
        co_await engine::NextFrame();
        // With f_time_scale at 0.2, a frame of 0.02 s adds 0.1, so the move takes about ten frames
        // whatever the distance.
        t += world().time().deltaTime / f_time_scale;
    }
}

namespace {

const engine::Sprite& BarFrameArt(engine::Vec2 size) {
    return engine::Art::Compose("bar:frame", size, {0.5f, 0.5f}, [size](engine::Canvas& c) {
        const float r = size.y * 0.5f;
        c.RoundRect({0, 0, size.x, size.y}, r,
                    engine::Paint::Solid(engine::Color::Hex(0x5B3A1E))
                        .WithOutline(engine::Color::Hex(0x3A2410), 0.06f));
        // Inset by 0.1 on each side with the radius cut by the same amount, which keeps the rim
        // evenly thick: 5.2 x 0.62 leaves 5.0 x 0.42 inside.
        c.RoundRect({0.1f, 0.1f, size.x - 0.2f, size.y - 0.2f}, r - 0.1f,
                    engine::Paint::Solid(engine::Color::Hex(0xF6E7C8)));
    });
}

const engine::Sprite& BarFillArt(engine::Vec2 size) {
    // Pivot on the left edge: growing the x scale lengthens the fill to the right.
    return engine::Art::Compose("bar:fill", size, {0, 0.5f}, [size](engine::Canvas& c) {
        c.RoundRect(
            {0, 0, size.x, size.y}, size.y * 0.5f,
            engine::Paint::VerticalGradient(engine::Color::Hex(0xFFE066), engine::Color::Hex(0xF2A900)));
        c.RoundRect({size.x * 0.1f, size.y * 0.55f, size.x * 0.8f, size.y * 0.2f}, size.y * 0.1f,
                    engine::Paint::Solid(engine::Color(1, 1, 1, 0.45f)));
    });
}

}  // namespace

g_11_ProgressBar& SharedProgressBar(SectionBuild& b) {
    UI_Manager* ui = b.sm.m_UI_manager;
    engine::GameObject* holder = ui && ui->m_ProgressBar ? &ui->m_ProgressBar->gameObject() : nullptr;
    if (holder)
        if (engine::Transform* t = holder->transform().Find("m_Progress_Bar"))
            if (auto* bar = t->gameObject().GetComponent<g_11_ProgressBar>()) return *bar;

    engine::GameObject& barObj =
        holder ? b.Object(*holder, "m_Progress_Bar") : b.world.CreateObject("m_Progress_Bar");
    auto& bar = barObj.AddComponent<g_11_ProgressBar>();
    const engine::Vec2 frame{5.2f, 0.62f};
    const float fillLen = 4.9f;
    auto& frameR = barObj.AddComponent<engine::SpriteRenderer>(BarFrameArt(frame));
    frameR.sortingLayer = engine::SortingLayer::UI;
    frameR.sortingOrder = 0;
    // The fill's pivot is its left edge, so it starts at -2.45 and at full scale ends at 2.45,
    // centred in the frame.
    engine::GameObject& line = b.Object(barObj, "m_Line", {-fillLen * 0.5f, 0, -0.01f});
    auto& fillR = line.AddComponent<engine::SpriteRenderer>(BarFillArt({fillLen, 0.4f}));
    fillR.sortingLayer = engine::SortingLayer::UI;
    fillR.sortingOrder = 1;
    // A banana at the end of the bar says what is being counted.
    engine::GameObject& icon = b.Object(barObj, "icon", {frame.x * 0.5f + 0.35f, 0, -0.02f});
    auto& iconR = icon.AddComponent<engine::SpriteRenderer>(engine::Art::Emoji("🍌", 0.9f));
    iconR.sortingLayer = engine::SortingLayer::UI;
    iconR.sortingOrder = 2;
    bar.m_Line = &line.transform();
    bar.m_Icon = &iconR;
    // Starts a hair above zero so an empty bar still shows a rounded stub.
    bar.v_Scale_Range = {0.02f, 1};
    return bar;
}
