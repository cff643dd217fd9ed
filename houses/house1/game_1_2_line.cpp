/*
 * Pops a cut line in through its scale effect, or just activates it, and passes completion to its
 * piece.
 */
#include "houses/house1/game_1_2_line.h"

#include "effects/time_scale.h"
#include "engine/core/game_object.h"

void G12_Line::Spawn() {
    if (m_TimeScale)
        m_TimeScale->StartScale();
    else
        gameObject().SetActive(true);
}

void G12_Line::Complite() {
    if (m_CompliteObj) m_CompliteObj->Complite();
    gameObject().SetActive(false);
}
