// The things the child brings the cow on screen 5-1: armfuls of hay, each
// dragged to her mouth and eaten once, and empty milk pails, each dragged
// under her udder where it fills and then goes back to its place, full.
#pragma once

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "input/g_following_item.h"

namespace engine {
class ParticleEmitter;
}
class G51_Cow;
class G51_Vimya;

class G51_Seno : public G_Following_Item {
    ENGINE_CLASS(G51_Seno, G_Following_Item)
public:
    G51_Cow* m_Cow = nullptr;

    // Seconds per world unit of the glide into the cow's mouth.
    static constexpr float kToMouthSpeed = 0.25f;

    void Init_AtStart() override;
    void Taken() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void On_Target_Position() override;

private:
    void BackToSpawn();
};

class G51_Bidon : public G_Following_Item {
    ENGINE_CLASS(G51_Bidon, G_Following_Item)
public:
    enum class EState : int { empty = 0, full = 1 };

    EState e_state = EState::empty;
    G51_Vimya* m_Vimya = nullptr;
    engine::Transform* m_Milk = nullptr;
    engine::Vec2 m_Milk_Y{0, 1};
    engine::ParticleEmitter* m_Milk_PS = nullptr;

    static constexpr float kToUdderSpeed = 0.25f;
    // Seconds between the squirts heard while it fills.
    static constexpr float kSquirtEvery = 0.42f;

    static void RegisterMethods(engine::MethodBuilder<G51_Bidon>& m);

    void Init_AtStart() override;
    void ItemFree() override;
    void On_Resp() override;
    void On_Screen() override;
    void On_Target_Position() override;
    bool IsFilling() const { return IsRoutineRunning("IDoyka"); }

    engine::Routine IDoyka();

private:
    void SetMilk(float y);
};
