/*
 * Gives out the places where items land in a basket, makes it a live target once it has arrived,
 * and builds it with its woven pictures. Back and front are separate pictures of the same size and
 * pivot, so that items can be drawn between them. BuildBasket fills m_Point2, from which GetPoint2
 * refills its working list, and leaves the basket inactive. BasketPawEntry then wraps the finished
 * basket in the record that has the paw bring it.
 */
#include "houses/common/g33_basket.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/art.h"
#include "input/scr_target_marker.h"
#include "scene/game_manager.h"
#include "scene/section_build.h"
#include "scene/section_builders.h"

// The rotation is reset after the base class has done its part, so a basket that was turned
// earlier enters upright.
void G33_Basket::Init_AtStart() {
    G_Following_Item::Init_AtStart();
    ClearLandings();
    transform().SetRotation(engine::Quat::Identity());
}

void G33_Basket::ItemCarriedOn() {
    b_Follow_to_resp = false;
    // Switched on before the manager is told, so whatever Event1_On_Screen sets off already finds
    // the collider working.
    EnableCollider(true);
    if (Game_Manager* gm = Manager()) gm->Event1_On_Screen();
}

// Refills the working list from m_Point2 whenever it is empty, so landings are reused instead of
// running out. A basket without landings answers with m_Point0, or with its own position if that
// is missing too; a null landing also gives the basket's position.
engine::Vec3 G33_Basket::GetPoint2() {
    if (m_Points2list.empty()) m_Points2list = m_Point2;
    if (m_Points2list.empty()) return m_Point0 ? m_Point0->Position() : transform().Position();
    engine::Transform* p = TakeLanding();
    return p ? p->Position() : transform().Position();
}

const engine::Sprite& WovenBasketBack(engine::Vec2 size) {
    using engine::Color;
    using engine::Paint;
    return engine::Art::Compose(engine::Art::SizedName("basket:back", size), size, {0.5f, 0},
                                [size](engine::Canvas& c) {
                                    const float w = size.x, h = size.y;
                                    // The handle arching over, and the dark inside seen over the rim.
                                    const Color wood = Color::Hex(0xB9803F);
                                    // Sixteen short lines form the upper half of an ellipse, from
                                    // (0.86w, 0.62h) on the right over the top at (0.5w, 0.98h) to
                                    // the left.
                                    for (int i = 0; i < 16; ++i) {
                                        const float a0 = 3.14159f * static_cast<float>(i) / 16;
                                        const float a1 = 3.14159f * static_cast<float>(i + 1) / 16;
                                        const engine::Vec2 p0{w * 0.5f + w * 0.36f * std::cos(a0),
                                                              h * 0.62f + h * 0.36f * std::sin(a0)};
                                        const engine::Vec2 p1{w * 0.5f + w * 0.36f * std::cos(a1),
                                                              h * 0.62f + h * 0.36f * std::sin(a1)};
                                        // The darker line is 0.05 wider than the wood drawn over
                                        // it, which leaves an edge of 0.025 on either side.
                                        c.Line(p0, p1, 0.13f, Color::Hex(0x7A4E22));
                                        c.Line(p0, p1, 0.08f, wood);
                                    }
                                    // Drawn after the handle, so it covers the handle's ends. It
                                    // reaches up to 0.74h and the front picture's rim to 0.69h, so
                                    // a dark strip stays visible behind the rim.
                                    c.Ellipse({w * 0.5f, h * 0.62f}, {w * 0.46f, h * 0.12f},
                                              Paint::Solid(Color::Hex(0x5A3614)));
                                });
}

const engine::Sprite& WovenBasketFront(engine::Vec2 size) {
    using engine::Color;
    using engine::Paint;
    return engine::Art::Compose(
        engine::Art::SizedName("basket:front", size), size, {0.5f, 0}, [size](engine::Canvas& c) {
            const float w = size.x, h = size.y;
            const Color dark = Color::Hex(0x7A4E22), mid = Color::Hex(0xC08442), light = Color::Hex(0xDDA45E);
            // The side narrows to the bottom.
            const std::vector<engine::Vec2> side = {
                {w * 0.04f, h * 0.62f}, {w * 0.96f, h * 0.62f}, {w * 0.84f, h * 0.04f}, {w * 0.16f, h * 0.04f}};
            c.Polygon(side, Paint::VerticalGradient(light, mid).WithOutline(dark, 0.05f));
            // Woven bands and ribs.
            for (int row = 0; row < 3; ++row) {
                const float y = h * (0.16f + 0.16f * static_cast<float>(row));
                // The inset shrinks as the basket widens, to keep the bands' ends on the slanted
                // sides: at 0.16h the side lies at about 0.135w and the band starts at 0.14w.
                const float inset = w * (0.14f - 0.035f * static_cast<float>(row));
                c.Line({inset, y}, {w - inset, y}, 0.035f, dark);
            }
            // Ribs 0 and 7 would fall on the basket's sides, so only the six between them are
            // drawn; they spread towards the top because the upper x range is wider than the lower
            // one.
            for (int col = 1; col < 7; ++col) {
                const float t = static_cast<float>(col) / 7;
                c.Line({w * (0.16f + 0.68f * t), h * 0.06f}, {w * (0.05f + 0.9f * t), h * 0.6f}, 0.03f,
                       Color(0.48f, 0.3f, 0.13f, 0.7f));
            }
            // The rim.
            c.RoundRect({w * 0.0f, h * 0.56f, w, h * 0.13f}, h * 0.06f,
                        Paint::Solid(light).WithOutline(dark, 0.05f));
        });
}

