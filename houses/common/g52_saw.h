// The hand saw and the marked cuts it works on. The child drops the saw on a
// marked cut (G52_WoodPiece); the saw glides to the cut's first point, runs
// along the rest of its points with the blade going to and fro and sawdust
// flying, frees the piece (which falls away, or stays and shows its cut) and
// flies back to its rest point. Dropped anywhere else it flies back at once.
// Nothing here knows a screen: every screen that saws builds the same parts
// and reads the same reports (JobComplite per cut, ItemFree per miss,
// Complite("desk", true) from a piece that stays).
//
// How a section builder sets up a saw:
//   - the saw's object: on the "Item" layer, a 2D collider for the finger, a
//     Rigidbody2D with gravity 0; its origin is the teeth, because the saw's
//     own position is what travels along a cut;
//   - m_Cut_Point: a child at the teeth (the point tested on release; the
//     finger is tested too, so a drop counts where the child lifts it);
//   - m_Saw_Mover: a SinMove_Forward on the child that draws the blade;
//   - m_Dust_PS: a looping emitter, not playing on enable;
//   - a_Work_Sound: the sawing loop; e_NeedTarget: the kind on the cuts' markers;
//   - m_Offset.x / .y: the spawn and rest x from the screen anchor of its side;
//   - m_Help_Obj: the cuts' hint markers that may be shown now (a screen swaps
//     the list from stage to stage); f_cutting_Speed: seconds per squared unit
//     of each leg, set per stage by the screen.
// A cut: an object with G52_WoodPiece and the picture of the piece it frees;
// m_Collider a 2D trigger collider tagged "Target" on the "Target" layer with
// a scr_Target_Marker; m_points the path in order (children of the piece);
// m_Helper its hint marker (one of the saw's m_Help_Obj); b_Fall and
// m_Offset.y (the world y it falls to) with a_Fall_sound, or m_Hole for a piece that stays.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class AudioClip;
class Collider2D;
class GameObject;
class ParticleEmitter;
class Transform;
}  // namespace engine
class G_Helper;
class SinMove_Forward;

class G52_WoodPiece : public GameObj_Base {
    ENGINE_CLASS(G52_WoodPiece, GameObj_Base)
public:
    engine::Collider2D* m_Collider = nullptr;
    G_Helper* m_Helper = nullptr;
    std::vector<engine::Transform*> m_points;
    engine::Vec3 m_RespPoint{};
    bool b_Fall = true;
    float f_FallTime = 1;
    engine::GameObject* m_Hole = nullptr;
    engine::ParticleEmitter* m_PS = nullptr;
    // Degrees the piece turns while it falls (0: it drops straight).
    float f_FallSpin = 0;
    // Played as the piece lands, when given.
    const engine::AudioClip* a_Fall_sound = nullptr;

    static void RegisterMethods(engine::MethodBuilder<G52_WoodPiece>& m);

    void Init() override;
    void Init_AtStart() override;
    using GameObj_Base::Complite;
    void Touched() override;
    void Complite() override;
    // Cut and not reset since: it is no target any more.
    bool IsCut() const { return cut_; }

    engine::Routine IFall();

private:
    engine::Quat restRotation_{};
    bool cut_ = false;
};

class G52_Saw : public G_Following_Item {
    ENGINE_CLASS(G52_Saw, G_Following_Item)
public:
    enum class EState : int { none = 0, toPoint0 = 1, toPoint2 = 2 };

    engine::Transform* m_Cut_Point = nullptr;
    SinMove_Forward* m_Saw_Mover = nullptr;
    engine::Vec3 m_Saw_def_pos{};
    engine::ParticleEmitter* m_Dust_PS = nullptr;
    G52_WoodPiece* m_WoodPiece = nullptr;
    int i_WoodPiece_point = 0;
    EState e_State = EState::none;
    float f_cutting_Speed = 0.75f;

    void Init() override;
    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void On_Target_Position() override;

    // Seconds per unit of the glide onto the first point, d away: short
    // approaches are quicker than a steady speed would make them.
    static float ApproachFactor(float d) { return d < 0.5f ? d : 0.5f; }

private:
    void StopWork();
    void MoveToPoint(int i, float factorPerUnit);
    // The piece under the teeth or under the finger, still to be cut; nullptr: none.
    G52_WoodPiece* PieceAtDrop();
};
