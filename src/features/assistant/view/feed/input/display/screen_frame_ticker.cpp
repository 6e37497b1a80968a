#include "features/assistant/view/feed/input/display/screen_frame_ticker.h"

#include "core/clock.h"

namespace korvella {

namespace {

constexpr std::chrono::milliseconds kFrameGap(16);

}  // namespace

ScreenFrameTicker::ScreenFrameTicker(ScreenBoundDelays &delays, FrameScheduler &frames, std::function<bool()> onFrame)
    : delays_(delays), frames_(frames), onFrame_(std::move(onFrame)) {}

ScreenFrameTicker::~ScreenFrameTicker() { *alive_ = false; }

void ScreenFrameTicker::start() {
    if (running_) return;
    running_ = true;
    request();
}

void ScreenFrameTicker::request() {
    frames_.addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto living = alive.lock();
        if (!living || !*living) return;
        if (!onFrame_()) {
            running_ = false;
            return;
        }
        delays_.after(kFrameGap, [this] { request(); });
    });
}

}  // namespace korvella
