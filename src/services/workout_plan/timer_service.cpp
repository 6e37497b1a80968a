#include "services/workout_plan/timer_service.h"

#include "core/constants.h"
#include "core/display_helpers.h"
#include "core/helper_functions.h"
#include "l10n/translations.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>

namespace korvella {

namespace {

constexpr int kGetReadySeconds = 3;

int saturated(qint64 value) { return int(std::clamp<qint64>(value, INT_MIN, INT_MAX)); }

// Whole seconds from `from` to `to`, truncated towards zero.
qint64 wholeSecondsBetween(const QDateTime &from, const QDateTime &to) { return from.msecsTo(to) / 1000; }

QDateTime parseStoredDate(const Json &text) {
    return Constants::parseDatabaseDate(QString::fromStdString(text.get_ref<const std::string &>()));
}

// The integer under `key`, else 0 (a real, a text, a map or an integer
// outside int all read as 0).
int integerOrZero(const Json &map, std::string_view key) {
    const Json &value = jsonAt(map, key);
    if (!value.is_number_integer()) return 0;
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        return v <= std::uint64_t(INT_MAX) ? int(v) : 0;
    }
    const auto v = value.get<std::int64_t>();
    return v >= INT_MIN && v <= INT_MAX ? int(v) : 0;
}

bool boolOrFalse(const Json &map, std::string_view key) {
    const Json &value = jsonAt(map, key);
    return value.is_boolean() && value.get<bool>();
}

}  // namespace

Json TimerEvent::dictionaryObject() const {
    Json map = Json::object();
    map["type"] = std::string(toString(type));
    map["date_interval_start_time"] = Constants::formatDatabaseDate(dateInterval.start).toStdString();
    return map;
}

TimerEvent TimerEvent::fromMap(const DateTimeInterval &defaultInterval, const Json &map) {
    TimerEvent event{TimerEventType::resume, defaultInterval};
    if (const Json &type = jsonAt(map, "type"); type.is_string()) {
        event.type = fromString(std::string_view(type.get_ref<const std::string &>()), TimerEventType::pause);
    }
    if (const Json &start = jsonAt(map, "date_interval_start_time"); start.is_string()) {
        event.dateInterval.start = parseStoredDate(start);
    }
    return event;
}

TimerService::TimerService(Clock &clock, Scheduler &scheduler) : clock_(clock), scheduler_(scheduler) {}

// The ticker's callback points at this object: stop it while it still exists.
TimerService::~TimerService() { tickTimer_.reset(); }

void TimerService::startStandardTimer(int duration, TimerStartOptions options) {
    const std::uint64_t run = ++run_;
    tickTimer_.reset();
    pauseResumeEvents_.clear();

    startTime_ = clock_.now();
    totalSeconds_ = duration;
    shownSeconds_ = 0;
    passedSeconds_ = 0;
    endlessTimerMode_ = options.endlessTimerMode;
    countDownTime_ = options.countDownActive ? kGetReadySeconds : 0;

    // The first update takes the get-ready length as the elapsed value, so a
    // countdown no longer than it (and a countdown of 0) is over here. It
    // stays over: no ticker, no second update that would bring it back into
    // its get-ready phase to end a second time.
    updateUI(countDownTime_, totalSeconds_);
    if (run != run_) return;

    startTimeAfterConfig(countDownTime_);
    const int passed = returnAdjustedWorkoutDuration(clock_.now(), *startTime_, pauseResumeEvents_, countDownTime_);
    if (run != run_) return;  // a listener ended or restarted the timer
    passedSeconds_ = passed;
    updateUI(passedSeconds_, totalSeconds_);
    Q_EMIT changed(QString());
}

void TimerService::endTimer() {
    ++run_;
    pauseResumeEvents_.clear();
    timerState_ = TimerState::inactive;
    isTimerPaused_ = false;
    tickTimer_.reset();
    Q_EMIT changed(QString());
}

void TimerService::resetTimer() { pauseResumeEvents_.clear(); }

void TimerService::adjustTotalDuration(int seconds) {
    // Only a running countdown moves: an ended timer has no ticker that would
    // carry a lengthened total on, and would sit in its active phase for good.
    if (!isTicking()) return;
    totalSeconds_ = saturated(qint64(totalSeconds_) + seconds);
    if (totalSeconds_ < 0) {
        endTimer();
        return;
    }
    updateUI(passedSeconds_, totalSeconds_);
}

