#pragma once

// The workout store as the app's services and screens see it: the user's
// plans, the current plan and the saved workouts with their load flags, and
// every plan, workout, item, saved-workout and dynamic-plan operation. It is
// a QObject whose `changed` signal reaches its listeners synchronously, in
// connection order, after every change to plans, the current or temporary
// workout, the saved workouts and workout items.

#include "domain/domain_enums.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseItem;
class UserEquipmentProfile;
class Workout;
class WorkoutExercise;
class WorkoutItem;
class WorkoutPlan;
class WorkoutSessionItem;
class WorkoutSuperSet;

class WorkoutPlanServiceProtocol : public QObject {
    Q_OBJECT
public:
    using PlanPtr = std::shared_ptr<WorkoutPlan>;
    using WorkoutPtr = std::shared_ptr<Workout>;
    using ProfilePtr = std::shared_ptr<UserEquipmentProfile>;
    using SessionPtr = std::shared_ptr<WorkoutSessionItem>;
    using CatalogueEntries = std::vector<std::shared_ptr<const ExerciseItem>>;
    using PlanList = std::vector<PlanPtr>;
    using WorkoutList = std::vector<WorkoutPtr>;

    explicit WorkoutPlanServiceProtocol(QObject *parent = nullptr) : QObject(parent) {}
    ~WorkoutPlanServiceProtocol() override = default;

    // Tells every listener that the store changed: for callers that edited a
    // plan or workout in place (the property is empty).
    void notifyListeners() { Q_EMIT changed(QString()); }

    // The current plan; null when there is none. Normally the same object as
    // its entry in workoutPlans().
    virtual std::shared_ptr<WorkoutPlan> workoutPlan() const = 0;
    // Sign-out: empties the plans and the saved workouts, forgets the current
    // plan and clears every load flag, so the next announcements of the user
    // service load the next account's records; completes at once and sends
    // no notification.
    virtual void reset() = 0;
    // Writes the current plan to the local store, then (signed in) to the
    // cloud; completes after the cloud write. Nothing without a current plan.
    virtual QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() = 0;

    // --- State ---
    // The lists are the store's own and shared with every reader; the list
    // objects are replaced where a change must be seen by identity.
    const std::shared_ptr<PlanList> &workoutPlans() const { return workoutPlans_; }
    const std::shared_ptr<WorkoutList> &savedWorkouts() const { return savedWorkouts_; }
    bool workoutPlansLoadedLocally() const { return workoutPlansLoadedLocally_; }
    bool workoutPlansLoadedFromDatabase() const { return workoutPlansLoadedFromDatabase_; }
    bool savedWorkoutsLoadedLocally() const { return savedWorkoutsLoadedLocally_; }
    bool savedWorkoutsLoadedFromDatabase() const { return savedWorkoutsLoadedFromDatabase_; }

    // --- Plans ---
    // Makes the held plan with that id current (none when there is none),
    // stores the id as the user's active plan and notifies only when a plan
    // matched.
    virtual void loadCurrentWorkoutPlan(const QString &planId) = 0;
    // Moves the current plan to a weekday (0 = Sunday), week and workout;
    // saves the plan without waiting and notifies.
    virtual void selectWorkout(int weekDayIndex, int weekIndex, int workoutIndex) = 0;
    // A new plan from the generator, made current (not saved).
    virtual QCoro::Task<void> generateWorkoutPlan(ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal,
                                                  WorkoutPlanType planType, std::vector<WeekDay> workoutDays,
                                                  double minutesPerWorkout,
                                                  std::optional<std::vector<SplitCategory>> injuries,
                                                  std::optional<QString> workoutPlanName) = 0;
    // The plan rebuilt by the generator under its id, name and creation
    // date, made current and saved.
    virtual QCoro::Task<void> regenerateWorkoutPlan(
        ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal, WorkoutPlanType planType, PlanPtr plan,
        double minutesPerWorkout, std::vector<WeekDay> workoutDays,
        std::optional<std::vector<std::vector<SplitCategory>>> trainingSplit) = 0;
    virtual void setTemporaryWorkout(WorkoutPtr workout) = 0;
    virtual void clearTemporaryWorkout() = 0;
    // A blank name changes nothing and notifies nobody.
    virtual void renameWorkoutPlan(PlanPtr plan, const QString &name) = 0;
    virtual void deleteWorkoutPlan(PlanPtr plan) = 0;
    // A copy named after the plan plus the catalogue's "copy" word, under a
    // new id; stored, not made current.
    virtual void duplicateWorkoutPlan(PlanPtr plan) = 0;
    virtual QCoro::Task<void> deleteAllWorkoutPlans() = 0;

