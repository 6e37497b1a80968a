#pragma once

// What the three showcase screens (the rank carousel, the XP sources and
// the badges) run on: the coach's Next button, the clock, the delays bound
// to the screen and a frame loop that redraws it while it lives, with the
// milliseconds since the screen started at the last frame. And the shapes
// of their animations over those milliseconds.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"

#include <QtGlobal>

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class FrameScheduler;
class Haptics;
class Scheduler;

struct ShowcaseServices {
    const Clock *clock = nullptr;        // required
    Scheduler *scheduler = nullptr;      // required
    FrameScheduler *frames = nullptr;    // required
    std::function<void()> showNextButton{};
    Haptics *haptics = nullptr;          // none: no ticks
};

class ShowcaseTicker {
public:
    // Throws std::invalid_argument naming `screen` without a clock, a
    // scheduler or frames. `onFrame` runs on every frame while this lives.
    ShowcaseTicker(const ShowcaseServices &services, const char *screen, std::function<void()> onFrame);
    ~ShowcaseTicker();
    ShowcaseTicker(const ShowcaseTicker &) = delete;
    ShowcaseTicker &operator=(const ShowcaseTicker &) = delete;

    // Since the start, at the last frame.
    qint64 elapsedMs() const { return elapsed_; }
    // Since the start, now.
    qint64 nowMs() const;
    ScreenBoundDelays &delays() { return delays_; }

private:
    void requestFrame();

    const ShowcaseServices &services_;
    std::function<void()> onFrame_;
    qint64 startedAt_ = 0;
    qint64 elapsed_ = 0;
    bool framePending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ScreenBoundDelays delays_;
};

namespace showcase_motion {

// (ms − delay) / duration, held to 0..1.
double progress(qint64 ms, qint64 delay, int duration);
// 0 → 1 every `period`, then from 0 again.
double repeating(qint64 ms, int period);
// 0 → 1 → 0, `period` each way.
double forthAndBack(qint64 ms, int period);
// The standard ease-out (a cubic Bézier through (0, 0), (0.58, 1)).
double easeOut(double t);
double easeOutCubic(double t);
// Elastic-out, period 0.4, ending at 1.
double elasticOut(double t);

}  // namespace showcase_motion

}  // namespace korvella
