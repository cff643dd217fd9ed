// The advertising client facade, in the form the game scene calls it. Until
// the platform plug-in is wired this is the desktop dummy: it starts at once,
// shows nothing and reports each request to the trace as an "ad" event.
#pragma once

#include <functional>

class ZarnAds {
public:
    using dg_OnStarting = std::function<void()>;

    // Creates the client once per run; false when it already exists.
    static bool Init();
    // Starts the client once per run; the callback comes when it is ready.
    static void Starting(dg_OnStarting _onStarting);
    static void BannerSetBackground(bool _isShow);
    static bool Exists() { return s_created; }
    // Forgets the client (a fresh run, for tests).
    static void Reset();

private:
    static inline bool s_created = false;
    static inline bool s_started = false;
};
