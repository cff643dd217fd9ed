/*
 * Appends JSON strings and numbers to a caller's buffer, leaving separators and structure to the
 * caller.
 */
#include "engine/core/json.h"

#include <cmath>
#include <cstdio>

namespace engine {

void JsonAppendString(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += c;
                }
        }
    }
    out += '"';
}

void JsonAppendNumber(std::string& out, double v) {
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    // Six significant digits are kept, so 1234567 is written as 1.23457e+06.
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}

}  // namespace engine
