/*
 * Hangs a hidden glow under the given place and wires a helper component to the glow's blinker and
 * to the place's own target marker.
 */
#include "houses/house6/house6_hints.h"

#include "content/art/building_site.h"
#include "effects/sin_color_blinker.h"
#include "engine/core/game_object.h"
#include "input/g_helper.h"
#include "input/scr_target_marker.h"
#include "scene/section_build.h"

G_Helper& BuildToolHint(SectionBuild& b, engine::GameObject& place, engine::Vec2 size, bool round,
                        int order) {
    engine::GameObject& hint = b.Object(place, "m_Helper", {0, 0, -0.03f});
    auto& glow = DrawArt(hint, building_site_art::Glow(size, round), order);
    auto& helper = hint.AddComponent<G_Helper>();
    auto& blink = hint.AddComponent<SinColorBlinker>();
    blink.m_render = &glow;
    // Both colours are white and differ in alpha alone, 0.4 against 1, so the blink fades the glow
    // without tinting it.
    blink.m_Color1 = engine::Color(1, 1, 1, 0.4f);
    blink.m_Color2 = engine::Color(1, 1, 1, 1);
    blink.f_ColorSpeed = 240;
    helper.m_Blinker = &blink;
    helper.m_Tarket_Marker = place.GetComponent<scr_Target_Marker>();
    hint.SetActive(false);
    return helper;
}
