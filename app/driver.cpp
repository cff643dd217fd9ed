/*
 * Steps a game frame by frame under scripted pointer input and checks its state, either through
 * direct calls or from a text script. Script text passes a size-limited reader, is cut into lines
 * and then into words, and each line with a command becomes one ScriptCommand that RunCommand maps
 * to a Driver call. Object references stay as text until their command runs, so they are resolved
 * against the world as earlier commands left it. Game state is reached only through the platform's
 * world and the hooks. Failures travel up as a Check or as false plus a message, and the first one
 * ends the script with an exit status.
 */
#include "app/driver.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <istream>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/safe_text.h"
#include "engine/core/game_object.h"
#include "engine/core/json.h"
#include "engine/core/world.h"

namespace app {
namespace {

// Searches depth first, a parent before its children, so when a name occurs twice the earlier
// branch wins even if the later match is nearer the root. An inactive object ends the search of
// its whole branch, since nothing below it can be active in the hierarchy.
engine::GameObject* FindActiveIn(engine::GameObject& root, std::string_view name) {
    if (!root.ActiveInHierarchy()) return nullptr;
    if (root.name == name) return &root;
    for (engine::Transform* c : root.transform().Children())
        if (engine::GameObject* f = FindActiveIn(c->gameObject(), name)) return f;
    return nullptr;
}

// Rounding noise such as -1e-9 reads as 0 in queries.
void AppendNumber(std::string& out, double v) {
    // The limit is half a millionth: -1e-9 and -0.0 both come out as plain 0, while -2e-6 keeps
    // its value.
    engine::JsonAppendNumber(out, std::abs(v) < 5e-7 ? 0.0 : v);
}

}  // namespace

std::string JsonQuote(std::string_view text) {
    std::string out;
    engine::JsonAppendString(out, text);
    return out;
}

// The platform is held by reference and must outlive the driver; the hooks are moved in and owned.
Driver::Driver(engine::HeadlessPlatform& platform, DriverHooks hooks)
    : platform_(platform), hooks_(std::move(hooks)) {}

void Driver::Frames(int n) {
    platform_.StepFrames(n);
}

// The pointer changes first and the frame is stepped after it. Move and Up keep the same order,
// which gives each change a frame of its own; without the step a press and its release could fall
// into the same frame.
void Driver::Down(engine::Vec2 p) {
    platform_.pointer().Down(p);
    Frames(1);
}

void Driver::Move(engine::Vec2 p) {
    platform_.pointer().Move(p);
    Frames(1);
}

void Driver::Up() {
    platform_.pointer().Up();
    Frames(1);
}

void Driver::Tap(engine::Vec2 p) {
    Down(p);
    Up();
}

void Driver::Drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    Down(from);
    // At least one move is made, so even a drag of 0 seconds reaches its end point before the
    // release. With n = 4 the moves land at 0.25, 0.5, 0.75 and 1 of the way; counting starts at 1
    // because Down has already put the pointer at the start. Press and release bring that drag to
    // 6 frames.
    const int n = std::max(1, platform_.FramesFor(seconds));
    for (int i = 1; i <= n; ++i)
        Move(engine::Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(n)));
    Up();
}

// No Move is sent while holding, so the pointer rests at p for the whole time.
void Driver::Hold(engine::Vec2 p, double seconds) {
    Down(p);
    Frames(platform_.FramesFor(seconds));
    Up();
}

void Driver::Wait(double seconds) {
    platform_.StepSeconds(seconds);
}

engine::GameObject* Driver::Find(std::string_view ref) const {
    // The view is shortened before the tests below, so a lone "@" counts as empty and finds
    // nothing.
    if (!ref.empty() && ref.front() == '@') ref.remove_prefix(1);
    if (ref.empty()) return nullptr;
    // A slash anywhere makes the reference a path, which skips the section search and the test for
    // being active.
    if (ref.find('/') != std::string_view::npos) return world().Find(ref);
    // A missing hook, no current section and no match inside the section all fall through to the
    // search of the whole world.
    if (hooks_.sectionRoot)
        if (engine::GameObject* root = hooks_.sectionRoot())
            if (engine::GameObject* f = FindActiveIn(*root, ref)) return f;
    return world().FindByName(ref);
}

