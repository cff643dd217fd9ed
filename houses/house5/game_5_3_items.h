// The things of screen 5-3: the crate that rolls in for the milk, the five
// full churns the child puts into it (each glides over the crate and drops
// into a free slot, then travels with it), and the last fence piece of the
// cow's new home.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "houses/common/landing_target.h"
#include "input/g_following_item.h"

class G_Helper;

class G53_Box : public G_Landing_Target {
    ENGINE_CLASS(G53_Box, G_Landing_Target)
public:
    void Init_AtStart() override;
    void On_Screen() override;
    // A free slot, drawn at random, which stops being free. With none left
    // (more churns than slots) it answers the entry point, so a churn still
    // lands in the crate instead of nowhere.
    engine::Vec3 GetPoint2();
};

class G53_Bidon : public G_Following_Item {
    ENGINE_CLASS(G53_Bidon, G_Following_Item)
public:
    engine::Vec3 v_def_scale{1, 1, 1};
    G53_Box* m_Busket = nullptr;
    engine::Vec3 v_busket_point{};
    int i_busket_point = -1;

    // Seconds per world unit of the glides over the crate and into the slot.
    static constexpr float kIntoCrateSpeed = 0.25f;

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Target_Position() override;

private:
    void SetPlaced(bool placed);
    int carriedOrder_ = 0;
    bool orderKept_ = false;
};

namespace engine {
class SpriteRenderer;
}

class G53_Zabor : public G_Following_Item {
    ENGINE_CLASS(G53_Zabor, G_Following_Item)
public:
    G_Helper* m_Helper = nullptr;
    // Sorting order of its picture once set in the fence (behind whoever
    // walks past it); while it is carried it keeps the order it was built with.
    int i_Placed_Order = 0;

    void Init_AtStart() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void On_Target_Position() override;

private:
    void SetPlaced(bool placed);
    int carriedOrder_ = 0;
    bool orderKept_ = false;
};
