// The engine's log: info, warning and error lines. Tests capture them with
// LogCapture; the monkey run fails on any error line.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);
    // Lines below this level are not printed to stderr (they still reach captures).
    static void SetPrintLevel(LogLevel level);
    static int ErrorCount();
};

// Collects every line written while it lives (nests; the innermost and all outer captures see each line).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<LogLine>& Lines() const { return lines_; }
    int Count(LogLevel level) const;
    bool Contains(std::string_view fragment) const;

private:
    friend class Log;
    std::vector<LogLine> lines_;
};

}  // namespace engine
