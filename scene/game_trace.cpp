/*
 * Turns game events into lines of JSON in a file and passes the same events to listeners in the
 * process. Emit stamps an event with the current world's time, writes it if a file is open, then
 * calls each listener. The file handle, the listener table and the next id are shared by the whole
 * process and have no lock, so calls should come from one thread. TraceRecorder is a listener that
 * stores what it hears for as long as it lives.
 */
#include "scene/game_trace.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/world.h"

namespace {
FILE* g_file = nullptr;
std::map<int, GameTrace::Listener>& Listeners() {
    // Built on first use, so a listener added during static start-up finds the table ready.
    static std::map<int, GameTrace::Listener> l;
    return l;
}
int g_nextId = 1;

void AppendString(std::string& out, std::string_view s) {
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
                // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be
                // negative, pass as below 0x20 and be escaped wrongly.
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

void AppendNumber(std::string& out, double v) {
    // JSON has no way to write infinity or NaN, so null keeps the line parseable.
    if (!std::isfinite(v)) {
        out += "null";
        return;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    out += buf;
}

void AppendValue(std::string& out, const TraceValue& v) {
    if (std::holds_alternative<TraceNull>(v))
        out += "null";
    else if (auto* b = std::get_if<bool>(&v))
        out += *b ? "true" : "false";
    else if (auto* i = std::get_if<int64_t>(&v))
        out += std::to_string(*i);
    else if (auto* d = std::get_if<double>(&v))
        AppendNumber(out, *d);
    else
        AppendString(out, std::get<std::string>(v));
}
}  // namespace

const TraceValue* TraceEvent::Get(std::string_view key) const {
    // The first match wins if a key is repeated. The pointer leads into this event and is valid
    // only while its fields are unchanged.
    for (auto& f : fields)
        if (f.key == key) return &f.value;
    return nullptr;
}

std::string TraceEvent::Str(std::string_view key) const {
    const TraceValue* v = Get(key);
    if (!v) return {};
    if (auto* s = std::get_if<std::string>(v)) return *s;
    return {};
}

std::string TraceEvent::ToJson() const {
    std::string out = "{\"t\":";
    // Time is rounded to four decimals, then printed with six significant digits: 12.34567 becomes
    // 12.3457, while 123.45678 becomes 123.457.
    AppendNumber(out, std::round(t * 1e4) / 1e4);
    out += ",\"ev\":";
    AppendString(out, ev);
    for (auto& f : fields) {
        out += ',';
        AppendString(out, f.key);
        out += ':';
        AppendValue(out, f.value);
    }
    out += '}';
    return out;
}

bool GameTrace::OpenFile(const std::string& path) {
    // Closing first means a failed open or an empty path leaves no file in use; an empty path
    // counts as success.
    Close();
    if (path.empty()) return true;
    g_file = std::fopen(path.c_str(), "w");
    return g_file != nullptr;
}

void GameTrace::Close() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

void GameTrace::Emit(std::string_view ev, std::initializer_list<TraceField> fields) {
    // With nobody to hear it, an event costs only this test.
    if (!g_file && Listeners().empty()) return;
    TraceEvent e;
    engine::World* w = engine::World::Current();
    e.t = w ? w->time().time : 0.0;
    e.ev = std::string(ev);
    e.fields.assign(fields.begin(), fields.end());
    if (g_file) {
        std::string line = e.ToJson();
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), g_file);
        // Flushing after each line keeps the trace complete up to the last event if the game
        // crashes.
        std::fflush(g_file);
    }
    auto copy = Listeners();  // a listener may add or remove listeners
    for (auto& [id, l] : copy) l(e);
}

int GameTrace::AddListener(Listener l) {
    int id = g_nextId++;
    Listeners()[id] = std::move(l);
    return id;
}

void GameTrace::RemoveListener(int id) {
    Listeners().erase(id);
}

// The lambda captures this, so the destructor has to remove the listener before the recorder's
// memory goes away.
TraceRecorder::TraceRecorder()
    : id_(GameTrace::AddListener([this](const TraceEvent& e) { events_.push_back(e); })) {}
TraceRecorder::~TraceRecorder() {
    GameTrace::RemoveListener(id_);
}

std::vector<TraceEvent> TraceRecorder::OfKind(std::string_view ev) const {
    std::vector<TraceEvent> out;
    for (auto& e : events_)
        if (e.ev == ev) out.push_back(e);
    return out;
}
