// Text from outside (arguments, script lines, paths) shown back in messages:
// cut to a readable length and with control bytes escaped, so a huge or
// hostile token cannot flood the terminal or drive it.
#pragma once

#include <string>
#include <string_view>

namespace app {

inline constexpr size_t kShownTokenBytes = 80;

inline std::string ShowText(std::string_view s, size_t maxBytes = kShownTokenBytes) {
    std::string out;
    const bool cut = s.size() > maxBytes;
    if (cut) {
        s = s.substr(0, maxBytes);
        // Never end in the middle of a UTF-8 character.
        while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.remove_suffix(1);
        if (!s.empty() && static_cast<unsigned char>(s.back()) >= 0xC0) s.remove_suffix(1);
    }
    static const char* hex = "0123456789abcdef";
    for (char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else if (c == '\\') {
            out += "\\\\";
        } else {
            out += ch;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace app
