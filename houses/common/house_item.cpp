/*
 * Switches a part between its icon and its full picture as it is taken, dropped and placed. Taken
 * tells the manager and brings the picture to the front; ItemFree then either sends the part back
 * to its slot or starts the glide to its outline. The manager hears ItemFree from On_Resp in the
 * first case and JobComplite from On_Target_Position in the second.
 */
#include "houses/common/house_item.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "input/g_helper.h"
#include "pieces/g13_panel_right_side.h"
#include "scene/game_manager.h"
#include "scene/scene_manager.h"
#include "sound/sound_manager.h"

void G13_HouseItem::Init() {
    G_Following_Item::Init();
    // Both lists are filled together, so one index serves both. The layers must be read while the
    // renderers are on their own ones, or the front layer would be remembered as theirs.
    workRenders_.clear();
    workLayers_.clear();
    if (m_Work)
        for (engine::SpriteRenderer* r : m_Work->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            workRenders_.push_back(r);
            workLayers_.push_back(r->sortingLayer);
        }
}

void G13_HouseItem::CarriedInFront(bool front) {
    for (size_t i = 0; i < workRenders_.size(); ++i)
        workRenders_[i]->sortingLayer = front ? engine::SortingLayer::Front : workLayers_[i];
}

void G13_HouseItem::Init_AtStart() {
    G_Following_Item::Init_AtStart();
    // Ends a glide left from before the reset, which could otherwise still place the part.
    StopAllRoutines();
    m_Helper = nullptr;
    if (b_SetHelpRotation) transform().SetRotation(engine::Quat::Identity());
    CarriedInFront(false);
    if (m_Icon) m_Icon->SetActive(true);
    if (m_Work) m_Work->SetActive(false);
}

void G13_HouseItem::ItemCarriedOn() {
    // A failed drop returns to this point, so it is taken from where the panel has just brought
    // the part.
    NewRespPoint(transform().Position());
    b_mayTaken = !b_Button;
    EnableCollider(true);
}

void G13_HouseItem::Taken() {
    G_Following_Item::Taken();
    if (Game_Manager* gm = Manager()) gm->ItemTaken();
    m_enabled = false;
    if (m_Icon) m_Icon->SetActive(false);
    if (m_Work) m_Work->SetActive(true);
    CarriedInFront(true);
}

void G13_HouseItem::On_Resp() {
    // The hand let it go under the screen's own parts; back in its slot it
    // rides with the panel again (slides out, closes gaps).
    if (m_Panel && m_Panel->gameObject().ActiveInHierarchy())
        transform().SetParent(&m_Panel->transform(), true);
    if (Game_Manager* gm = Manager()) gm->ItemFree();
}

void G13_HouseItem::ItemFree() {
    if (!VerifyDrop(transform().Position())) {
        G_Following_Item::ItemFree();
        Helps_Off();
        if (m_Icon) m_Icon->SetActive(true);
        if (m_Work) m_Work->SetActive(false);
        CarriedInFront(false);
        return;
    }
    engine::GameObject& target = m_target->gameObject();
    m_Helper = target.GetComponent<G_Helper>();
    // The target may be a child of the helper's object. With no helper at all the part glides to
    // the target's own position, and On_Target_Position skips the snap.
    if (!m_Helper) m_Helper = target.GetComponentInParent<G_Helper>();
    const engine::Transform& at = m_Helper ? m_Helper->transform() : target.transform();
    // It keeps its own rotation on the way and takes the outline's only on arrival.
    const engine::Quat rot = transform().Rotation();
    if (gameObject().ActiveInHierarchy())
        StartRoutine(I_Item_Move_To_Target_Position(at.Position(), f_Activated_speed, rot),
                     "I_Item_Move_To_Target_Position");
}

void G13_HouseItem::On_Target_Position() {
    if (m_Helper) {
        m_Helper->m_enabled = false;
        transform().SetPosition(m_Helper->transform().Position());
        if (b_SetHelpRotation) transform().SetRotation(m_Helper->transform().Rotation());
    }
    Helps_Off();
    CarriedInFront(false);
    if (m_Panel) m_Panel->RemoveItem(this);
    if (a_Work_Sound_2 && SoundManager::insta) SoundManager::insta->PlaySound(a_Work_Sound_2, this);
    if (Scene_Manager::insta) Scene_Manager::insta->ItemPlaced(transform().Position(), ESound::s_Magic_1);
    // Comes last, so a manager that acts on the count at once finds the part already off the panel
    // and back on its own layers.
    if (Game_Manager* gm = Manager()) gm->JobComplite();
}
