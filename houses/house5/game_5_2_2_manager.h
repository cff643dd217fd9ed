// Screen 5-2-2, the carpentry yard of the cow's barn. The child saws the
// bark corners off the timber, saws three boards off it (each flies into the
// side panel, the fourth follows by itself), sets the fence's posts and rails
// from the panel on their marks, pins the nails into the marked holes,
// drives each in with the hammer and paints the fence with the brush; Next
// leads on to 5-3.
//
// The stage is read from m_JobCounter:
//   0-5 corners, 5-6 board 1, 6-7 it flies into the panel, 7-9 board 2,
//   9-10 board 3, 10-11 boards 3 and 4 fly in, 11-12 the panel leaves,
//   12-18 fence parts, 18-26 nails, 26-34 hammering, 34-35 the hammer
//   leaves, 35-36 painting.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

namespace engine {
class GameObject;
class SpriteMask;
}  // namespace engine
class G51_Cow;
class G52_Brush;
class G52_Hammer;
class G52_Saw;
class G52_WoodPiece;
class G_Helper;
class G13_Panel_RightSide;

class Game_5_2_2_manager : public Game_Manager {
    ENGINE_CLASS(Game_5_2_2_manager, Game_Manager)
public:
    // Where the counter changes stage.
    static constexpr int kCorners = 5;
    static constexpr int kFenceStart = 12;
    static constexpr int kNailsStart = 18;
    static constexpr int kHammerStart = 26;
    static constexpr int kHammerDone = 34;
    static constexpr int kBrushStart = 35;
    static constexpr int kAllDone = 36;

    G52_Saw* m_Saw = nullptr;
    engine::Vec2 m_Saw_Speed{10, 1};
    G52_Hammer* m_Hammer = nullptr;
    G52_Brush* m_Brush = nullptr;
    engine::GameObject* m_Brush_TargetCollider = nullptr;
    std::vector<engine::SpriteMask*> m_Gvozdi_masks;
    std::vector<G_Helper*> m_Helps_Corners_For_Saw;
    std::vector<G_Helper*> m_Helps_Desk1_For_Saw;
    std::vector<G_Helper*> m_Helps_Desk2_For_Saw;
    std::vector<G_Helper*> m_Helps_Desk3_For_Saw;
    G13_Panel_RightSide* m_Panel = nullptr;
    std::vector<G_Following_Item*> m_Items_Doski;
    int i_current_desk = 0;
    std::vector<G_Following_Item*> m_Items_Zabor;
    std::vector<G_Following_Item*> m_Items_Gvozdi;

    // Scenery beyond the stated fields: the cuts of the corners and of the
    // three boards (the board's cut is what "its collider" opens for the saw),
    // the trestles the timber lies on, the fence's empty places, and the two ends of the help hand's slide.
    std::vector<G52_WoodPiece*> m_Corner_Cuts;
    std::vector<G52_WoodPiece*> m_Desk_Cuts;
    engine::GameObject* m_Workbench = nullptr;
    G51_Cow* m_Cow = nullptr;  // watches, and moos when her fence is painted
    engine::GameObject* m_Fence_Outlines = nullptr;
    engine::GameObject* m_Nail_Marks = nullptr;  // pencilled where the nails go, from the nail stage on
    engine::Transform* m_Help_From = nullptr;
    engine::Transform* m_Help_To = nullptr;
    // The painting hint traces a zigzag over the fence (help finger 2, a figure) through these.
    std::vector<engine::Transform*> m_Help_Paint_Path;

    static void RegisterMethods(engine::MethodBuilder<Game_5_2_2_manager>& m);

    void Init_AtStart() override;
    void DisableManager() override;
    void BackButton() override;
    void ItemTaken() override;
    void ItemFree() override;
    void ItemOnResp() override;
    void Event1_On_Screen() override;
    void JobComplite() override;
    using Game_Manager::Complite;
    void Complite(std::string _string, bool _value) override;
    // The step's gesture for the help that comes back: ShowHint's drag, or the brush's rub.
    bool StepHint(IdleGesture& out) override;

    void RandomizePanelItems();

    engine::Routine IActivate() override;
    engine::Routine IDelayedHelp2();
    engine::Routine IDelayerDesk4();
    engine::Routine IStartZaborItems();
    engine::Routine IZaborItemsComplete();
    engine::Routine IGvozdiComplite();
    engine::Routine IHammerComplite();
    engine::Routine IBrushComplite();

    // The hint for the step the child is at: a slide from the tool or part to
    // be moved to where it goes, or for the brush a scrub across the fence.
    // False when no step waits for the child.
    bool ShowHint();

private:
    void SetBoardCutOpen(size_t desk, bool open);
    G_Following_Item* ReleaseCurrentDesk();
    // The item the step in front of the child moves, where the finger takes it
    // and where it lets it go; false when no step waits for the child.
    bool StepDrag(G_Following_Item*& tool, engine::Vec3& from, engine::Vec3& to) const;
};
