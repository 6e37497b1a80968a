#pragma once

// The user's training plan: a schedule of weeks, the settings with the
// current position, the goal and level it was made for, and the dynamic and
// temporary workouts. Answers which workout is current and moves the
// position forward.

#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan_settings.h"
#include "domain/workout_plan/workout_plan_week.h"

#include <stdexcept>

namespace korvella {

class WorkoutPlan;
using WorkoutPlanPtr = std::shared_ptr<WorkoutPlan>;

// A position operation addressed a week or slot the schedule does not have.
class PlanPositionError : public std::out_of_range {
public:
    using std::out_of_range::out_of_range;
};

class WorkoutPlan : public ShareableChangeNotifier {
public:
    // Throws RecordReadError when "schedule" is present but not a list, and
    // passes on the errors of the settings, weeks, days and workouts.
    WorkoutPlan(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                const Json &dictionary = Json(), std::optional<QString> planId = std::nullopt);
    static WorkoutPlanPtr create(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                                 const Json &dictionary = Json(), std::optional<QString> planId = std::nullopt) {
        return std::make_shared<WorkoutPlan>(exerciseService, userService, dictionary, std::move(planId));
    }
    ~WorkoutPlan() override;
    WorkoutPlan(const WorkoutPlan &) = delete;
    WorkoutPlan &operator=(const WorkoutPlan &) = delete;

    std::optional<QString> planId;
    std::optional<QString> name;
    // The body metrics the plan was made for, kept as stored.
    Json bodyMetrics = Json::object();
    WorkoutPlanSettings settings;
    std::vector<WorkoutPlanWeekPtr> schedule;
    WorkoutPtr dynamicWorkout;
    WorkoutPlanType planType = WorkoutPlanType::periodized;
    GoalType goal = GoalType::total_bodybuilding;
    ExperienceLevel experienceLevel = ExperienceLevel::beginner;
    QString equipmentProfileId = QStringLiteral("all_equipment");
    WorkoutPtr temporaryWorkout;
    std::shared_ptr<KorvellaUser> currentUser;
    bool highlightAsNew = false;

    void dispose();
    Json dictionaryObject() const;
    WorkoutPlanPtr copyObject() const;
    QString displayName() const;
    WorkoutPtr currentWorkout() const;

    // Throws PlanPositionError when the current week is outside the schedule.
    int returnNumberOfWorkoutsInCurrentWeek() const;
    // The same, none instead of an error.
    std::optional<int> tryNumberOfWorkoutsInCurrentWeek() const;
    // The day's own list of the current week's slot; a new empty list for
    // an empty schedule, an empty slot or an index outside 0-6.
    std::vector<WorkoutPtr> *returnWorkoutArray(int weekDayIndex);
    std::vector<WorkoutPtr> returnWorkoutList(int weekDayIndex) const;
    void setWorkoutArray(int weekDayIndex, std::vector<WorkoutPtr> workouts);
    void setWorkout(const WorkoutPtr &workout, const QString &workoutId);
    void correctTheIndexes();
    void goToNextWorkout();
    // Moves a workout of week 0 (see below).
    void moveWorkout(int fromWeekDayIndex, int workoutIndex, int toWeekDayIndex);
    // Moves workout `workoutIndex` of slot `from` of week `weekIndex` to the
    // end of slot `to` (the same slot: to its end). The selected workout stays
    // selected. Throws PlanPositionError for a missing week, day or workout.
    void moveWorkout(int fromWeekDayIndex, int workoutIndex, int toWeekDayIndex, int weekIndex);
    WorkoutPlanDayPtr createEmptyWorkoutPlanDay() const;
    int returnAverageWorkoutTime() const;

    bool operator==(const WorkoutPlan &other) const;
    std::size_t hashCode() const;

    ExerciseServiceProtocol *exerciseService() const { return exerciseService_; }
    UserServiceProtocol *userService() const { return userService_; }

private:
    const WorkoutPlanWeekPtr &currentWeek() const;  // throws PlanPositionError

    ExerciseServiceProtocol *exerciseService_;
    UserServiceProtocol *userService_;
    ChangeNotifier::ListenerId userListener_ = 0;
    std::vector<WorkoutPtr> scratch_;  // the new empty list handed out for an empty slot
};

}  // namespace korvella
