// Screen 3-1: sowing. The rabbit walks into its garden, the paw hands in a
// packet of seeds, and the child drags it over each of the nine holes in
// the bed; over a free hole the packet tips and three seeds fall in. When
// every hole is sown the paw takes the packet away, snow begins to fall, the
// rabbit is sad and thinks of a warm house, and Next leads to 3-2.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine
class G12_Lapa;
class G31_Rabbit;
class G31_EarthHole;
class G31_SeedsPackage;

class Game_3_1_manager : public Game_Manager {
    ENGINE_CLASS(Game_3_1_manager, Game_Manager)
public:
    G12_Lapa* m_Lapa = nullptr;
    G31_Rabbit* m_Rabbit = nullptr;
    engine::ParticleEmitter* m_Snow_PS = nullptr;
    int i_Holes = 9;
    // The Next button's hidden and shown x from the right edge, in this layout's units.
    engine::Vec3 v_NextOffset{1.5f, -1.0f, 0};
    // Scene pictures that turn wintry as the snow comes (to this colour).
    std::vector<engine::SpriteRenderer*> m_Winter_Dimmed;
    engine::Color m_Winter_Color{0.78f, 0.84f, 0.92f, 1};
    float f_Winter_Time = 2;
    // The holes and the packet, for the help hand's path.
    std::vector<G31_EarthHole*> m_Holes;
    G31_SeedsPackage* m_Package = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_3_1_manager>& m);

    void Init_AtStart() override;
    void ActivateControl() override;
    void ItemTaken() override;
    void Event1_On_Screen() override;
    void JobComplite() override;
    void Taken() override;
    void Event2_Off_Screen() override;
    void BackButton() override;
    void DisableManager() override;
    bool StepHint(IdleGesture& out) override;

    engine::Routine ISeeds();
    engine::Routine IDelayedHand();
    engine::Routine IDelayedFinish();
    engine::Routine IWinter();

    // The first hole not yet sown, or nullptr.
    G31_EarthHole* FreeHole() const;

private:
    void ShowHelp();
    // The hand's drag: from where the finger takes the packet to where it lets go over a free hole.
    bool HelpPath(engine::Vec3& from, engine::Vec3& to) const;
};
