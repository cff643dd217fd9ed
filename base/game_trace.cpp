/*
 * Turns each emitted event into one JSON line in an optional file and into a call to each
 * registered listener. The open file, its first write error and the listener table are static
 * state shared by the whole process and used without a lock. Emit builds the event once and feeds
 * both outputs; a write error is held until Close reports it. TraceRecorder is itself a listener
 * that copies events while it lives.
 */
#include "base/game_trace.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "engine/core/json.h"
#include "engine/core/world.h"

namespace {
FILE* g_file = nullptr;
int g_writeErrno = 0;  // the first failed write to g_file
// Built on first call, so a static object in another source file can add a listener during
// start-up whatever the initialisation order.
std::map<int, GameTrace::Listener>& Listeners() {
    static std::map<int, GameTrace::Listener> l;
    return l;
}
int g_nextId = 1;

// The last branch takes what is left to be a string: a new alternative in TraceValue needs its own
// branch, or std::get throws.
void AppendValue(std::string& out, const TraceValue& v) {
    if (std::holds_alternative<TraceNull>(v))
        out += "null";
    else if (auto* b = std::get_if<bool>(&v))
        out += *b ? "true" : "false";
    else if (auto* i = std::get_if<int64_t>(&v))
        out += std::to_string(*i);
    else if (auto* d = std::get_if<double>(&v))
        engine::JsonAppendNumber(out, *d);
    else
        engine::JsonAppendString(out, std::get<std::string>(v));
}
}  // namespace

const TraceValue* TraceEvent::Get(std::string_view key) const {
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
    // Rounds to four decimals to keep lines short: 1.23456 is written as 1.2346.
    engine::JsonAppendNumber(out, std::round(t * 1e4) / 1e4);
    out += ",\"ev\":";
    engine::JsonAppendString(out, ev);
    for (auto& f : fields) {
        out += ',';
        engine::JsonAppendString(out, f.key);
        out += ':';
        AppendValue(out, f.value);
    }
    out += '}';
    return out;
}

bool GameTrace::OpenFile(const std::string& path) {
    Close();
    if (path.empty()) return true;
    // "e": the file must not leak into programs the game starts (the link opener).
    g_file = std::fopen(path.c_str(), "we");
    g_writeErrno = 0;
    return g_file != nullptr;
}

bool GameTrace::Close(std::string* why) {
    if (!g_file) return true;
    // fclose can itself fail while flushing, so it counts as a write. An earlier error wins, and
    // EIO stands in when errno is zero.
    if (std::fclose(g_file) != 0 && g_writeErrno == 0) g_writeErrno = errno ? errno : EIO;
    g_file = nullptr;
    const int e = g_writeErrno;
    g_writeErrno = 0;
    if (e && why) *why = std::strerror(e);
    return e == 0;
}

void GameTrace::Emit(std::string_view ev, std::initializer_list<TraceField> fields) {
    if (!g_file && Listeners().empty()) return;
    TraceEvent e;
    engine::World* w = engine::World::Current();
    e.t = w ? w->time().time : 0.0;
    e.ev = std::string(ev);
    e.fields.assign(fields.begin(), fields.end());
    if (g_file) {
        // Flushing after each line brings a write error to light at the event that met it.
        std::string line = e.ToJson();
        line += '\n';
        // The first failure is kept; later lines are still tried, so a file
        // system that frees space loses as little as it can.
        if (std::fwrite(line.data(), 1, line.size(), g_file) != line.size() || std::fflush(g_file) != 0)
            if (!g_writeErrno) g_writeErrno = errno ? errno : EIO;
    }
    auto copy = Listeners();  // a listener may add or remove listeners
    // A listener removed during this loop still gets the current event; one added hears only the
    // next.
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
