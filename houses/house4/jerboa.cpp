#include "houses/house4/jerboa.h"

void JerboaSpawn(G31_Rabbit* /*jerboa*/) {}
void JerboaHappy(G31_Rabbit* /*jerboa*/) {}
void JerboaSad(G31_Rabbit* /*jerboa*/) {}
void JerboaStop(G31_Rabbit* /*jerboa*/) {}