// The point comes from the transform's position, not from the bounds of a picture or collider, so
// a tap by reference lands wherever the object's origin is.
std::optional<engine::Vec2> Driver::ScreenPointOf(const engine::GameObject& obj) const {
    if (!hooks_.worldToScreen) return std::nullopt;
    return hooks_.worldToScreen(obj.transform().Position());
}

std::optional<engine::Vec2> Driver::ScreenPoint(std::string_view ref, std::string* why) const {
    engine::GameObject* obj = Find(ref);
    if (!obj) {
        // The wording follows the kind of lookup. A name only matches active objects, so the
        // message reads "no object @crate is active"; a path also reaches inactive ones, so for
        // "@root/crate" it says just "no object @root/crate".
        if (why)
            *why = "no object " + std::string(ref) +
                   (ref.find('/') == std::string_view::npos ? " is active" : "");
        return std::nullopt;
    }
    auto p = ScreenPointOf(*obj);
    if (!p && why) *why = "no camera to place " + std::string(ref) + " on the screen";
    return p;
}

// The object is placed before the press, so a failed lookup steps no frame. The empty Check
// returned at the end means success, here and in the other checks.
Check Driver::Tap(std::string_view ref) {
    std::string why;
    auto p = ScreenPoint(ref, &why);
    if (!p) return Check::Fail(why);
    Tap(*p);
    return {};
}

// Both ends are placed before the pointer goes down, so a bad second reference never leaves a
// half-made drag. The end point is fixed at that moment: a target that moves during the drag is
// not followed.
Check Driver::Drag(std::string_view from, std::string_view to, double seconds) {
    std::string why;
    auto a = ScreenPoint(from, &why);
    if (!a) return Check::Fail(why);
    auto b = ScreenPoint(to, &why);
    if (!b) return Check::Fail(why);
    Drag(*a, *b, seconds);
    return {};
}

// An empty string stands for no section; the messages below print it as "none".
std::string Driver::CurrentSection() const {
    return hooks_.sectionName ? hooks_.sectionName() : std::string();
}
bool Driver::HasControl() const {
    return hooks_.childHasControl && hooks_.childHasControl();
}

Check Driver::ExpectSection(std::string_view name) const {
    const std::string found = CurrentSection();
    if (found == name) return {};
    return Check::Fail("expected section " + std::string(name) + ", found " +
                       (found.empty() ? "none" : found));
}

Check Driver::ExpectControl() const {
    if (HasControl()) return {};
    const std::string s = CurrentSection();
    return Check::Fail("expected the child to have control, found none (section " + (s.empty() ? "none" : s) +
                       ")");
}

Check Driver::ExpectActive(std::string_view ref, bool active) const {
    engine::GameObject* obj = nullptr;
    if (ref.find('/') != std::string_view::npos) {
        obj = Find(ref);
    } else {
        // By name an inactive object is not found by Find; look for any of that name.
        std::string_view name = !ref.empty() && ref.front() == '@' ? ref.substr(1) : ref;
        // The active object is tried first, so when several share a name, "inactive" holds only if
        // none of them is active.
        obj = Find(ref);
        if (!obj && !name.empty()) obj = world().FindByName(name, true);
    }
    // A missing object fails either way, so a misspelt name never passes.
    const bool is = obj && obj->ActiveInHierarchy();
    if (obj && is == active) return {};
    return Check::Fail("expected " + std::string(ref) + (active ? " active" : " inactive") + ", found " +
                       (obj ? (is ? "active" : "inactive") : "no such object"));
}

