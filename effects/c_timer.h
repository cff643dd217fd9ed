// A plain countdown: set a duration, feed it frame times, ask whether it ran
// out. `w` is the progress 0..1, so a fade can read it directly.
#pragma once

class CTimer {
public:
    bool active = false;
    float time = 0;      // the set duration
    float curTime = -1;  // time left; -1 when stopped
    float w = 0;         // progress 0..1

    CTimer() = default;
    explicit CTimer(float d) { Start(d); }
    CTimer(float d, bool start) {
        if (start) {
            Start(d);
        } else {
            time = d;
        }
    }
    virtual ~CTimer() = default;
    CTimer(const CTimer&) = default;
    CTimer& operator=(const CTimer&) = default;

    virtual void Start(float d) {
        active = true;
        time = curTime = d;
        w = 0;
    }
    virtual void Start() {
        active = time >= 0;
        if (active) {
            w = 0;
            curTime = time;
        }
    }
    // Resume at a given progress p of a duration d.
    virtual void StartContinue(float d, float p) {
        time = d;
        w = p;
        active = true;
        curTime = (1 - p) * d;
    }
    virtual void SetTime(float d) {
        time = curTime = d;
        w = 0;
    }
    virtual void Stop() {
        curTime = -1;
        active = false;
    }
    // True on the update that runs the timer out.
    virtual bool Update(float dt) {
        if (!active) return false;
        curTime -= dt;
        // A zero duration has no meaningful fraction; treat it as done rather than divide by zero.
        w = time > 0 ? 1 - curTime / time : 1;
        if (curTime < 0) {
            active = false;
            w = 1;
            return true;
        }
        return false;
    }
    float GetCurTime() const { return curTime; }
};
