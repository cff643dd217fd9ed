// The game's event trace: one JSON object a line for every game event, each
// with the game time `t` and the kind `ev` (switch, enter, control, music,
// sound, button, job, finish, salut, ad, link, quit, ...). Kinds are never
// renamed; new ones may be added. Tests and bots listen to it in process.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

struct TraceNull {};
using TraceValue = std::variant<TraceNull, bool, int64_t, double, std::string>;

struct TraceField {
    std::string key;
    TraceValue value;
    TraceField(std::string_view k, std::nullptr_t) : key(k), value(TraceNull{}) {}
    TraceField(std::string_view k, bool v) : key(k), value(v) {}
    TraceField(std::string_view k, int v) : key(k), value(static_cast<int64_t>(v)) {}
    TraceField(std::string_view k, int64_t v) : key(k), value(v) {}
    TraceField(std::string_view k, double v) : key(k), value(v) {}
    TraceField(std::string_view k, float v) : key(k), value(static_cast<double>(v)) {}
    TraceField(std::string_view k, std::string_view v) : key(k), value(std::string(v)) {}
    TraceField(std::string_view k, const char* v) : key(k), value(std::string(v)) {}
    TraceField(std::string_view k, std::string v) : key(k), value(std::move(v)) {}
};

struct TraceEvent {
    double t = 0;
    std::string ev;
    std::vector<TraceField> fields;
    // The field's value, or nullptr.
    const TraceValue* Get(std::string_view key) const;
    // The string value of a field, or "" when missing or not a string.
    std::string Str(std::string_view key) const;
    std::string ToJson() const;
};

class GameTrace {
public:
    using Listener = std::function<void(const TraceEvent&)>;
    // Writes every event to the file from now on ("" closes). Returns false if it cannot be opened.
    static bool OpenFile(const std::string& path);
    // Closes the file; false when any write since OpenFile failed (a full
    // disk), with the reason in `why`. True when no file was open.
    static bool Close(std::string* why = nullptr);
    // Emits an event at the current game time of the current world.
    static void Emit(std::string_view ev, std::initializer_list<TraceField> fields = {});
    // Returns an id for RemoveListener.
    static int AddListener(Listener l);
    static void RemoveListener(int id);
};

// Collects the events emitted while it lives; for tests.
class TraceRecorder {
public:
    TraceRecorder();
    ~TraceRecorder();
    TraceRecorder(const TraceRecorder&) = delete;
    TraceRecorder& operator=(const TraceRecorder&) = delete;
    const std::vector<TraceEvent>& Events() const { return events_; }
    std::vector<TraceEvent> OfKind(std::string_view ev) const;
    void Clear() { events_.clear(); }

private:
    int id_;
    std::vector<TraceEvent> events_;
};
