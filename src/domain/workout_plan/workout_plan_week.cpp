#include "domain/workout_plan/workout_plan_week.h"

#include "domain/record_reading.h"
#include "domain/user/user_service_protocol.h"
#include "domain/workout_plan/workout_migration.h"
#include "core/helper_functions.h"

#include <algorithm>

namespace korvella {

namespace {
constexpr std::string_view kDayRecord = "WorkoutPlanDay";
constexpr std::string_view kWeekRecord = "WorkoutPlanWeek";
constexpr std::array<std::string_view, 7> kDayKeys{"sunday",   "monday", "tuesday", "wednesday",
                                                   "thursday", "friday", "saturday"};

int minuteOfDay(const Workout &w) {
    const QTime t = w.workoutReminderTime ? w.workoutReminderTime->time() : QTime(0, 0);
    return t.hour() * 60 + t.minute();
}
}  // namespace

WorkoutPlanDay::WorkoutPlanDay(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                               const Json &m)
    : ShareableChangeNotifier(m, kDayRecord),
      exerciseService_(exerciseService),
      userService_(userService) {
    std::vector<WorkoutPtr> read;
    if (const Json *list = record::strictList(m, "workouts", kDayRecord)) {
        for (const Json &workout : castMapArray(*list)) read.push_back(Workout::create(exerciseService, userService, workout));
    }
    setWorkouts(std::move(read));
    const std::optional<QString> appVersion = userService ? userService->appVersion() : std::nullopt;
    for (const auto &workout : workouts_) migration::convertWorkout(*workout, appVersion);
    setWorkouts(workouts_);
}

WorkoutPlanDay::~WorkoutPlanDay() = default;

void WorkoutPlanDay::setWorkouts(std::vector<WorkoutPtr> workouts) {
    std::stable_sort(workouts.begin(), workouts.end(),
                     [](const WorkoutPtr &a, const WorkoutPtr &b) { return minuteOfDay(*a) < minuteOfDay(*b); });
    workouts_ = std::move(workouts);
    notifyListeners();
}

void WorkoutPlanDay::reorderWorkouts() {
    const auto key = [](const WorkoutPtr &w) { return w->workoutReminderTime.value_or(w->dateCreated.dateTime()); };
    std::stable_sort(workouts_.begin(), workouts_.end(),
                     [&](const WorkoutPtr &a, const WorkoutPtr &b) { return key(a) < key(b); });
}

Json WorkoutPlanDay::dictionaryObject() const {
    Json map = Json::object();
    Json list = Json::array();
    for (const auto &w : workouts_) list.push_back(w->dictionaryObject());
    map["workouts"] = std::move(list);
    return withShareableItem(std::move(map));
}

WorkoutPlanWeek::WorkoutPlanWeek(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                                 const Json &m)
    : ShareableItem(m, kWeekRecord) {
    const Json &days = mapAt(m, "days");
    const auto readDay = [&](std::string_view key) -> WorkoutPlanDayPtr {
        const Json &day = jsonAt(days, key);
        if (!day.is_object() || day.empty()) return nullptr;
        return WorkoutPlanDay::create(exerciseService, userService, day);
    };
    for (std::size_t i = 0; i < kDayKeys.size(); ++i) days_[i] = readDay(kDayKeys[i]);
    extraWorkouts = readDay("extraWorkouts");
    weekOrder = tryCastAt<int>(m, "week_order").value_or(0);
}

WorkoutPlanDayPtr WorkoutPlanWeek::returnWorkoutPlanDay(int index) const {
    if (index < 0 || index > 6) return nullptr;
    return days_[std::size_t(index)];
}

void WorkoutPlanWeek::setWorkoutPlanDay(int index, WorkoutPlanDayPtr day) {
    if (index < 0 || index > 6) return;
    days_[std::size_t(index)] = std::move(day);
}

bool WorkoutPlanWeek::hasWorkouts(int index) const {
    const auto &day = days_[std::size_t(index)];
    return day && !day->workouts().empty();
}

int WorkoutPlanWeek::totalNumberOfWorkouts() const {
    int n = 0;
    for (const auto &day : days_) n += day ? int(day->workouts().size()) : 0;
    return n;
}

int WorkoutPlanWeek::firstWorkoutDayIndex(WeekDay firstDayOfWeek) const {
    for (int i = 0; i < 7; ++i) {
        const int j = (int(enumIndex(firstDayOfWeek)) + i) % 7;
        if (hasWorkouts(j)) return j;
    }
    return -1;
}

std::vector<WeekDay> WorkoutPlanWeek::returnListOfWorkoutDays() const {
    std::vector<WeekDay> out;
    for (int i = 0; i < 7; ++i) {
        if (hasWorkouts(i)) out.push_back(EnumTraits<WeekDay>::values[std::size_t(i)]);
    }
    return out;
}

std::vector<std::vector<std::vector<SplitCategory>>> WorkoutPlanWeek::returnWorkoutDaysSplitCategories() const {
    std::vector<std::vector<std::vector<SplitCategory>>> out;
    for (WeekDay day : returnListOfWorkoutDays()) {
        std::vector<std::vector<SplitCategory>> perWorkout;
        for (const auto &workout : days_[enumIndex(day)]->workouts()) {
            std::vector<SplitCategory> categories;
            for (const QString &m : workout->returnTargetPrimaryMuscles()) categories.push_back(splitCategoryOfMuscle(m));
            perWorkout.push_back(std::move(categories));
        }
        out.push_back(std::move(perWorkout));
    }
    return out;
}

Json WorkoutPlanWeek::dictionaryObject() const {
    Json days = Json::object();
    for (std::size_t i = 0; i < kDayKeys.size(); ++i) {
        days[std::string(kDayKeys[i])] = days_[i] ? days_[i]->dictionaryObject() : Json();
    }
    days["extraWorkouts"] = extraWorkouts ? extraWorkouts->dictionaryObject() : Json();
    Json map = Json::object();
    map["days"] = std::move(days);
    map["week_order"] = weekOrder;
    return withShareableItem(std::move(map));
}

}  // namespace korvella