// The condition is tested before each frame and once more after the last one. If it already holds,
// no frame is stepped; with a limit of 3 frames it is tested up to 4 times. A limit of 0 still
// gives one test.
Check Driver::WaitUntil(const std::function<bool()>& done, double timeout,
                        const std::function<std::string()>& failure) {
    const int limit = platform_.FramesFor(timeout);
    for (int i = 0; !done(); ++i) {
        if (i >= limit) {
            char buf[32];
            // %g drops trailing zeros, so a timeout of 10 reads "after 10 s".
            std::snprintf(buf, sizeof buf, "%g", timeout);
            // The failure text is built only now, so it describes the state at time-out and not
            // the one at the start of the wait.
            return Check::Fail(failure() + " after " + buf + " s");
        }
        Frames(1);
    }
    return {};
}

Check Driver::WaitControl(double timeout) {
    return WaitUntil([this] { return HasControl(); }, timeout,
                     [this] {
                         const std::string s = CurrentSection();
                         return "expected control, found none (section " + (s.empty() ? "none" : s) + ")";
                     });
}

Check Driver::WaitSection(std::string_view name, double timeout) {
    // The lambdas hold this copy by reference, which works because WaitUntil calls them only
    // before it returns.
    const std::string want(name);
    return WaitUntil([this, &want] { return CurrentSection() == want; }, timeout,
                     [this, &want] {
                         const std::string s = CurrentSection();
                         return "expected section " + want + ", found " + (s.empty() ? "none" : s);
                     });
}

// The hook is asked only about an object that exists and is active. Without the hook the answer is
// false, so a wait for it runs to its time-out.
bool Driver::IsTappable(std::string_view ref) const {
    engine::GameObject* obj = Find(ref);
    return obj && obj->ActiveInHierarchy() && hooks_.tappable && hooks_.tappable(*obj);
}

Check Driver::WaitTappable(std::string_view ref, double timeout) {
    const std::string want(ref);
    // The reference is looked up again on each test, so the object may appear or be switched on
    // during the wait.
    return WaitUntil([this, &want] { return IsTappable(want); }, timeout,
                     [this, &want] {
                         return "expected " + want + " to take taps, found " +
                                (Find(want) ? "it does not" : "no such object");
                     });
}

// The JSON is put together by hand, with each piece bringing its own leading comma. Strings go
// through JsonAppendString so that quotes in names or tags cannot break the line.
std::string Driver::Query(std::string_view ref) const {
    std::string j = "{\"query\":";
    engine::JsonAppendString(j, ref);
    engine::GameObject* obj = Find(ref);
    if (!obj) {
        std::string_view name = !ref.empty() && ref.front() == '@' ? ref.substr(1) : ref;
        // An object that is switched off can be queried by name too, and then reports
        // "active":false. Paths need no second try, as Find already reaches inactive objects by
        // path.
        if (name.find('/') == std::string_view::npos) obj = world().FindByName(name, true);
    }
    if (!obj) return j + ",\"found\":false}";
    j += ",\"found\":true,\"path\":";
    engine::JsonAppendString(j, obj->Path());
    j += ",\"active\":";
    j += obj->ActiveInHierarchy() ? "true" : "false";
    j += ",\"activeSelf\":";
    j += obj->ActiveSelf() ? "true" : "false";
    const engine::Vec3 w = obj->transform().Position();
    j += ",\"world\":[";
    AppendNumber(j, w.x);
    j += ',';
    AppendNumber(j, w.y);
    j += ',';
    AppendNumber(j, w.z);
    j += "],\"screen\":";
    // Without a screen position the key stays and holds null, so readers can count on it whenever
    // the object is found.
    if (auto s = ScreenPointOf(*obj)) {
        j += '[';
        AppendNumber(j, s->x);
        j += ',';
        AppendNumber(j, s->y);
        j += ']';
    } else {
        j += "null";
    }
    j += ",\"layer\":" + std::to_string(obj->layer) + ",\"tag\":";
    engine::JsonAppendString(j, obj->tag);
    // Unlike "screen", this key is left out altogether when there is no hook, which keeps "cannot
    // tell" apart from false.
    if (hooks_.tappable)
        j += hooks_.tappable(*obj) && obj->ActiveInHierarchy() ? ",\"tappable\":true" : ",\"tappable\":false";
    // This must come before the closing brace, as the hook appends further members to the same
    // object.
    if (hooks_.describe) hooks_.describe(*obj, j);
    j += '}';
    return j;
}

