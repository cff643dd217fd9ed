// When a child has done nothing useful for a while the screen's hint comes
// back. A screen calls Progress on every step forward (a take, a job) and
// asks Due each frame whether to show its hint again; Due is only ever true
// while the screen says the child could act (ready) and no hint shows.
#pragma once

struct IdleHint {
    double f_Idle = 7;  // seconds without progress before the hint returns
    double last = 0;

    void Progress(double now) { last = now; }
    bool Due(double now, bool ready) {
        if (!ready) {
            last = now;
            return false;
        }
        if (now - last < f_Idle) return false;
        last = now;
        return true;
    }
};

// Whether a help hand is showing now.
bool HelpHandShowing();