int TimerService::returnAdjustedWorkoutDuration(const QDateTime &now, const QDateTime &start,
                                                const std::vector<TimerEvent> &events, int countDownTime) {
    qint64 seconds = std::max<qint64>(0, wholeSecondsBetween(start, now));
    for (const TimerEvent &event : events) {
        const qint64 since = wholeSecondsBetween(event.dateInterval.start, now);
        seconds += event.type == TimerEventType::resume ? since : -since;
    }
    const int result = saturated(seconds - countDownTime);
    Q_EMIT changed(QString());
    return result;
}

void TimerService::updateUI(int seconds, int total) {
    timerState_ = seconds < 0 ? TimerState::getReady : TimerState::activeStandard;
    const qint64 left = qint64(total) - seconds;
    // A countdown shows the time left, and no time once it is over: a total
    // shortened below the elapsed time, or a get-ready phase longer than the
    // countdown, shows "0s" rather than a negative duration.
    const qint64 shown = endlessTimerMode_ ? seconds : (seconds >= 0 ? std::max<qint64>(0, left) : seconds);
    if (!endlessTimerMode_ && timerState_ == TimerState::activeStandard && left <= 0) {
        // The countdown is over; the update then carries on with its last
        // texts, unless a listener of the end has started the timer again.
        const std::uint64_t ending = run_ + 1;
        endTimer();
        if (run_ != ending) return;
    }
    shownSeconds_ = seconds;
    timerString_ = seconds >= 0 ? secondsToHoursMinutesSecondsString(shown) : QString::number(-qint64(seconds));
    elapsedString_ = secondsToHoursMinutesSecondsString(seconds);
    // The workout clock has a total of 0: its fraction stays 0, never NaN.
    progressFraction_ = total == 0 ? 0.0 : double(seconds) / double(total);
    updateStatusString();
    Q_EMIT changed(QString());
}

void TimerService::updateStatusString() {
    const AppLocalizations &texts = Translations();
    if (isTimerPaused_) {
        statusString_ = texts.timer_paused();
        return;
    }
    switch (timerState_) {
    case TimerState::getReady:
        statusString_ = texts.get_ready();
        break;
    case TimerState::activeStandard:
        statusString_ = texts.timer_active();
        break;
    case TimerState::inactive:
        break;
    }
}

void TimerService::startTimeAfterConfig(int countDownTime) {
    const std::uint64_t run = run_;
    tickTimer_ = scheduler_.schedule(
        std::chrono::seconds(1), [this, run, countDownTime] { tick(run, countDownTime); }, true);
}

void TimerService::tick(std::uint64_t run, int countDownTime) {
    if (run != run_ || isTimerPaused_) return;
    const QDateTime now = clock_.now();
    const int passed = returnAdjustedWorkoutDuration(now, startTime_.value_or(now), pauseResumeEvents_, countDownTime);
    if (run != run_) return;  // a listener ended or restarted the timer
    passedSeconds_ = passed;
    updateUI(passedSeconds_, totalSeconds_);
}

Json TimerService::dictionaryObject() const {
    Json events = Json::array();
    for (const TimerEvent &event : pauseResumeEvents_) events.push_back(event.dictionaryObject());
    Json map = Json::object();
    map["countdown_time"] = countDownTime_;
    map["total_duration"] = totalSeconds_;
    map["start_time"] = Constants::formatDatabaseDate(startTime_.value_or(clock_.now())).toStdString();
    map["timer_events"] = std::move(events);
    map["endless_timer_mode"] = endlessTimerMode_;
    map["paused"] = isTimerPaused_;
    return map;
}

void TimerService::resumeTimerFrom(const Json &map) {
    // Everything is read before anything changes, so a map that fails leaves
    // the timer as it was.
    const int countDownTime = integerOrZero(map, "countdown_time");
    const int totalSeconds = integerOrZero(map, "total_duration");
    std::optional<QDateTime> startTime = startTime_;
    if (const Json &start = jsonAt(map, "start_time"); start.is_string()) startTime = parseStoredDate(start);

    std::vector<TimerEvent> events;
    if (const Json &list = jsonAt(map, "timer_events"); !list.is_null()) {
        if (!list.is_array()) throw TypeError("\"timer_events\" is not a list");
        const DateTimeInterval readAt{clock_.now()};
        for (const Json &element : list) {
            if (element.is_object()) events.push_back(TimerEvent::fromMap(readAt, element));
        }
    }

    ++run_;
    countDownTime_ = countDownTime;
    totalSeconds_ = totalSeconds;
    // A timer that never had a start counts from the moment it is restored.
    startTime_ = startTime ? *startTime : clock_.now();
    pauseResumeEvents_ = std::move(events);
    endlessTimerMode_ = boolOrFalse(map, "endless_timer_mode");
    isTimerPaused_ = boolOrFalse(map, "paused");
    startTimeAfterConfig(countDownTime_);
}

}  // namespace korvella