Check Driver::Screenshot(const std::string& path) const {
    if (!hooks_.screenshot) return Check::Fail("screenshot " + path + ": this run has no renderer");
    std::string why;
    if (!hooks_.screenshot(path, why)) return Check::Fail("screenshot " + path + ": " + why);
    return {};
}

// ------------------------------------------------------------------ scripts

namespace {

constexpr double kMaxSeconds = 3600;  // a longer wait is a typo, not a plan
// Small enough that whole pixel values stay exact when Point narrows them from double to float.
constexpr double kMaxCoordinate = 1e6;

// Splits at white space, which includes a carriage return, so lines ending in CR LF parse the
// same. A '#' starts a comment only at the beginning of a word: "tap 10 20 # go" gives three
// words, while "a#b" stays one. The results are views into the line, which must outlive them. The
// casts are needed because isspace is undefined for negative char values.
std::vector<std::string_view> Tokens(std::string_view line) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
        if (i >= line.size() || line[i] == '#') break;
        size_t j = i;
        while (j < line.size() && !std::isspace(static_cast<unsigned char>(line[j]))) ++j;
        out.push_back(line.substr(i, j - i));
        i = j;
    }
    return out;
}

// The text is copied because strtod needs a terminating zero. The whole word must be used up, so
// "12px" fails while "1e3" passes; "nan", "inf" and the overflowing "1e999" are turned down by
// isfinite. v is written even on failure, so callers must look at the result first.
bool ParseNumber(std::string_view t, double& v) {
    std::string s(t);
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && std::isfinite(v);
}

// A cursor over the words of one line. Each reading method takes its words and moves pos on, or
// stores a message and returns false, so calls can be chained with && and the first error is the
// one kept. pos starts at 1 because word 0 is the command; tok must not be empty when Cmd is
// called.
struct LineParser {
    std::vector<std::string_view> tok;
    size_t pos = 1;
    std::string error;

    bool Fail(std::string m) {
        error = std::move(m);
        return false;
    }
    std::string_view Cmd() const { return tok[0]; }
    bool More() const { return pos < tok.size(); }

    // Takes one word for a reference and two for a pixel pair. A reference is checked only for its
    // form here; whether the object exists is found out when the command runs.
    bool Point(ScriptPoint& p, const char* what) {
        if (!More()) return Fail(std::string(Cmd()) + " needs " + what + " (X Y or @object)");
        std::string_view t = tok[pos];
        if (t.front() == '@') {
            if (t.size() < 2)
                return Fail(std::string(Cmd()) + ": '@' must be followed by an object name or path");
            p.ref = std::string(t);
            ++pos;
            return true;
        }
        double x = 0, y = 0;
        if (!ParseNumber(t, x))
            return Fail(std::string(Cmd()) + ": '" + ShowText(t) + "' is not a coordinate");
        // Tested before tok[pos + 1] is read, so a line that ends after X gives a message instead
        // of an access past the end.
        if (pos + 1 >= tok.size()) return Fail(std::string(Cmd()) + ": " + what + " needs both X and Y");
        if (!ParseNumber(tok[pos + 1], y))
            return Fail(std::string(Cmd()) + ": '" + ShowText(tok[pos + 1]) + "' is not a coordinate");
        if (std::abs(x) > kMaxCoordinate || std::abs(y) > kMaxCoordinate)
            return Fail(std::string(Cmd()) + ": coordinate out of range");
        p.xy = {static_cast<float>(x), static_cast<float>(y)};
        pos += 2;
        return true;
    }
    bool Seconds(double& s) {
        if (!More()) return Fail(std::string(Cmd()) + " needs SECONDS");
        std::string_view t = tok[pos];
        if (!ParseNumber(t, s))
            return Fail(std::string(Cmd()) + ": '" + ShowText(t) + "' is not a number of seconds");
        if (s < 0 || s > kMaxSeconds)
            return Fail(std::string(Cmd()) + ": seconds must be between 0 and 3600");
        ++pos;
        return true;
    }
    bool Word(std::string& w, const char* what) {
        if (!More()) return Fail(std::string(Cmd()) + " needs " + what);
        w = std::string(tok[pos++]);
        return true;
    }
    // The '@' is required here although Driver::Find would accept a bare name.
    bool Ref(std::string& w) {
        if (!More() || tok[pos].front() != '@' || tok[pos].size() < 2)
            return Fail(std::string(Cmd()) + " needs an object (@name or @root/child)");
        w = std::string(tok[pos++]);
        return true;
    }
    // Left-over words are an error, so "tap 10 20 30" is rejected and the 30 is not silently
    // dropped.
    bool End() {
        if (More()) return Fail(std::string(Cmd()) + ": unexpected '" + ShowText(tok[pos]) + "'");
        return true;
    }
};

}  // namespace

