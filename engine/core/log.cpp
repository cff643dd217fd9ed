/*
 * Sends each log line to every live LogCapture, or to stderr when there is none. Captures add
 * themselves to a shared list on construction and leave it on destruction, so they may nest.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {
std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> c;
    return c;
}
LogLevel g_printLevel = LogLevel::Info;
int g_errors = 0;
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Counted before any filtering, so captured errors and those below the print level are
    // included.
    if (level == LogLevel::Error) ++g_errors;
    for (LogCapture* c : Captures()) c->lines_.push_back({level, std::string(text)});
    if (level >= g_printLevel && Captures().empty()) {
        // Indexed by the level's numeric value, so the order must follow the enum.
        static const char* kTag[] = {"info", "warning", "error"};
        std::fprintf(stderr, "[%s] %.*s\n", kTag[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
    }
}

void Log::SetPrintLevel(LogLevel level) { g_printLevel = level; }
int Log::ErrorCount() { return g_errors; }

LogCapture::LogCapture() { Captures().push_back(this); }
LogCapture::~LogCapture() {
    auto& c = Captures();
    // Removes by address, so captures may end in any order.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}
int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.level == level; }));
}
bool LogCapture::Contains(std::string_view fragment) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text.find(fragment) != std::string::npos; });
}

}  // namespace engine
