#pragma once

// A screen's frame clock: after each frame the scheduler draws, `onFrame`
// runs with the milliseconds since the ticks began, and the next frame is
// asked for 16 ms later, for as long as the owner lives (the wait is one of
// its screen-bound delays, and a frame drawn after the owner went does
// nothing).

#include <QtGlobal>

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class FrameScheduler;
class ScreenBoundDelays;

class ScreenFrameTicks {
public:
    ScreenFrameTicks(const Clock &clock, FrameScheduler &frames, ScreenBoundDelays &delays,
                     std::function<void(qint64 elapsedMs)> onFrame);
    ~ScreenFrameTicks();
    ScreenFrameTicks(const ScreenFrameTicks &) = delete;
    ScreenFrameTicks &operator=(const ScreenFrameTicks &) = delete;

private:
    void requestFrame();

    const Clock &clock_;
    FrameScheduler &frames_;
    ScreenBoundDelays &delays_;
    std::function<void(qint64)> onFrame_;
    qint64 startedAt_ = 0;
    bool framePending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvella
