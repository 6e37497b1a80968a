#pragma once

// What the workout records and the other services need of the exercise log
// service: the performed sessions and exercise logs it holds, its load flags
// and weekly-streak numbers, and its change notifications: a QObject whose
// `changed` signal reaches its listeners synchronously, in connection order,
// once the held records, the load flags or the streak numbers have changed.

#include "domain/domain_enums.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"

#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace korvella {

class Workout;
class WorkoutExercise;

class ExerciseLogServiceProtocol : public QObject {
    Q_OBJECT
public:
    using LogList = std::vector<AdvancedExerciseLogItemPtr>;
    using SessionList = std::vector<WorkoutSessionItemPtr>;

    explicit ExerciseLogServiceProtocol(QObject *parent = nullptr) : QObject(parent) {}
    ~ExerciseLogServiceProtocol() override = default;
    // Rewrites the session's exercise logs from the edited past workout and
    // saves them; the service runs the saving on its own.
    virtual void updateAdvancedExerciseLogsFromWorkout(Workout &workout, WorkoutSessionItem &session) = 0;
    // Empties the lists of sessions and exercise logs and clears the load
    // flags; completes at once (sign-out).
    virtual void reset() = 0;
    // Overwrites the exercise's set values with the values last logged for
    // the same exercise, in the unit system's units; an exercise never
    // logged keeps its values. A service without history (the default)
    // changes nothing.
    virtual void updateWorkoutExerciseWithMostRecentValues(UnitSystem unitSystem, WorkoutExercise &exercise) {}

    // The held records. The lists are shared with every reader and the
    // records in them are the service's own (shared, never copied). Every
    // load and save replaces the list object with a new one holding the same
    // records, so a reader that kept a list keeps a snapshot; a reader may
    // reorder the list it holds.
    const std::shared_ptr<LogList> &advancedExerciseLogs() const { return advancedExerciseLogs_; }
    const std::shared_ptr<SessionList> &workoutSessions() const { return workoutSessions_; }

    // The held exercise logs of the session, in list order. The default
    // walks the whole list; a service may answer from an index.
    virtual LogList logsOfSession(const QString &sessionId) const {
        LogList logs;
        for (const auto &log : *advancedExerciseLogs_) {
            if (log && log->workoutSessionId == sessionId) logs.push_back(log);
        }
        return logs;
    }

    // Held sessions starting neither before `start` nor after `end`, in list order.
    SessionList returnWorkoutSessionsBetween(const QDateTime &end, const QDateTime &start) const {
        SessionList between;
        for (const auto &session : *workoutSessions_) {
            if (!session->startTime) continue;
            const QDateTime &t = *session->startTime;
            if (t >= start && t <= end) between.push_back(session);
        }
        return between;
    }

    // Which loads have been merged; true until the next reset().
    bool advancedExerciseLogsLoadedFromDatabase() const { return advancedExerciseLogsLoadedFromDatabase_; }
    bool advancedExerciseLogsLoadedLocally() const { return advancedExerciseLogsLoadedLocally_; }
    bool workoutSessionsLoadedFromDatabase() const { return workoutSessionsLoadedFromDatabase_; }
    bool workoutSessionsLoadedLocally() const { return workoutSessionsLoadedLocally_; }

    // The weekly streak: current and longest run of weeks that met the
    // target, and the sessions still needed this week (-1 until the first
    // computation). reset() leaves them as they are.
    int currentKorvellaCount() const { return currentKorvellaCount_; }
    int recordKorvellaCount() const { return recordKorvellaCount_; }
    int workoutsLeftThisWeek() const { return workoutsLeftThisWeek_; }
    // Sets the streak numbers to 0, 0 and -1 (unset) and notifies (the rank
    // reset).
    void resetKorvellaCounts() {
        currentKorvellaCount_ = 0;
        recordKorvellaCount_ = 0;
        workoutsLeftThisWeek_ = -1;
        Q_EMIT changed(QString());
    }

    // The categories ordered so that those whose muscles were logged longest
    // ago, or never, come first. A service without history (the default)
    // keeps the given order.
    virtual std::vector<SplitCategory> returnOrderedListOfSplitCategoriesInRecentLogs(
        const std::vector<SplitCategory> &categories) const {
        return categories;
    }

Q_SIGNALS:
    void changed(const QString &property);

protected:
    std::shared_ptr<LogList> advancedExerciseLogs_ = std::make_shared<LogList>();
    std::shared_ptr<SessionList> workoutSessions_ = std::make_shared<SessionList>();
    bool advancedExerciseLogsLoadedFromDatabase_ = false;
    bool advancedExerciseLogsLoadedLocally_ = false;
    bool workoutSessionsLoadedFromDatabase_ = false;
    bool workoutSessionsLoadedLocally_ = false;
    int currentKorvellaCount_ = 0;
    int recordKorvellaCount_ = 0;
    int workoutsLeftThisWeek_ = -1;
};

}  // namespace korvella
