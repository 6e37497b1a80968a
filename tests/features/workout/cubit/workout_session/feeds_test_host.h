#pragma once

// A stand-in for the session state holder that the feeds read: the running
// session's workout, record, timers and Live Activity identifier, and a count
// of the workout changes that came from the watch.

#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "features/workout/cubit/workout_session/workout_session_feeds.h"
#include "services/workout_plan/timer_service.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella::test {

class FeedsTestHost : public WorkoutSessionFeeds::Host {
public:
    FeedsTestHost(Clock &clock, Scheduler &scheduler) : clockTimer(clock, scheduler), restTimer(clock, scheduler) {}

    bool isSessionActive() const override { return active; }
    std::shared_ptr<Workout> sessionWorkout() const override { return active ? workout : nullptr; }
    std::shared_ptr<WorkoutSessionItem> sessionItem() const override { return active ? item : nullptr; }
    std::optional<QString> liveActivityId() const override { return activityId; }
    void setLiveActivityId(std::optional<QString> id) override {
        activityId = id;
        storedIds.push_back(std::move(id));
    }
    const TimerServiceProtocol &workoutClock() const override { return clockTimer; }
    const TimerServiceProtocol &restCountdown() const override { return restTimer; }
    void workoutChangedFromWatch() override { ++changesFromWatch; }

    // Starts a session on `w` at `start`.
    void begin(std::shared_ptr<Workout> w, const QDateTime &start) {
        workout = std::move(w);
        Json record{{"start_time", "2000-01-01 00:00:00 "}, {"workout_name", "Push"}};
        item = std::make_shared<WorkoutSessionItem>(record, QStringLiteral("session-1"));
        item->startTime = start;
        clockTimer.startStandardTimer(0);
        active = true;
    }

    bool active = false;
    std::shared_ptr<Workout> workout;
    std::shared_ptr<WorkoutSessionItem> item;
    std::optional<QString> activityId;
    std::vector<std::optional<QString>> storedIds;
    TimerService clockTimer;
    TimerService restTimer;
    int changesFromWatch = 0;
};

}  // namespace korvella::test
