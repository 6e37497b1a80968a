#pragma once

#include "core/clock.h"
#include "services/workout_plan/timer_service_protocol.h"

#include <cstdint>

namespace korvella {

// The timer of the workout screens. Elapsed time is measured from the clock
// at every tick (never by counting ticks), so a timer that missed ticks while
// the app was suspended, or one restored from its map form, is right at its
// next tick. Everything runs on the UI thread.
class TimerService : public TimerServiceProtocol {
public:
    explicit TimerService(Clock &clock = appClock(), Scheduler &scheduler = appScheduler());
    ~TimerService() override;

    void startStandardTimer(int duration, TimerStartOptions options = {}) override;
    void endTimer() override;
    void resetTimer() override;
    void adjustTotalDuration(int seconds) override;
    int returnAdjustedWorkoutDuration(const QDateTime &now, const QDateTime &start,
                                      const std::vector<TimerEvent> &events, int countDownTime = 0) override;
    void updateUI(int seconds, int total) override;
    void updateStatusString() override;
    void startTimeAfterConfig(int countDownTime) override;
    Json dictionaryObject() const override;
    void resumeTimerFrom(const Json &map) override;

private:
    void tick(std::uint64_t run, int countDownTime);

    Clock &clock_;
    Scheduler &scheduler_;
    // Raised by every start, restore and end: a step that finds it raised
    // after notifying knows a listener (or the update itself) ended or
    // restarted the timer, and leaves the newer run alone.
    std::uint64_t run_ = 0;
};

}  // namespace korvella
