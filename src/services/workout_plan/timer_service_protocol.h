#pragma once

// The one-second timer of the workout screens (workout clock, rest timer,
// timed-set panel): its phases, its pause and resume events, and the state
// every owner reads. TimerService (timer_service.h) implements the operations.

#include "domain/domain_enums.h"
#include "core/clock.h"
#include "core/json.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

// Phase of a timer. Text form (describe): "TimerState.inactive" ...
enum class TimerState { inactive, getReady, activeStandard };
template <> struct EnumTraits<TimerState> {
    static constexpr std::string_view typeName = "TimerState";
    static constexpr std::array<TimerState, 3> values{TimerState::inactive, TimerState::getReady,
                                                      TimerState::activeStandard};
    static constexpr std::array<std::string_view, 3> names{"inactive", "getReady", "activeStandard"};
};

// Text form (describe): "TimerEventType.pause", "TimerEventType.resume".
enum class TimerEventType { pause, resume };
template <> struct EnumTraits<TimerEventType> {
    static constexpr std::string_view typeName = "TimerEventType";
    static constexpr std::array<TimerEventType, 2> values{TimerEventType::pause, TimerEventType::resume};
    static constexpr std::array<std::string_view, 2> names{"pause", "resume"};
};

// A moment, as the timer's events keep it.
struct DateTimeInterval {
    QDateTime start;
    bool operator==(const DateTimeInterval &) const = default;
};

// One pause or resume of a timer.
struct TimerEvent {
    TimerEventType type = TimerEventType::resume;
    DateTimeInterval dateInterval;

    // {"type": "pause" | "resume", "date_interval_start_time": stored-date text}.
    Json dictionaryObject() const;
    // Reads the map form over defaults: the type starts as resume and a text
    // naming no type reads as pause; the moment starts as `defaultInterval`'s.
    // A "date_interval_start_time" text that is not a stored date throws
    // FormatError.
    static TimerEvent fromMap(const DateTimeInterval &defaultInterval, const Json &map);

    bool operator==(const TimerEvent &) const = default;
};

// How startStandardTimer runs: with countDownActive a three-second get-ready
// phase comes first; in endless mode the timer counts up without end.
struct TimerStartOptions {
    bool countDownActive = false;
    bool endlessTimerMode = false;
};

// The state of a timer and the operations its owners call. Listeners of
// `changed` run synchronously after every change and may call back into the
// timer.
class TimerServiceProtocol : public QObject {
    Q_OBJECT
public:
    TimerServiceProtocol() = default;
    TimerServiceProtocol(const TimerServiceProtocol &) = delete;
    TimerServiceProtocol &operator=(const TimerServiceProtocol &) = delete;
    ~TimerServiceProtocol() override = default;

    // The local time of the last (re)start; none before the first.
    const std::optional<QDateTime> &startTime() const { return startTime_; }
    // The countdown's length; 0 for the stopwatch.
    int totalSeconds() const { return totalSeconds_; }
    // Elapsed seconds at the last tick, less the get-ready length (negative
    // during the get-ready phase).
    int passedSeconds() const { return passedSeconds_; }
    // The get-ready length: 3 or 0.
    int countDownTime() const { return countDownTime_; }
    bool endlessTimerMode() const { return endlessTimerMode_; }
    // The elapsed value of the last display update.
    int shownSeconds() const { return shownSeconds_; }
    // Whether the one-second ticker runs.
    bool isTicking() const { return tickTimer_ && tickTimer_->isActive(); }
    // While true ticks change nothing.
    bool isTimerPaused() const { return isTimerPaused_; }
    const std::vector<TimerEvent> &pauseResumeEvents() const { return pauseResumeEvents_; }
    TimerState timerState() const { return timerState_; }
    // Display texts of the last update: the main text, the status text (from
    // the catalogue) and the elapsed time as a duration text.
    const QString &timerString() const { return timerString_; }
    const QString &statusString() const { return statusString_; }
    const QString &elapsedString() const { return elapsedString_; }
    // shownSeconds / totalSeconds of the last update; 0 for a total of 0.
    double progressFraction() const { return progressFraction_; }

    // Starts from now with a countdown of `duration` seconds (0 for the stopwatch).
    virtual void startStandardTimer(int duration, TimerStartOptions options = {}) = 0;
    // Stops the ticker, drops the events, clears the pause and goes inactive;
    // start time, counts and texts keep their last values.
    virtual void endTimer() = 0;
    // Drops the pause and resume events.
    virtual void resetTimer() = 0;
    // Lengthens (positive) or shortens (negative) a running countdown; a
    // total below 0 or no time left ends it.
    virtual void adjustTotalDuration(int seconds) = 0;
    // Whole seconds from `start` to `now` (0 when `start` lies ahead) without
    // the paused stretches of `events`, less `countDownTime`.
    virtual int returnAdjustedWorkoutDuration(const QDateTime &now, const QDateTime &start,
                                              const std::vector<TimerEvent> &events, int countDownTime = 0) = 0;
    // Recomputes phase, texts and fraction from an elapsed value and a total.
    virtual void updateUI(int seconds, int total) = 0;
    virtual void updateStatusString() = 0;
    // Starts the one-second ticker, each tick measuring with `countDownTime`.
    virtual void startTimeAfterConfig(int countDownTime) = 0;
    // The map form: "countdown_time", "total_duration", "start_time" (now
    // when never started), "timer_events", "endless_timer_mode", "paused".
    virtual Json dictionaryObject() const = 0;
    // Restores from the map form and starts the ticker; the display follows
    // at the first tick. A "timer_events" that is not a list throws TypeError,
    // a malformed date FormatError; either way the timer is left as it was.
    virtual void resumeTimerFrom(const Json &map) = 0;

Q_SIGNALS:
    // After every change; the property is always empty.
    void changed(const QString &property);

protected:
    std::optional<QDateTime> startTime_;
    int totalSeconds_ = 0;
    int passedSeconds_ = 0;
    int countDownTime_ = 0;
    bool endlessTimerMode_ = false;
    int shownSeconds_ = 0;
    std::unique_ptr<ScheduledTask> tickTimer_;
    bool isTimerPaused_ = false;
    std::vector<TimerEvent> pauseResumeEvents_;
    TimerState timerState_ = TimerState::inactive;
    QString timerString_;
    QString statusString_;
    QString elapsedString_;
    double progressFraction_ = 0.0;
};

}  // namespace korvella
