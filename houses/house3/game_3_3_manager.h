// Screen 3-3: the carrot harvest. The snow on the garden melts away, the paw
// sets a basket down, and the child pulls the ten carrots up one by one
// (each with a puff of earth) and drops them in the basket; one dropped
// beside it goes back into the ground. With ten in, the paw takes the basket
// away, the rabbit walks in and cheers, the house is celebrated and the game
// goes back to the house choice.
#pragma once

#include <vector>

#include "engine/core/curve.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "scene/game_manager.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine
class G12_Lapa;
class G31_Rabbit;
class G33_Basket;
class G33_Carrot;

class Game_3_3_manager : public Game_Manager {
    ENGINE_CLASS(Game_3_3_manager, Game_Manager)
public:
    G31_Rabbit* m_Rabbit = nullptr;
    G12_Lapa* m_Lapa = nullptr;
    engine::SpriteRenderer* m_Snow = nullptr;
    engine::AnimationCurve curve_Snow = engine::AnimationCurve::EaseInOut(0, 1, 1, 0);
    float f_snow_time = 2;
    engine::ParticleEmitter* m_Dirt_PS = nullptr;
    int i_Carrots = 10;
    std::vector<G33_Carrot*> m_Carrots;
    G33_Basket* m_Basket = nullptr;

    static void RegisterMethods(engine::MethodBuilder<Game_3_3_manager>& m);

    void Init_AtStart() override;
    void ActivateControl() override;
    void ItemTaken() override;
    void Event1_On_Screen() override;
    void SetPosition(engine::Vec3 pos) override;
    void JobComplite() override;
    void Lapa_OnScreen() override;
    void FinishGame() override;
    void BackButton() override;
    void DisableManager() override;
    bool StepHint(IdleGesture& out) override;

    engine::Routine IActivate() override;
    engine::Routine IDelayedHand();

    // A carrot still in the bed that the child could pull now, or nullptr.
    G33_Carrot* CarrotInBed() const;

private:
    bool HelpPath(engine::Vec3& from, engine::Vec3& to) const;
};
