#include "features/assistant/view/feed/input/custom/screen_frame_ticks.h"

#include "core/clock.h"
#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"

namespace korvella {

ScreenFrameTicks::ScreenFrameTicks(const Clock &clock, FrameScheduler &frames, ScreenBoundDelays &delays,
                                   std::function<void(qint64)> onFrame)
    : clock_(clock), frames_(frames), delays_(delays), onFrame_(std::move(onFrame)), startedAt_(clock.nowMs()) {
    requestFrame();
}

ScreenFrameTicks::~ScreenFrameTicks() { *alive_ = false; }

void ScreenFrameTicks::requestFrame() {
    if (framePending_) return;
    framePending_ = true;
    frames_.addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto living = alive.lock();
        if (!living || !*living) return;
        framePending_ = false;
        onFrame_(clock_.nowMs() - startedAt_);
        delays_.after(std::chrono::milliseconds(16), [this] { requestFrame(); });
    });
}

}  // namespace korvella