G33_Basket& BuildBasket(SectionBuild& b, engine::GameObject& parent, const BasketSetup& s) {
    engine::GameObject& o = b.Object(parent, s.name, s.pos);
    o.tag = "Target";
    o.layer = engine::Layers::NameToLayer("Target");
    auto& basket = o.AddComponent<G33_Basket>();
    basket.m_Offset = s.offset;
    basket.e_NeedTarget = s.kind;
    basket.a_MoveOn = ESound::s_Busket_OnScreen;
    basket.a_MoveOff = ESound::s_Busket_OffScreen;
    // Carried by the paw, moved by its transform: a body keeps its trigger contacts live.
    auto& rig = o.AddComponent<engine::Rigidbody2D>();
    // The basket is moved by its transform, so gravity and physical turning must not act on the
    // body as well.
    rig.SetGravityScale(0);
    rig.SetFreezeRotation(true);
    auto& box = o.AddComponent<engine::BoxCollider2D>();
    box.isTrigger = true;
    // targetSize.x decides both lines: when it is 0 or less, targetOffset is ignored too. A basket
    // of 2 by 1 then gets a box of 2.2 by 1.05 that reaches from -0.075 to 0.975 in height.
    box.size = s.targetSize.x > 0 ? s.targetSize : engine::Vec2{s.size.x * 1.1f, s.size.y * 1.05f};
    box.offset = s.targetSize.x > 0 ? s.targetOffset : engine::Vec2{0, s.size.y * 0.45f};
    o.AddComponent<scr_Target_Marker>().e_Target = s.kind;

    DrawArt(b.Object(o, "back", {0, 0, 0.05f}), s.back ? *s.back : WovenBasketBack(s.size), s.order);
    // The gap of 20 orders above the back leaves room for the items lying in the basket.
    DrawArt(b.Object(o, "front", {0, 0, -0.2f}), s.front ? *s.front : WovenBasketFront(s.size), s.order + 20);

    // A mouth with x and y both 0 counts as not given, even if its z is set; the default lies at
    // 0.9 of the height.
    const engine::Vec3 mouth = s.mouth.x != 0 || s.mouth.y != 0 ? s.mouth : engine::Vec3{0, s.size.y * 0.9f, 0};
    basket.m_Point0 = &b.Object(o, "m_Point0", mouth).transform();
    // The default gives twelve places. Columns run from -0.3 to 0.3 of the width, with the middle
    // row shifted by 0.05; rows lie at 0.42, 0.49 and 0.56 of the height. Each place has its own
    // z, from 0 down to -0.11, so no two items share a depth.
    std::vector<engine::Vec3> landing = s.landing;
    if (landing.empty()) {
        // Four across, three deep: the later rows sit a little higher and further back.
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 4; ++col)
                landing.push_back({s.size.x * (-0.3f + 0.2f * static_cast<float>(col) + 0.05f * (row % 2)),
                                   s.size.y * (0.42f + 0.07f * static_cast<float>(row)),
                                   -0.01f * static_cast<float>(row * 4 + col)});
    }
    for (size_t i = 0; i < landing.size(); ++i)
        basket.m_Point2.push_back(&b.Object(o, "m_Point2_" + std::to_string(i), landing[i]).transform());
    o.SetActive(false);
    return basket;
}

G01Item BasketPawEntry(G33_Basket& basket, float slideIn, float slideOut) {
    G01Item e;
    e._name = basket.gameObject().name;
    // The entry holds only a pointer, so the basket has to outlive it.
    e._item = &basket;
    e.f_preDelay = 0.1f;
    // The times are in the order in, stay, out; the middle one is a marker and not a length, so
    // the stay ends only when the paw is sent off.
    e._moveTimes = {slideIn, G12_Lapa::kStayUntilSent, slideOut};
    return e;
}