bool ParseScriptLine(std::string_view line, std::optional<ScriptCommand>& out, std::string& error) {
    using K = ScriptCommand::Kind;
    // Cleared first, so a blank line and a failed one both leave it empty; only the return value
    // tells them apart.
    out.reset();
    LineParser p;
    p.tok = Tokens(line);
    if (p.tok.empty()) return true;
    ScriptCommand c;
    const std::string_view cmd = p.Cmd();
    bool ok = true;
    if (cmd == "wait") {
        // The second word picks the kind of wait; anything but these keywords must be a number, as
        // in "wait 2.5".
        if (p.More() && p.tok[1] == "control") {
            c.kind = K::WaitControl;
            ++p.pos;
            // The default time-out, replaced only when a number follows: "wait control" waits up
            // to 10 seconds, "wait control 3" up to 3.
            c.seconds = 10;
            if (p.More()) ok = p.Seconds(c.seconds);
        } else if (p.More() && p.tok[1] == "tappable") {
            c.kind = K::WaitTappable;
            ++p.pos;
            c.seconds = 10;
            ok = p.Ref(c.text);
            if (ok && p.More()) ok = p.Seconds(c.seconds);
        } else if (p.More() && p.tok[1] == "section") {
            c.kind = K::WaitSection;
            ++p.pos;
            c.seconds = 10;
            ok = p.Word(c.text, "a section name");
            if (ok && p.More()) ok = p.Seconds(c.seconds);
        } else {
            c.kind = K::Wait;
            ok = p.Seconds(c.seconds);
        }
    } else if (cmd == "down" || cmd == "move" || cmd == "tap") {
        c.kind = cmd == "down" ? K::Down : cmd == "move" ? K::Move : K::Tap;
        ok = p.Point(c.a, "a point");
    } else if (cmd == "up") {
        c.kind = K::Up;
    } else if (cmd == "hold") {
        c.kind = K::Hold;
        ok = p.Point(c.a, "a point") && p.Seconds(c.seconds);
    } else if (cmd == "drag") {
        c.kind = K::Drag;
        // && runs left to right, so the words are taken in order: "drag 10 20 @crate 0.5" uses two
        // words, then one, then one.
        ok = p.Point(c.a, "a start point") && p.Point(c.b, "an end point") && p.Seconds(c.seconds);
    } else if (cmd == "expect") {
        std::string what;
        ok = p.Word(what, "section NAME, control, active @OBJ or inactive @OBJ");
        if (ok) {
            if (what == "section") {
                c.kind = K::ExpectSection;
                ok = p.Word(c.text, "a section name");
            } else if (what == "control") {
                c.kind = K::ExpectControl;
            } else if (what == "active" || what == "inactive") {
                c.kind = what == "active" ? K::ExpectActive : K::ExpectInactive;
                ok = p.Ref(c.text);
            } else {
                ok = p.Fail("expect: unknown check '" + ShowText(what) + "' (section, control, active, inactive)");
            }
        }
    } else if (cmd == "query") {
        c.kind = K::Query;
        ok = p.Ref(c.text);
    } else if (cmd == "screenshot") {
        c.kind = K::Screenshot;
        ok = p.Word(c.text, "a FILE.png");
    } else {
        ok = p.Fail("unknown command '" + ShowText(cmd) + "'");
    }
    // Run only after success; otherwise a complaint about left-over words would replace the first
    // error.
    if (ok) ok = p.End();
    if (!ok) {
        error = p.error;
        return false;
    }
    out = std::move(c);
    return true;
}

