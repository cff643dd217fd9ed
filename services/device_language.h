// The device language as the number the platform plug-ins are given.
#pragma once

#include <string_view>

// The platform's language names in a fixed order; the index is the code.
int LanguageCode(std::string_view name);
// The running device's language code (0 when unknown or without a world).
int DeviceLanguageCode();
