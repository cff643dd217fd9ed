// The few pieces of JSON the trace and the driver write: strings with their
// escapes and numbers (non-finite ones as null, which JSON lacks).
#pragma once

#include <string>
#include <string_view>

namespace engine {

void JsonAppendString(std::string& out, std::string_view s);
void JsonAppendNumber(std::string& out, double v);

}  // namespace engine