namespace {

// Keeps the line count and the byte limits while text arrives in pieces.
struct BoundedText {
    // Both strings belong to the caller. The two counters below live across calls to Add, so a
    // line split between two blocks is still measured as a whole.
    std::string& text;
    std::string& error;
    size_t lineBytes = 0;
    int line = 1;

    // The limits are tested before the append, so text never grows past kMaxScriptBytes, and a
    // piece that breaks a limit is not added at all. The newline does not count towards its line:
    // 4096 bytes pass, 4097 fail.
    bool Add(const char* data, size_t n) {
        for (size_t i = 0; i < n; ++i) {
            if (data[i] == '\n') {
                ++line;
                lineBytes = 0;
            } else if (++lineBytes > kMaxScriptLineBytes) {
                error = "line " + std::to_string(line) + " is longer than " + std::to_string(kMaxScriptLineBytes) +
                        " bytes";
                return false;
            }
        }
        if (text.size() + n > kMaxScriptBytes) {
            // The shift turns bytes back into MiB: 4u << 20 reads as 4.
            error = "longer than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
            return false;
        }
        text.append(data, n);
        return true;
    }
};

}  // namespace

bool ReadScriptStream(std::istream& in, std::string& text, std::string& error) {
    text.clear();
    BoundedText b{text, error};
    char buf[4096];
    while (in) {
        in.read(buf, sizeof buf);
        // The last block is usually short, and that sets the stream's fail and eof states. Its
        // bytes still count, so gcount is used here before the loop tests the stream again.
        if (in.gcount() > 0 && !b.Add(buf, static_cast<size_t>(in.gcount()))) return false;
    }
    // Reaching the end also sets the fail state, so only bad() marks a real read error.
    if (in.bad()) {
        error = "a read failed";
        return false;
    }
    return true;
}

bool ReadScriptFile(const std::string& path, std::string& text, std::string& error) {
    text.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = std::strerror(errno);
        return false;
    }
    struct stat st {};
    // Opening a directory for reading can succeed, so it is caught here, before the first read.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = std::strerror(EISDIR);
        return false;
    }
    BoundedText b{text, error};
    char buf[4096];
    bool ok = true;
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal interrupted the read before any data came; it is simply tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // errno is read before the close below, which could change it.
            error = std::strerror(errno);
            ok = false;
            break;
        }
        if (n == 0) break;
        if (!b.Add(buf, static_cast<size_t>(n))) {
            ok = false;
            break;
        }
    }
    ::close(fd);
    return ok;
}

// Blank and comment lines count towards the line numbers but add no command. One bad line discards
// the commands gathered so far, so the result is either complete or an error with no commands.
ScriptParse ParseScriptText(std::string_view text) {
    ScriptParse r;
    // Editors on some systems start a UTF-8 file with a byte-order mark.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    int n = 0;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        // On a last line without a newline eol is npos, and substr then takes the rest. A final
        // newline adds no extra line: "wait 1\nup\n" is two lines.
        const std::string_view line = text.substr(0, eol);
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        ++n;
        std::optional<ScriptCommand> c;
        std::string error;
        if (!ParseScriptLine(line, c, error)) {
            r.errorLine = n;
            r.error = error;
            r.commands.clear();
            return r;
        }
        if (c) {
            c->line = n;
            r.commands.push_back(std::move(*c));
        }
    }
    return r;
}