    // --- Workouts of the current plan and items of any edited workout ---
    virtual void addAndSelectWorkoutToWorkoutDay(WeekDay weekDay, WorkoutPtr workout) = 0;
    virtual QCoro::Task<void> generateAndAddAutomaticWorkoutToPlan(ProfilePtr profile, ExperienceLevel experienceLevel,
                                                                   GoalType goal,
                                                                   std::vector<SplitCategory> splitCategories,
                                                                   WeekDay weekDay, double minutes) = 0;
    virtual void generateAndAddEmptyWorkoutToPlan(WeekDay weekDay) = 0;
    // Both notify after the next frame has been drawn.
    virtual void deleteWorkout(int weekDayIndex, int workoutIndex) = 0;
    virtual void duplicateWorkout(int weekDayIndex, WorkoutPtr workout, int workoutIndex) = 0;
    virtual void updateCurrentWorkout(UnitSystem unitSystem, WorkoutPtr editedWorkout) = 0;
    virtual QCoro::Task<void> regenerateWorkout(ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal,
                                                WorkoutPtr workout, double minutes,
                                                std::optional<std::vector<SplitCategory>> workoutTrainingSplit) = 0;
    // The new exercise, or null when there was no list to change.
    virtual QCoro::Task<std::shared_ptr<WorkoutExercise>> swap(ProfilePtr profile, bool isPastWorkout,
                                                               std::shared_ptr<WorkoutSuperSet> superSet,
                                                               std::shared_ptr<WorkoutExercise> exercise,
                                                               std::shared_ptr<const ExerciseItem> target,
                                                               WorkoutPtr workout, SessionPtr session) = 0;
    virtual QCoro::Task<void> addWorkoutItemsToCurrentWorkout(bool isPastWorkout, WorkoutPtr workout,
                                                              CatalogueEntries entries, SessionPtr session) = 0;
    virtual void addWorkoutItemsToCurrentSuperSet(bool isPastWorkout, CatalogueEntries entries, SessionPtr session,
                                                  std::shared_ptr<WorkoutSuperSet> superSet) = 0;
    virtual QCoro::Task<void> addSuperSetCircuitToCurrentWorkout(bool isPastWorkout, WorkoutPtr workout,
                                                                 CatalogueEntries entries, SessionPtr session) = 0;
    virtual void setAndSaveWorkoutItems(std::vector<std::shared_ptr<WorkoutItem>> items, WorkoutPtr workout,
                                        SessionPtr session) = 0;
    virtual void setAndSaveSuperSetWorkoutItems(std::vector<std::shared_ptr<WorkoutExercise>> members,
                                                SessionPtr session, std::shared_ptr<WorkoutSuperSet> superSet) = 0;
    virtual void deleteWorkoutItem(bool deleteSourceLog, WorkoutPtr workout, std::shared_ptr<WorkoutItem> item,
                                   SessionPtr session) = 0;
    virtual void deleteSuperSetWorkoutItem(WorkoutPtr workout, std::shared_ptr<WorkoutExercise> member,
                                           SessionPtr session, std::shared_ptr<WorkoutSuperSet> superSet) = 0;
    // A past session's workout rewrites that session's exercise logs; any
    // other workout saves the current plan. Notifies nobody.
    virtual void saveWorkoutAppropriately(WorkoutPtr workout, SessionPtr session) = 0;

    // --- Saved workouts ---
    virtual QCoro::Task<void> saveWorkoutToSavedWorkouts(WorkoutPtr workout) = 0;
    // Notifies after the next frame has been drawn.
    virtual void deleteWorkoutFromSavedWorkouts(WorkoutPtr workout) = 0;
    virtual void duplicateWorkoutFromSavedWorkouts(WorkoutPtr workout) = 0;

    // --- Dynamic plans ---
    virtual QCoro::Task<void> updateDynamicWorkout(PlanPtr plan) = 0;
    virtual QCoro::Task<void> updateOverallDynamicGoal(GoalType goal, PlanPtr plan) = 0;
    virtual QCoro::Task<void> updateOverallDynamicDifficulty(ExperienceLevel experienceLevel, PlanPtr plan) = 0;
    virtual QCoro::Task<void> updateDynamicWorkoutEquipmentProfile(ProfilePtr profile, PlanPtr plan) = 0;
    virtual QCoro::Task<void> updateOverallDynamicWorkoutTargetMuscles(bool regenerate,
                                                                       std::vector<SplitCategory> targetMuscles,
                                                                       PlanPtr plan) = 0;
    virtual QCoro::Task<void> updateDynamicWorkoutTime(PlanPtr plan, double minutes) = 0;

Q_SIGNALS:
    void changed(const QString &property);

protected:
    std::shared_ptr<PlanList> workoutPlans_ = std::make_shared<PlanList>();
    std::shared_ptr<WorkoutList> savedWorkouts_ = std::make_shared<WorkoutList>();
    bool workoutPlansLoadedLocally_ = false;
    bool workoutPlansLoadedFromDatabase_ = false;
    bool savedWorkoutsLoadedLocally_ = false;
    bool savedWorkoutsLoadedFromDatabase_ = false;
};

}  // namespace korvella
