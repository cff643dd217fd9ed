// The jerboa of house 4, the animal character of the house's three screens:
// the calls its screens make on it, safe with no jerboa in the scene.
#pragma once

class G31_Rabbit;

void JerboaSpawn(G31_Rabbit* jerboa);
void JerboaHappy(G31_Rabbit* jerboa);
void JerboaSad(G31_Rabbit* jerboa);
// Leaving a screen: its walk and cheer stop where they are.
void JerboaStop(G31_Rabbit* jerboa);
