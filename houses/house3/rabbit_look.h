// The rabbit as the animal character of house 3: its drawings, walk cycle,
// hopping footsteps and the house it dreams of.
#pragma once

#include "pieces/g31_rabbit.h"

AnimalLook RabbitLook();
