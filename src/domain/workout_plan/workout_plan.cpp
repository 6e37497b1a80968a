#include "domain/workout_plan/workout_plan.h"

#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "domain/user/user_service_protocol.h"
#include "core/clock.h"
#include "core/helper_functions.h"

namespace korvella {

namespace {
constexpr std::string_view kWorkoutPlanRecord = "WorkoutPlan";
}  // namespace

WorkoutPlan::WorkoutPlan(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService, const Json &m,
                         std::optional<QString> id)
    : ShareableChangeNotifier(m, kWorkoutPlanRecord),
      settings(mapAt(m, "settings")),
      exerciseService_(exerciseService),
      userService_(userService) {
    using namespace record;
    planId = id ? id : tryCastAt<QString>(m, "identifier");
    name = tryCastAt<QString>(m, "name");
    bodyMetrics = mapAt(m, "body_metrics");
    if (const Json *weeks = strictList(m, "schedule", kWorkoutPlanRecord)) {
        for (const Json &week : castMapArray(*weeks)) schedule.push_back(WorkoutPlanWeek::create(exerciseService, userService, week));
    }
    const Json &dynamic = jsonAt(m, "dynamic_workout");
    dynamicWorkout = Workout::create(exerciseService, userService, dynamic.is_object() ? dynamic : Json());
    const Json &temporary = jsonAt(m, "temporary_workout");
    if (!temporary.is_null()) {
        temporaryWorkout = Workout::create(exerciseService, userService, temporary.is_object() ? temporary : Json());
    }
    planType = fromJson(jsonAt(m, "plan_type"), WorkoutPlanType::periodized);
    goal = fromJson(jsonAt(m, "goal"), GoalType::total_bodybuilding);
    experienceLevel = fromJson(jsonAt(m, "experience_level"), ExperienceLevel::beginner);
    equipmentProfileId = tryCastAt<QString>(m, "equipment_profile_id").value_or(QStringLiteral("all_equipment"));
    if (userService_) {
        userListener_ = userService_->userChanges().addListener([this](const std::optional<QString> &) {
            currentUser = userService_->currentUser();
            userID = userService_->currentUserId();
        });
    }
}

WorkoutPlan::~WorkoutPlan() { dispose(); }

void WorkoutPlan::dispose() {
    if (userService_ && userListener_) userService_->userChanges().removeListener(userListener_);
    userListener_ = 0;
}

Json WorkoutPlan::dictionaryObject() const {
    Json map = Json::object();
    map["name"] = record::optionalText(name);
    map["body_metrics"] = bodyMetrics;
    map["settings"] = settings.dictionaryObject();
    Json weeks = Json::array();
    for (const auto &week : schedule) weeks.push_back(week->dictionaryObject());
    map["schedule"] = std::move(weeks);
    map["dynamic_workout"] = dynamicWorkout ? dynamicWorkout->dictionaryObject() : Json();
    map["temporary_workout"] = temporaryWorkout ? temporaryWorkout->dictionaryObject() : Json();
    map["plan_type"] = std::string(toString(planType));
    map["goal"] = std::string(toString(goal));
    map["experience_level"] = std::string(toString(experienceLevel));
    map["equipment_profile_id"] = equipmentProfileId.toStdString();
    return withShareableItem(std::move(map));
}

WorkoutPlanPtr WorkoutPlan::copyObject() const {
    return create(exerciseService_, userService_, dictionaryObject(), planId);
}

QString WorkoutPlan::displayName() const {
    const QString trimmed = name.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? recordTexts().text("my_workout_plan") : trimmed;
}

const WorkoutPlanWeekPtr &WorkoutPlan::currentWeek() const {
    const int index = settings.currentWeekIndex;
    if (index < 0 || index >= int(schedule.size())) {
        throw PlanPositionError("WorkoutPlan: current week " + std::to_string(index) + " is outside the schedule of " +
                                std::to_string(schedule.size()) + " weeks");
    }
    return schedule[std::size_t(index)];
}

WorkoutPtr WorkoutPlan::currentWorkout() const {
    if (planType == WorkoutPlanType::dynamic) return dynamicWorkout;
    if (schedule.empty()) return nullptr;
    const int weekIndex = settings.currentWeekIndex;
    if (weekIndex < 0 || weekIndex >= int(schedule.size())) return nullptr;
    const auto day = schedule[std::size_t(weekIndex)]->returnWorkoutPlanDay(settings.currentWeekDayIndex);
    if (!day || day->workouts().empty()) return nullptr;
    const int last = int(day->workouts().size()) - 1;
    const int index = std::clamp(settings.currentWorkoutIndex, 0, last);
    return day->workouts()[std::size_t(index)];
}

int WorkoutPlan::returnNumberOfWorkoutsInCurrentWeek() const {
    if (planType == WorkoutPlanType::dynamic) return int(settings.workoutDays->size());
    return currentWeek()->totalNumberOfWorkouts();
}

std::optional<int> WorkoutPlan::tryNumberOfWorkoutsInCurrentWeek() const {
    try {
        return returnNumberOfWorkoutsInCurrentWeek();
    } catch (const PlanPositionError &) {
        return std::nullopt;
    }
}

std::vector<WorkoutPtr> *WorkoutPlan::returnWorkoutArray(int weekDayIndex) {
    scratch_.clear();
    const int weekIndex = settings.currentWeekIndex;
    if (schedule.empty() || weekIndex < 0 || weekIndex >= int(schedule.size())) return &scratch_;
    const auto day = schedule[std::size_t(weekIndex)]->returnWorkoutPlanDay(weekDayIndex);
    return day ? &day->mutableWorkouts() : &scratch_;
}

std::vector<WorkoutPtr> WorkoutPlan::returnWorkoutList(int weekDayIndex) const {
    return *const_cast<WorkoutPlan *>(this)->returnWorkoutArray(weekDayIndex);
}

void WorkoutPlan::setWorkoutArray(int weekDayIndex, std::vector<WorkoutPtr> workouts) {
    const auto day = currentWeek()->returnWorkoutPlanDay(weekDayIndex);
    if (!day) throw PlanPositionError("WorkoutPlan: slot " + std::to_string(weekDayIndex) + " holds no day");
    day->setWorkouts(std::move(workouts));
    correctTheIndexes();
    notifyListeners();
}

void WorkoutPlan::setWorkout(const WorkoutPtr &workout, const QString &workoutId) {
    if (planType == WorkoutPlanType::dynamic) {
        dynamicWorkout = workout;
        return;
    }
    for (int index = 0; index < 7; ++index) {
        std::vector<WorkoutPtr> list = returnWorkoutList(index);
        auto it = std::find_if(list.begin(), list.end(), [&](const WorkoutPtr &w) { return w->workoutId == workoutId; });
        if (it == list.end()) continue;
        *it = workout;
        setWorkoutArray(index, std::move(list));
        return;
    }
}

void WorkoutPlan::correctTheIndexes() {
    const auto &week = currentWeek();
    if (returnWorkoutList(settings.currentWeekDayIndex).empty()) {
        const WeekDay first = userService_ ? userService_->firstDayOfWeek() : WeekDay::sunday;
        const int index = week->firstWorkoutDayIndex(first);
        settings.currentWeekDayIndex = index == -1 ? 0 : index;
    }
    const int n = int(returnWorkoutList(settings.currentWeekDayIndex).size());
    if (n == 0) {
        settings.currentWorkoutIndex = 0;
    } else if (settings.currentWorkoutIndex > n - 1) {
        settings.currentWorkoutIndex = n - 1;
    }
}

void WorkoutPlan::goToNextWorkout() {
    if (planType == WorkoutPlanType::dynamic) return;
    currentWeek();  // the position must address a week
    const int size = int(returnWorkoutList(settings.currentWeekDayIndex).size());
    if (settings.currentWorkoutIndex + 1 < size) {
        ++settings.currentWorkoutIndex;
    } else {
        int day = settings.currentWeekDayIndex;
        for (int step = 0; step < 7; ++step) {
            day = (day + 1) % 7;
            if (!returnWorkoutList(day).empty()) break;
        }
        settings.currentWorkoutIndex = 0;
        settings.currentWeekDayIndex = day;
    }
    notifyListeners();
}

void WorkoutPlan::moveWorkout(int from, int workoutIndex, int to) { moveWorkout(from, workoutIndex, to, 0); }

void WorkoutPlan::moveWorkout(int from, int workoutIndex, int to, int weekIndex) {
    if (weekIndex < 0 || weekIndex >= int(schedule.size()))
        throw PlanPositionError("WorkoutPlan: no week " + std::to_string(weekIndex) + " to move a workout in");
    const auto &week = schedule[std::size_t(weekIndex)];
    const auto source = week->returnWorkoutPlanDay(from);
    if (!source) throw PlanPositionError("WorkoutPlan: slot " + std::to_string(from) + " holds no day");
    auto &sourceList = source->mutableWorkouts();
    if (workoutIndex < 0 || workoutIndex >= int(sourceList.size())) {
        throw PlanPositionError("WorkoutPlan: no workout " + std::to_string(workoutIndex) + " in slot " +
                                std::to_string(from));
    }
    if (to < 0 || to > 6) throw PlanPositionError("WorkoutPlan: no slot " + std::to_string(to));
    const WorkoutPtr moved = sourceList[std::size_t(workoutIndex)];
    // The selection is kept by identity: the selected workout may shift
    // within its day when another one leaves it.
    const bool inShownWeek = weekIndex == settings.currentWeekIndex;
    WorkoutPtr selected;
    if (inShownWeek) {
        const auto selectedDay = week->returnWorkoutPlanDay(settings.currentWeekDayIndex);
        if (selectedDay) {
            const auto &list = selectedDay->workouts();
            const int at = settings.currentWorkoutIndex;
            if (at >= 0 && at < int(list.size())) selected = list[std::size_t(at)];
        }
    }
    const bool movingSelected = selected == moved && settings.currentWeekDayIndex == from;
    WorkoutPlanDayPtr destination;
    if (from == to) {
        // The same day: the workout goes to the end of it.
        sourceList.erase(sourceList.begin() + workoutIndex);
        sourceList.push_back(moved);
        destination = source;
        week->setWorkoutPlanDay(from, source);
    } else {
        destination = week->returnWorkoutPlanDay(to);
        if (!destination) destination = createEmptyWorkoutPlanDay();
        std::vector<WorkoutPtr> list = destination->workouts();
        list.push_back(moved);
        destination->setWorkouts(std::move(list));
        sourceList.erase(sourceList.begin() + workoutIndex);
        week->setWorkoutPlanDay(from, source);
        week->setWorkoutPlanDay(to, destination);
    }
    if (!inShownWeek || !selected) return;
    if (movingSelected) settings.currentWeekDayIndex = to;
    const auto day = week->returnWorkoutPlanDay(settings.currentWeekDayIndex);
    if (!day) return;
    const auto &placed = day->workouts();
    auto it = std::find(placed.begin(), placed.end(), selected);
    if (it != placed.end()) settings.currentWorkoutIndex = int(it - placed.begin());
}

WorkoutPlanDayPtr WorkoutPlan::createEmptyWorkoutPlanDay() const {
    auto day = WorkoutPlanDay::create(exerciseService_, userService_);
    if (userService_ && userService_->currentUser()) {
        day->userID = userService_->currentUserId();
        day->setPreviousUserID(userService_->currentUserId());
        day->setPreviousUserFirstName(userService_->currentUserFirstName());
    }
    day->dateCreated = appClock().now();
    day->lastDateUpdated = day->dateCreated;
    day->createdByAppVersion = userService_ ? userService_->appVersion() : std::nullopt;
    return day;
}

int WorkoutPlan::returnAverageWorkoutTime() const {
    long long total = 0;
    long long count = 0;
    for (const auto &week : schedule) {
        for (WeekDay day : week->returnListOfWorkoutDays()) {
            for (const auto &workout : week->returnWorkoutPlanDay(int(enumIndex(day)))->workouts()) {
                total += estimatedWorkoutTime(workout->workoutItems());
                ++count;
            }
        }
    }
    return count == 0 ? 0 : int(total / count);
}

bool WorkoutPlan::operator==(const WorkoutPlan &o) const {
    if (this == &o) return true;
    const bool sameDynamic = dynamicWorkout == o.dynamicWorkout ||
                             (dynamicWorkout && o.dynamicWorkout && *dynamicWorkout == *o.dynamicWorkout);
    return planId == o.planId && name == o.name && bodyMetrics == o.bodyMetrics && settings == o.settings &&
           schedule == o.schedule && sameDynamic && planType == o.planType && goal == o.goal &&
           experienceLevel == o.experienceLevel && equipmentProfileId == o.equipmentProfileId;
}

std::size_t WorkoutPlan::hashCode() const {
    std::size_t h = qHash(planId.value_or(QString())) ^ qHash(name.value_or(QString())) ^ settings.hashCode() ^
                    (dynamicWorkout ? dynamicWorkout->hashCode() : 0) ^ (std::size_t(planType) << 3) ^
                    (std::size_t(goal) << 6) ^ (std::size_t(experienceLevel) << 10) ^ qHash(equipmentProfileId);
    for (const auto &week : schedule) h = h * 31 + std::hash<const void *>{}(week.get());
    return h;
}

}  // namespace korvella
