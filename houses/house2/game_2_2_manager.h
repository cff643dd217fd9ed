// Screen 2-2, making ice bricks: four moulds from the side panel onto their
// outlines on the ice; the paw brings a pail that the child dips in the hole
// and pours into each mould; the thermometer drops, snow falls and the water
// freezes; a tap breaks each mould and its brick flies onto the panel; Next.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

namespace engine {
class ParticleEmitter;
class Collider2D;
class Animator;
}  // namespace engine
class G12_Lapa;
class G13_Panel_RightSide;
class G22_Termometr;
class G22_PS_mass;
class G22_Vedro;
class G22_Prorub;

class Game_2_2_manager : public Game_Manager {
    ENGINE_CLASS(Game_2_2_manager, Game_Manager)
public:
    G12_Lapa* m_Lapa = nullptr;
    G13_Panel_RightSide* m_Panel = nullptr;
    std::vector<G_Following_Item*> m_Items_Form_brix;
    std::vector<engine::Vec3> m_Form_brix_resps;
    G22_Termometr* m_Termometr = nullptr;
    engine::ParticleEmitter* m_PS_Snow = nullptr;
    float f_time_ice = 2;
    G22_PS_mass* m_PS_BrockenForm = nullptr;

    // Scene data of this layout: the pail and the hole, the drop targets of
    // the outlines (switched back on at each entry), the penguin that watches.
    G22_Vedro* m_Vedro = nullptr;
    G22_Prorub* m_Prorub = nullptr;
    std::vector<engine::Collider2D*> m_Outline_Targets;
    // The faint places of the moulds, shown until every mould is on its own.
    std::vector<engine::GameObject*> m_Outlines;
    engine::Animator* m_Watcher = nullptr;

    static constexpr int kFormsPlaced = 4;
    static constexpr int kPoursDone = 12;
    static constexpr int kBricksDone = 16;

    static void RegisterMethods(engine::MethodBuilder<Game_2_2_manager>& m);

    void Init_AtStart() override;
    void Event1_On_Screen() override;
    void Event2_Off_Screen() override;
    void ItemOnResp() override;
    void ItemTaken() override;
    void ItemFree() override;
    void JobComplite() override;
    void Taken() override;
    void Complite(std::string _string, bool _value) override;
    engine::Vec3 GetVector3() override;
    void SetPosition(engine::Vec3 pos) override;
    void DisableManager() override;
    bool StepHint(IdleGesture& out) override;

    engine::Routine IActivate() override;
    engine::Routine IDelayedFormBrix();
    engine::Routine IDelayedHand();
    engine::Routine IIcedBrix();
    engine::Routine IDelayedFinish();

    // The hint for the step the child is on: which hand and where. False when
    // nothing can be done right now (something is moving).
    bool CurrentHint(CFingerPrms& out);

private:
    // The hint of the step now due where it can be placed, else the scene's hint of that index.
    void ShowHint(size_t index);
};
