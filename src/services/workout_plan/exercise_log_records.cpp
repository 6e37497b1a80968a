// The weekly streak and the personal-record check of the exercise log store.
//
// A week runs from local midnight of the user's first day of the week to the
// same midnight seven calendar days later, that later midnight excluded, so a
// session at exactly midnight belongs to one week. Week starts are reached by
// calendar days, which keeps them on midnight across daylight-saving changes.

#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_log_values.h"

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/local_time.h"
#include "core/number_formatters.h"

#include <algorithm>

namespace korvella {

namespace {

// Local midnight of the first day (Sunday = 0) of the week holding `date`.
QDateTime weekStart(const QDateTime &date, int firstDay) {
    const QDate day = date.toLocalTime().date();
    const int weekday = day.dayOfWeek() % 7;  // Sunday 0 ... Saturday 6
    return day.addDays(-((weekday - firstDay + 7) % 7)).startOfDay();
}

QDateTime nextWeekStart(const QDateTime &start) { return start.toLocalTime().date().addDays(7).startOfDay(); }

// Sessions in [from, to) of the sorted start times.
int sessionsBetween(const std::vector<qint64> &starts, qint64 from, qint64 to) {
    return int(std::lower_bound(starts.begin(), starts.end(), to) - std::lower_bound(starts.begin(), starts.end(), from));
}

}  // namespace

QCoro::Task<void> ExerciseLogService::calculateKorvellaCount(std::optional<QDateTime> recalculateStartDate) {
    computeKorvellaCount(recalculateStartDate);
    co_return;
}

void ExerciseLogService::computeKorvellaCount(const std::optional<QDateTime> &recalculateStartDate) {
    if (!workoutSessionsLoadedLocally_ && !workoutSessionsLoadedFromDatabase_) return;
    const auto user = userService_.currentUser();
    const UserKorvella *record = user ? user->korvella.get() : nullptr;
    const int firstDay = int(userService_.firstDayOfWeek());
    const QDateTime thisWeek = weekStart(clock().now(), firstDay);
    const int goal = userService_.streakWeeklyWorkoutGoal().value_or(-1);
    const bool countExternal = record && record->countExternalWorkoutsForStreak;

    std::vector<qint64> starts;
    starts.reserve(workoutSessions_->size());
    for (const auto &session : *workoutSessions_) {
        if (!session->startTime) continue;
        if (!countExternal && session->source == WorkoutSessionSource::apple_health) continue;
        starts.push_back(LocalZone::msecsSinceEpoch(*session->startTime));
    }
    std::sort(starts.begin(), starts.end());

    const QDateTime nextWeek = nextWeekStart(thisWeek);
    const int thisWeekCount = sessionsBetween(starts, thisWeek.toMSecsSinceEpoch(), nextWeek.toMSecsSinceEpoch());
    workoutsLeftThisWeek_ = std::max(0, goal - thisWeekCount);
    notify();

    if (goal < 0) {
        currentKorvellaCount_ = 0;
        setRecordKorvellaCount();
        return;
    }

    QDateTime week;
    if (recalculateStartDate) {
        week = weekStart(recalculateStartDate->addDays(-streakHorizonDays), firstDay);
    } else if (record && !record->streakCountHistory.empty()) {
        const auto earliest = std::min_element(record->streakCountHistory.begin(), record->streakCountHistory.end(),
                                               [](const auto &a, const auto &b) { return a.first < b.first; });
        week = weekStart(earliest->first, firstDay);
    } else {
        week = weekStart(thisWeek.addDays(-streakHorizonDays), firstDay);
    }
    if (week > thisWeek) week = thisWeek;

    std::vector<std::pair<QDateTime, int>> history;
    int count = 0;
    while (week <= thisWeek) {
        const QDateTime following = nextWeekStart(week);
        const int n = sessionsBetween(starts, week.toMSecsSinceEpoch(), following.toMSecsSinceEpoch());
        if (n < goal) {
            if (week != thisWeek) count = 0;  // a short current week neither breaks nor extends
        } else {
            ++count;
            history.emplace_back(week, count);
        }
        week = following;
    }
    history.emplace_back(nextWeek, count);

    const bool bothLoaded = workoutSessionsLoadedLocally_ && workoutSessionsLoadedFromDatabase_;
    if (bothLoaded || count >= currentKorvellaCount_) currentKorvellaCount_ = count;
    userService_.replaceStreakCountHistory(std::move(history));
    setRecordKorvellaCount();
    userService_.saveUserInDatabase();
    notify();
}

void ExerciseLogService::setRecordKorvellaCount() {
    recordKorvellaCount_ = currentKorvellaCount_;
    const auto user = userService_.currentUser();
    if (!user || !user->korvella) return;
    for (const auto &[date, count] : user->korvella->streakCountHistory) {
        recordKorvellaCount_ = std::max(recordKorvellaCount_, count);
    }
}

QCoro::Task<RecordsMap> ExerciseLogService::checkForPersonalRecord(const Workout &workout,
                                                                   const ExerciseStandardSet &set,
                                                                   UnitSystem unitSystem,
                                                                   const WorkoutExercise &exercise) {
    co_return returnPersonalRecords(workout, set, unitSystem, exercise);
}

RecordsMap ExerciseLogService::returnPersonalRecords(const Workout &workout, const ExerciseStandardSet &set,
                                                     UnitSystem unitSystem, const WorkoutExercise &exercise) {
    // The running workout's sets count as they would in its logs: the logged
    // warm-up and working sets of every item with a logged set. Nothing is
    // built or stamped for this.
    std::vector<const WorkoutExercise *> running;
    for (const auto &item : workout.workoutItems()) {
        if (!item || item->returnNumberOfLoggedTotalSets() <= 0) continue;
        if (const auto *single = dynamic_cast<const WorkoutExercise *>(item.get())) {
            if (single->exerciseId == exercise.exerciseId) running.push_back(single);
        } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(item.get())) {
            for (const auto &member : superSet->exercises) {
                if (member && member->exerciseId == exercise.exerciseId) running.push_back(member.get());
            }
        }
    }

    const SetUnits units = SetUnits::of(unitSystem);
    const NumberFormatter format = decimalNumberFormatter();
    const ExerciseEntry *entry = indexEntry(exercise.exerciseId);
    RecordsMap records;
    for (SetFieldType field : exercise.returnSetFieldSequence()) {
        // Every stamped point, held ones first; the newest is the set under
        // test and is left out of the comparison.
        FieldSummary all = entry ? fieldSummary(*entry, field, unitSystem) : FieldSummary{};
        for (const WorkoutExercise *member : running) {
            for (const auto *list : {&member->warmupSets(), &member->workingSets()}) {
                for (const auto &s : *list) {
                    if (!s || !s->setLogged || !s->timeStamp) continue;
                    all.add(s->timeStamp->toMSecsSinceEpoch(), loggedSetValue(*s, units, format, field));
                }
            }
        }
        const double value = loggedSetValue(set, units, format, field);
        const bool record = value > 0 && (all.points <= 1 || value > all.othersMax);
        records.emplace_back(field, record);
    }
    return records;
}

}  // namespace korvella
