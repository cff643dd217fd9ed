// The automation driver: plays the game through the same pointer path as a
// finger (engine::ScriptedPointer feeding World::pointer()) on the virtual
// clock, finds objects by name, checks where the game is, and runs scripts
// of one command a line. Tests, the bots and `--script` all use it.
//
// Every pointer command takes whole frames: `Down`, `Move` and `Up` one frame
// each; a tap is a press frame and a release frame; a drag is a press frame,
// the moves spread over the given time one per frame, and a release frame; a
// hold is a press frame, the given time held, and a release frame.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/platform/headless/headless_platform.h"

namespace engine {
class GameObject;
}

namespace app {

// What the driver asks of the game and the renderer. A missing hook answers
// "nothing": no section, no control, no screen position, no screenshot.
struct DriverHooks {
    std::function<std::string()> sectionName;
    std::function<bool()> childHasControl;
    std::function<engine::GameObject*()> sectionRoot;
    std::function<std::optional<engine::Vec2>(engine::Vec3)> worldToScreen;
    // Writes a PNG of the current frame; false with a reason on failure.
    std::function<bool(const std::string& path, std::string& why)> screenshot;
    // Whether a tap can reach the object now.
    std::function<bool(engine::GameObject&)> tappable;
    // Appends extra JSON members (",\"sprite\":...") describing an object for `query`.
    std::function<void(engine::GameObject&, std::string& json)> describe;
};

// The outcome of a check: true, or false with a message saying what was
// expected and what was found.
struct Check {
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
    static Check Fail(std::string m) { return {false, std::move(m)}; }
};

class Driver {
public:
    explicit Driver(engine::HeadlessPlatform& platform, DriverHooks hooks = {});

    engine::World& world() const { return platform_.world(); }
    engine::HeadlessPlatform& platform() const { return platform_; }
    DriverHooks& hooks() { return hooks_; }

    void Down(engine::Vec2 p);
    void Move(engine::Vec2 p);
    void Up();
    void Tap(engine::Vec2 p);
    void Tap(float x, float y) { Tap({x, y}); }
    void Drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    void Hold(engine::Vec2 p, double seconds);
    void Wait(double seconds);
    void Frames(int n);

    // Finds "@name" (the first object of that name active in the hierarchy,
    // in the current section first, then anywhere) or "@root/child/..." (a
    // path from a root, active or not). The '@' may be left out.
    engine::GameObject* Find(std::string_view ref) const;
    // The screen point of an object's world position; nullopt without a camera.
    std::optional<engine::Vec2> ScreenPointOf(const engine::GameObject& obj) const;
    // Finds and places a reference; on failure `why` says which part failed.
    std::optional<engine::Vec2> ScreenPoint(std::string_view ref, std::string* why = nullptr) const;

    // Taps, drags and holds on objects; a failed lookup does nothing and says why.
    Check Tap(std::string_view ref);
    Check Drag(std::string_view from, std::string_view to, double seconds);

    std::string CurrentSection() const;
    bool HasControl() const;
    Check ExpectSection(std::string_view name) const;
    Check ExpectControl() const;
    Check ExpectActive(std::string_view ref, bool active) const;
    // Steps frames until the condition holds or the time runs out.
    Check WaitControl(double timeout = 10);
    Check WaitSection(std::string_view name, double timeout = 10);
    // Until the object is active and a tap can reach it (its button box is on:
    // a sliding button takes taps only once it has arrived).
    Check WaitTappable(std::string_view ref, double timeout = 10);
    bool IsTappable(std::string_view ref) const;
    // Steps frames until `done` holds; on time-out fails with `failure()`.
    Check WaitUntil(const std::function<bool()>& done, double timeout,
                    const std::function<std::string()>& failure);

    // One JSON line about the object: found, path, active, world and screen
    // position, and what the renderer and animator tell about it.
    std::string Query(std::string_view ref) const;
    Check Screenshot(const std::string& path) const;

private:
    engine::HeadlessPlatform& platform_;
    DriverHooks hooks_;
};

// The text as a JSON string literal, quotes included.
std::string JsonQuote(std::string_view text);

// ------------------------------------------------------------------ scripts

// A point in a script: pixels, or an object reference to be placed at run time.
struct ScriptPoint {
    engine::Vec2 xy{};
    std::string ref;  // "@..." when given by reference
};

struct ScriptCommand {
    enum class Kind {
        Wait,
        WaitControl,
        WaitSection,
        WaitTappable,
        Down,
        Move,
        Up,
        Tap,
        Drag,
        Hold,
        ExpectSection,
        ExpectControl,
        ExpectActive,
        ExpectInactive,
        Query,
        Screenshot,
    };
    Kind kind = Kind::Wait;
    int line = 0;
    ScriptPoint a, b;
    double seconds = 0;
    std::string text;  // section name, object reference or file
};

// Parses one line. Returns false with a message on a line that does not
// parse; a blank or comment line gives true and no command.
bool ParseScriptLine(std::string_view line, std::optional<ScriptCommand>& out, std::string& error);

struct ScriptParse {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0: parsed
    std::string error;
};
ScriptParse ParseScript(std::istream& in);
ScriptParse ParseScriptText(std::string_view text);

// A script is read whole before anything runs, within limits, so a device or
// a runaway pipe cannot grow without end: at most kMaxScriptLineBytes a line
// and kMaxScriptBytes in all. False with a message ("cannot read ...") when
// the source cannot be read or breaks a limit.
inline constexpr size_t kMaxScriptLineBytes = 4096;
inline constexpr size_t kMaxScriptBytes = 4u << 20;
bool ReadScriptStream(std::istream& in, std::string& text, std::string& error);
bool ReadScriptFile(const std::string& path, std::string& text, std::string& error);

enum ExitStatus { kExitOk = 0, kExitFailed = 1, kExitBadInput = 2 };

// Runs one command; false with a message on a failed expect or step.
bool RunCommand(Driver& d, const ScriptCommand& c, std::ostream& out, std::string& error);

// Runs a whole script: every line is parsed before the first one runs, so a
// bad line costs no play time. Errors go to `err` as "SOURCE:LINE: message".
// Returns an ExitStatus.
int RunScript(Driver& d, std::istream& in, const std::string& source, std::ostream& out, std::ostream& err);
// Runs commands already parsed (ParseScript/ParseScriptText checked every line).
int RunParsedScript(Driver& d, const ScriptParse& parsed, const std::string& source, std::ostream& out,
                    std::ostream& err);

}  // namespace app
