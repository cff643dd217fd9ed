/*
 * Readies and shows a hint; each effect pointer may be null, and without m_TimeScale Spawn
 * switches the object on itself before the blinkers play.
 */
#include "input/g_helper.h"

#include "effects/sin_color_blinker.h"
#include "effects/time_scale.h"
#include "engine/core/game_object.h"

void G_Helper::Init_AtStart() {
    m_enabled = true;
    if (transf && transf->Parent() != m_parent) transf->SetParent(m_parent);
    gameObject().SetActive(false);
}

void G_Helper::Spawn() {
    if (m_TimeScale)
        m_TimeScale->StartScale();
    else
        gameObject().SetActive(true);
    if (m_Blinker) m_Blinker->Play();
    if (m_Blinkers) m_Blinkers->Play();
}
