#pragma once

// The variable state and options of one workout plan: the position in the
// schedule, intervals, training days, reminder times, time per workout,
// progression and the targeted and spared muscles.

#include "domain/domain_enums.h"
#include "domain/enums.h"
#include "core/json.h"

#include <QDateTime>

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace korvella {

class WorkoutPlanSettings {
public:
    using WorkoutDays = std::vector<WeekDay>;
    using WorkoutReminders = std::vector<std::pair<WeekDay, QDateTime>>;  // stored order

    // Throws RecordReadError when a list key holds another kind, a list
    // entry is not a text, "workout_reminders" is not a map or a reminder
    // time is not a stored date.
    explicit WorkoutPlanSettings(const Json &dictionary = Json());

    int currentWeekIndex = 0;
    int currentWeekDayIndex = 0;
    int currentWorkoutIndex = 0;
    int deloadIntervalWeeks = 6;
    int exerciseRefreshInterval = 6;
    int workoutCycleIndex = 0;
    std::shared_ptr<WorkoutDays> workoutDays = std::make_shared<WorkoutDays>();
    std::shared_ptr<WorkoutReminders> workoutReminders = std::make_shared<WorkoutReminders>();
    double timePerWorkout = 30;
    bool progressionEnabled = true;
    std::vector<SplitCategory> targetMuscles;
    std::vector<SplitCategory> injuredMuscles;

    Json dictionaryObject() const;
    // Today at 07:00 local time.
    static QDateTime defaultWorkoutReminder();
    QDateTime returnWorkoutReminder(WeekDay day) const;
    void setWorkoutReminder(const QDateTime &time, WeekDay day);
    std::vector<WeekDay> returnOrderedWorkoutDays(WeekDay firstDayOfWeek) const;

    // The day list and reminder map count by identity, not by content.
    bool operator==(const WorkoutPlanSettings &other) const;
    std::size_t hashCode() const;
};

// The default target muscles of a plan, repeats included, and the seven week
// days from `first` on (domain/enums.h).
using SplitCategoryExtension::fullBodyMuscles;
using WeekDayExtension::returnOrderedWeek;

}  // namespace korvella
