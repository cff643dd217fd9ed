/*
 * Assembles the jerboa from its pictures, timings and thought bubble, and wraps the calls the
 * screens make on it. Each wrapper accepts a null pointer, so a manager can pass its jerboa field
 * without checking it first.
 */
#include "houses/house4/jerboa.h"

#include "content/art/jerboa.h"
#include "content/art/straw.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "pieces/g31_rabbit.h"
#include "scene/section_build.h"
#include "sound/sound_manager.h"

namespace {

// What the jerboa wishes for: a little straw house.
const engine::Sprite& HouseThought() {
    return engine::Art::Compose("jerboa:thought_house", {1.3f, 1.2f}, {0.5f, 0.5f}, [](engine::Canvas& c) {
        // Both parts are centred on the 1.3 wide canvas: (1.3 - 0.9) / 2 = 0.2 for the walls and
        // (1.3 - 1.25) / 2 = 0.025 for the roof. They overlap from 0.55 to 0.63, and the roof is
        // drawn last so that it covers the join.
        c.Draw(straw_art::HouseWalls({0.9f, 0.55f}).Pixels(), {0.2f, 0.08f, 0.9f, 0.55f});
        c.Draw(straw_art::HouseRoof({1.25f, 0.6f}).Pixels(), {0.025f, 0.55f, 1.25f, 0.6f});
    });
}

}  // namespace

G31_Rabbit& BuildJerboa(SectionBuild& b, engine::GameObject& root, engine::Vec3 stand, int order) {
    AnimalLook look;
    look.name = "jerboa";
    look.stand = &jerboa_art::Stand();
    look.walk = {&jerboa_art::Walk(0), &jerboa_art::Walk(1), &jerboa_art::Walk(2), &jerboa_art::Walk(3)};
    look.walkFrameTime = 0.1f;
    look.walkBob = 0.12f;  // it hops
    look.idleHappy = &jerboa_art::IdleHappy();
    look.idleSad = &jerboa_art::IdleSad();
    look.cheer = {&jerboa_art::Cheer(0), &jerboa_art::Cheer(1)};
    look.cheerHop = 0.45f;
    look.steps = BankClip("jerboa_hops");
    look.thought = &HouseThought();
    look.height = jerboa_art::kHeight;
    AnimalPlacement at;
    at.stand = stand;
    at.walkTime = 1.8f;
    at.order = order;
    at.scale = 0.85f;
    at.bubbleAt = {0.7f, -0.2f};
    // The entry distance is set on the finished character. The picture's reach is multiplied by
    // the same scale as the character and gets a margin of 0.2, so a reach of 2 would give 1.9.
    G31_Rabbit& jerboa = BuildAnimalCharacter(b, root, "m_Jerboa", look, at);
    // Its head and whiskers reach well in front of its feet: it waits wholly beyond the edge.
    jerboa.f_EntryOutside = jerboa_art::kFrontReach * at.scale + 0.2f;
    return jerboa;
}

void JerboaSpawn(G31_Rabbit* jerboa) {
    if (jerboa) jerboa->Spawn();
}

// Happy is called even on an inactive jerboa; only the squeak needs an active object and a sound
// manager.
void JerboaHappy(G31_Rabbit* jerboa) {
    if (!jerboa) return;
    jerboa->Happy();
    // A squeak of joy with the cheering hops.
    if (SoundManager::insta && jerboa->gameObject().ActiveInHierarchy())
        SoundManager::insta->PlaySound(BankClip("happy"), jerboa);
}

void JerboaSad(G31_Rabbit* jerboa) {
    if (jerboa) jerboa->Sad();
}

void JerboaStop(G31_Rabbit* jerboa) {
    if (jerboa && jerboa->gameObject().ActiveInHierarchy() && jerboa->m_Animator)
        jerboa->m_Animator->StopPlayback();
}
