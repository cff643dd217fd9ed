/*
 * Plays a house's effects from lists of components: Shake runs the shakers alone, while Touched
 * starts scaling, hopping, shaking and swaying in the same call. Null entries in the lists are
 * skipped.
 */
#include "scene/mini_game_house.h"

#include "effects/local_move.h"
#include "effects/obj_shaker.h"
#include "effects/sin_rotate.h"
#include "effects/time_scale.h"

void MiniGame_House::RegisterMethods(engine::MethodBuilder<MiniGame_House>& m) {
    m.Method("Shake", &MiniGame_House::Shake);
    m.Method("Touched", &MiniGame_House::Touched);
}

void MiniGame_House::Shake() {
    // The flag silences this call only; Touched still runs the same shakers.
    if (b_Shake_Onle_Touch) return;
    for (Obj_Shaker* s : m_Shakers)
        if (s) s->Play();
}

void MiniGame_House::Touched() {
    for (TimeScale* s : m_Scales)
        if (s) s->StartScale();
    for (LocalMoveOneTime* m : m_MoveOne)
        if (m) m->Play();
    for (Obj_Shaker* s : m_Shakers)
        if (s) s->Play();
    for (SinRotateAccelerator* a : m_SinRot_Accels)
        if (a) a->Play();
}
