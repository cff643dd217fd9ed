// Screen 3-2: the house in the snow. Snow falls while the child drags the
// five parts of the rabbit's house from the side panel onto its outline;
// when it stands the panel goes, snow settles on the roof in three layers
// and stops falling, the paw brings a shovel, and the child holds it over
// the roof to dig the snow away. The rabbit cheers, the paw takes the shovel
// back, and Next leads to 3-3.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "houses/common/house_assembly.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine
class G12_Lapa;
class G31_Rabbit;
class G32_Shovel;
class G32_SnowRooth;

class Game_3_2_manager : public House_Assembly_manager {
    ENGINE_CLASS(Game_3_2_manager, House_Assembly_manager)
public:
    G31_Rabbit* m_Rabbit = nullptr;
    G12_Lapa* m_Lapa = nullptr;
    std::vector<G_Following_Item*> m_Items_HouseParts;
    engine::ParticleEmitter* m_Snow_PS = nullptr;
    G32_SnowRooth* m_SnowRooth = nullptr;
    G32_Shovel* m_Shovel = nullptr;
    int i_Parts = 5;
    // The dashed outline of the house, shown until the house stands.
    engine::GameObject* m_House_Outline = nullptr;
    // The help for the shovel (m_Help_Fingers index; 0 drags a part): a drag onto the roof that stays down there.
    static constexpr size_t kHelpDig = 1;

    static void RegisterMethods(engine::MethodBuilder<Game_3_2_manager>& m);

    void Init_AtStart() override;
    void ActivateControl() override;
    void ItemTaken() override;
    void ItemFree() override;
    void JobComplite() override;
    void Event1_On_Screen() override;
    void ItemOnResp() override;
    void Taken() override;
    void Event2_Off_Screen() override;
    void BackButton() override;
    void DisableManager() override;
    bool StepHint(IdleGesture& out) override;

    engine::Routine IActivate() override;
    engine::Routine IDealyedHouseComplited();
    engine::Routine IDelayedHand();
    engine::Routine IDelayedFinish();

    // Five swaps of two parts, each index the nearest whole number to r x (count - 1), halves to even.
    void ShuffleParts();
    // The part the help hand would show now: the first one on the panel.
    G_Following_Item* NextPart() const;

private:
    void ShowHelp();
    // The hand's drag for the step: a part to its place, or the shovel's blade onto the roof.
    bool HelpPath(engine::Vec3& from, engine::Vec3& to) const;
};
