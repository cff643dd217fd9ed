/*
 * A help hand counts as showing when its own object is switched on; with no finger manager, or
 * with a hand unset, it does not.
 */
#include "houses/house3/idle_hint.h"

#include "engine/core/game_object.h"
#include "input/c_finger.h"
#include "input/c_finger_figure.h"
#include "input/c_finger_slide.h"
#include "input/fingers_manager.h"

bool HelpHandShowing() {
    const Fingers_Manager* f = Fingers_Manager::insta;
    if (!f) return false;
    auto on = [](const engine::Component* c) { return c && c->gameObject().ActiveSelf(); };
    return on(f->m_Finger_Touch) || on(f->m_Finger_Slide) || on(f->m_Finger_Figure);
}
