// The house part and choice of the assembly screens lives in
// houses/common/house_item.h now, shared by every house that builds one;
// this header stays so code that names the old place still builds.
#pragma once

#include "houses/common/house_item.h"