// A failed read is reported in the same form as a bad line, so callers need to test only
// errorLine.
ScriptParse ParseScript(std::istream& in) {
    std::string text, error;
    if (!ReadScriptStream(in, text, error)) {
        ScriptParse r;
        r.errorLine = std::max(1, static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1);
        r.error = "cannot read the script: " + error;
        return r;
    }
    return ParseScriptText(text);
}

bool RunCommand(Driver& d, const ScriptCommand& c, std::ostream& out, std::string& error) {
    using K = ScriptCommand::Kind;
    // Turns a script point into pixels at the moment the command runs. On failure it fills error,
    // and the callers below return before they touch the pointer.
    auto place = [&](const ScriptPoint& p, engine::Vec2& xy, const char* cmd) {
        if (p.ref.empty()) {
            xy = p.xy;
            return true;
        }
        std::string why;
        auto s = d.ScreenPoint(p.ref, &why);
        if (!s) {
            error = std::string(cmd) + ": " + why;
            return false;
        }
        xy = *s;
        return true;
    };
    auto report = [&](const Check& ch) {
        if (!ch) error = ch.message;
        return ch.ok;
    };
    engine::Vec2 a, b;
    switch (c.kind) {
        case K::Wait:
            d.Wait(c.seconds);
            return true;
        case K::WaitControl:
            // For the three conditional waits seconds is a time-out; for the plain wait above it
            // is the full duration.
            return report(d.WaitControl(c.seconds));
        case K::WaitSection:
            return report(d.WaitSection(c.text, c.seconds));
        case K::WaitTappable:
            return report(d.WaitTappable(c.text, c.seconds));
        case K::Down:
            if (!place(c.a, a, "down")) return false;
            d.Down(a);
            return true;
        case K::Move:
            if (!place(c.a, a, "move")) return false;
            d.Move(a);
            return true;
        case K::Up:
            d.Up();
            return true;
        case K::Tap:
            if (!place(c.a, a, "tap")) return false;
            d.Tap(a);
            return true;
        case K::Hold:
            if (!place(c.a, a, "hold")) return false;
            d.Hold(a, c.seconds);
            return true;
        case K::Drag:
            // Both ends are resolved before the drag begins, and || stops at the first that fails,
            // so error names that one.
            if (!place(c.a, a, "drag") || !place(c.b, b, "drag")) return false;
            d.Drag(a, b, c.seconds);
            return true;
        case K::ExpectSection:
            return report(d.ExpectSection(c.text));
        case K::ExpectControl:
            return report(d.ExpectControl());
        case K::ExpectActive:
            return report(d.ExpectActive(c.text, true));
        case K::ExpectInactive:
            return report(d.ExpectActive(c.text, false));
        case K::Query:
            // Flushed at once so that a program reading through a pipe gets each answer as it is
            // made. A query never fails the script: a missing object prints "found":false.
            out << d.Query(c.text) << '\n' << std::flush;
            return true;
        case K::Screenshot:
            return report(d.Screenshot(c.text));
    }
    // Each Kind returns inside the switch, so this is reached only with a value outside the enum.
    return true;
}

int RunParsedScript(Driver& d, const ScriptParse& parsed, const std::string& source, std::ostream& out,
                    std::ostream& err) {
    // Tested before anything runs, so a script that does not parse leaves the game untouched.
    if (parsed.errorLine) {
        err << ShowText(source) << ':' << parsed.errorLine << ": " << parsed.error << '\n';
        return kExitBadInput;
    }
    for (const ScriptCommand& c : parsed.commands) {
        std::string error;
        // The first failure stops the run; later commands are neither executed nor reported.
        if (!RunCommand(d, c, out, error)) {
            err << ShowText(source) << ':' << c.line << ": " << error << '\n';
            return kExitFailed;
        }
    }
    return kExitOk;
}

int RunScript(Driver& d, std::istream& in, const std::string& source, std::ostream& out, std::ostream& err) {
    return RunParsedScript(d, ParseScript(in), source, out, err);
}

}  // namespace app
