#pragma once

// A screen's frame loop: from start() it calls `onFrame` on the next frame,
// and again one frame after a 16 ms wait for as long as `onFrame` returns
// true. The waits are the screen's own delays, so the loop ends with the
// screen; a frame already queued when the ticker goes does nothing.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"

#include <functional>
#include <memory>

namespace korvella {

class FrameScheduler;

class ScreenFrameTicker {
public:
    ScreenFrameTicker(ScreenBoundDelays &delays, FrameScheduler &frames, std::function<bool()> onFrame);
    ~ScreenFrameTicker();
    ScreenFrameTicker(const ScreenFrameTicker &) = delete;
    ScreenFrameTicker &operator=(const ScreenFrameTicker &) = delete;

    // Starts the loop; while it runs this does nothing.
    void start();
    bool running() const { return running_; }

private:
    void request();

    ScreenBoundDelays &delays_;
    FrameScheduler &frames_;
    std::function<bool()> onFrame_;
    bool running_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvella
