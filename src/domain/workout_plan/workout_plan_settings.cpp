#include "domain/workout_plan/workout_plan_settings.h"

#include "domain/record_reading.h"
#include "core/clock.h"
#include "core/helper_functions.h"

#include <algorithm>
#include <functional>

namespace korvella {

namespace {
constexpr std::string_view kWorkoutPlanSettingsRecord = "WorkoutPlanSettings";

template <typename E>
std::optional<std::vector<E>> strictEnumList(const Json &map, std::string_view key, E unknown) {
    const Json *list = record::strictList(map, key, kWorkoutPlanSettingsRecord);
    if (!list) return std::nullopt;
    std::vector<E> out;
    for (const Json &e : *list) {
        if (!e.is_string()) throw RecordReadError(kWorkoutPlanSettingsRecord, key, "holds an entry that is not a text");
        out.push_back(fromString(std::string_view(e.get_ref<const std::string &>()), unknown));
    }
    return out;
}

template <typename E>
Json namesValue(const std::vector<E> &list) {
    Json out = Json::array();
    for (E v : list) out.push_back(std::string(toString(v)));
    return out;
}
}  // namespace

WorkoutPlanSettings::WorkoutPlanSettings(const Json &m) {
    using namespace record;
    // Positions are stepped on (goToNextWorkout adds one): a stored value
    // outside any list reads as the start.
    currentWeekIndex = integerIn(m, "current_week_index", 0, maxStoredIndex, 0);
    currentWeekDayIndex = integerIn(m, "current_week_day_index", 0, 6, 0);
    currentWorkoutIndex = integerIn(m, "current_workout_index", 0, maxStoredIndex, 0);
    deloadIntervalWeeks = integerOr(m, "deload_interval_weeks", 6);
    exerciseRefreshInterval = integerOr(m, "exercise_refresh_interval", 6);
    workoutCycleIndex = integerOr(m, "workout_cycle_index", 0);
    targetMuscles = strictEnumList(m, "target_muscles", SplitCategory::custom).value_or(fullBodyMuscles());
    injuredMuscles = strictEnumList(m, "injured_muscles", SplitCategory::custom).value_or(std::vector<SplitCategory>{});
    *workoutDays = strictEnumList(m, "workout_days", WeekDay::monday).value_or(WorkoutDays{});
    if (const Json *reminders = strictMap(m, "workout_reminders", kWorkoutPlanSettingsRecord)) {
        for (auto it = reminders->begin(); it != reminders->end(); ++it) {
            const WeekDay day = fromString(std::string_view(it.key()), WeekDay::monday);
            const std::string text = it.value().is_string() ? it.value().get<std::string>() : it.value().dump();
            const auto time = Constants::tryParseDatabaseDate(QString::fromStdString(text));
            if (!time) throw RecordReadError(kWorkoutPlanSettingsRecord, "workout_reminders", "holds a time that is not a stored date");
            setWorkoutReminder(*time, day);
        }
    }
    // A whole number is what JSON stores keep of 45.0: it is the same time.
    timePerWorkout = numberAt(m, "time_per_workout").value_or(30);
    progressionEnabled = tryCastAt<bool>(m, "progression_enabled").value_or(true);
}

Json WorkoutPlanSettings::dictionaryObject() const {
    Json map = Json::object();
    map["current_week_index"] = currentWeekIndex;
    map["current_week_day_index"] = currentWeekDayIndex;
    map["current_workout_index"] = currentWorkoutIndex;
    map["deload_interval_weeks"] = deloadIntervalWeeks;
    map["exercise_refresh_interval"] = exerciseRefreshInterval;
    map["workout_cycle_index"] = workoutCycleIndex;
    map["target_muscles"] = namesValue(targetMuscles);
    map["injured_muscles"] = namesValue(injuredMuscles);
    map["workout_days"] = namesValue(*workoutDays);
    Json reminders = Json::object();
    for (const auto &[day, time] : *workoutReminders) reminders[std::string(toString(day))] = record::dateValue(time);
    map["workout_reminders"] = std::move(reminders);
    map["time_per_workout"] = timePerWorkout;
    map["progression_enabled"] = progressionEnabled;
    return removeNull(std::move(map));
}

QDateTime WorkoutPlanSettings::defaultWorkoutReminder() {
    return QDateTime(appClock().now().toLocalTime().date(), QTime(7, 0), Qt::LocalTime);
}

QDateTime WorkoutPlanSettings::returnWorkoutReminder(WeekDay day) const {
    for (const auto &[d, time] : *workoutReminders) {
        if (d == day) return time;
    }
    return defaultWorkoutReminder();
}

void WorkoutPlanSettings::setWorkoutReminder(const QDateTime &time, WeekDay day) {
    for (auto &[d, t] : *workoutReminders) {
        if (d == day) {
            t = time;
            return;
        }
    }
    workoutReminders->emplace_back(day, time);
}

std::vector<WeekDay> WorkoutPlanSettings::returnOrderedWorkoutDays(WeekDay firstDayOfWeek) const {
    std::vector<WeekDay> out;
    for (WeekDay d : returnOrderedWeek(firstDayOfWeek)) {
        if (std::find(workoutDays->begin(), workoutDays->end(), d) != workoutDays->end()) out.push_back(d);
    }
    return out;
}

bool WorkoutPlanSettings::operator==(const WorkoutPlanSettings &o) const {
    return currentWeekIndex == o.currentWeekIndex && currentWeekDayIndex == o.currentWeekDayIndex &&
           currentWorkoutIndex == o.currentWorkoutIndex && deloadIntervalWeeks == o.deloadIntervalWeeks &&
           exerciseRefreshInterval == o.exerciseRefreshInterval && workoutCycleIndex == o.workoutCycleIndex &&
           timePerWorkout == o.timePerWorkout && progressionEnabled == o.progressionEnabled &&
           workoutDays == o.workoutDays && workoutReminders == o.workoutReminders;
}

std::size_t WorkoutPlanSettings::hashCode() const {
    std::hash<int> h;
    return h(currentWeekIndex) ^ (h(currentWeekDayIndex) << 1) ^ (h(currentWorkoutIndex) << 2) ^
           (h(deloadIntervalWeeks) << 3) ^ (h(exerciseRefreshInterval) << 4) ^ (h(workoutCycleIndex) << 5) ^
           std::hash<double>{}(timePerWorkout) ^ (progressionEnabled ? 1231 : 1237) ^
           std::hash<const void *>{}(workoutDays.get()) ^ std::hash<const void *>{}(workoutReminders.get());
}

}  // namespace korvella
