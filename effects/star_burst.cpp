/*
 * Runs one burst each time the component is enabled. The routine emits the sparks once, then sets
 * the star's scale, angle and alpha every frame from k, the share of f_Time that has passed.
 */
#include "effects/star_burst.h"

#include <algorithm>

#include "engine/anim/particle_emitter.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"

void StarBurst::OnEnable() {
    // Enabling again restarts the burst; two routines would fight over the same star.
    StopRoutine("IBurst");
    StartRoutine(IBurst(), "IBurst");
}

engine::Routine StarBurst::IBurst() {
    if (m_Sparks) {
        m_Sparks->Clear();
        m_Sparks->Emit(i_Sparks);
    }
    float t = 0;
    for (;;) {
        // Scale reaches 1.3 at k = 0.25, 1 at 0.45 and 0.6 at 1. A zero f_Time goes straight to
        // the end state.
        const float k = f_Time > 0 ? std::min(t / f_Time, 1.0f) : 1.0f;
        // Up past full size in the first quarter, settling, then shrinking as it fades.
        const float scale = k < 0.25f   ? 1.3f * (k / 0.25f)
                            : k < 0.45f ? 1.3f - 0.3f * ((k - 0.25f) / 0.2f)
                                        : 1.0f - 0.4f * ((k - 0.45f) / 0.55f);
        const float alpha = k < 0.45f ? 1.0f : 1.0f - (k - 0.45f) / 0.55f;
        if (m_Star) {
            engine::Transform& st = m_Star->transform();
            st.SetLocalScale({scale, scale, 1});
            st.SetLocalEulerZ(-40 * k);
            m_Star->color.a = alpha;
        }
        // Tested after drawing, so the end state with alpha 0 is applied before the routine
        // finishes.
        if (k >= 1) break;
        co_await engine::NextFrame();
        t += world().time().deltaTime;
    }
}
