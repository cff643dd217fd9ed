// The two cutting tools of screen 1-2. The paw brings a tool; the child drops
// its cutting point on the glowing line, the tool glides to the line's start
// and runs along it with its blade swinging and dust flying, the piece behind
// the line falls, and the tool flies back to where the paw left it. After its
// last job it lies still until the paw's open hand comes for it.
#pragma once

#include "houses/common/cutting_tool.h"

namespace engine {
class AudioClip;
}  // namespace engine
class G12_Line;

class G12_Axe : public G_CuttingTool {
    ENGINE_CLASS(G12_Axe, G_CuttingTool)
public:
    G12_Line* m_Line = nullptr;
    const engine::AudioClip* a_Cutting_Sound = nullptr;

    // Length of the glide from the drop onto the line's start.
    static constexpr float kToLineTime = 0.25f;

    void Init_AtStart() override;
    void ItemFree() override;
    void On_Target_Position() override;
    void On_Resp() override;
};

// Behaves exactly like the axe; a class of its own so scenes and traces tell the tools apart.
class G12_Scissors : public G12_Axe {
    ENGINE_CLASS(G12_Scissors, G12_Axe)
public:
    using EState = G12_Axe::EState;
};
