// The jerboa of house 4, the animal character of the house's three screens:
// how the screens build it, and the calls they make on it, safe with no
// jerboa in the scene.
#pragma once

#include "engine/core/math.h"

namespace engine {
class GameObject;
}
class G31_Rabbit;
class SectionBuild;

// The jerboa standing at `stand` (its feet) once it has hopped in; it wishes for a straw house.
G31_Rabbit& BuildJerboa(SectionBuild& b, engine::GameObject& root, engine::Vec3 stand, int order);

void JerboaSpawn(G31_Rabbit* jerboa);
void JerboaHappy(G31_Rabbit* jerboa);
void JerboaSad(G31_Rabbit* jerboa);
// Leaving a screen: its hop and cheer stop where they are.
void JerboaStop(G31_Rabbit* jerboa);
