#pragma once

#include "domain/domain_enums.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan_settings.h"

#include <qcoro/qcorotask.h>

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class ExerciseItem;
class UserEquipmentProfile;
class Workout;
class WorkoutExercise;
class WorkoutPlan;
class WorkoutSessionItem;
class WorkoutSuperSet;

// The items of a workout moved on by the plan's progression rules: copies
// with new planned values, and per item the changes that were made.
struct ProgressedWorkoutItems {
    std::vector<WorkoutItemPtr> items;
    ProgressionChanges progressionChanges;  // one list per item, in item order
};

// What the app's services and screens ask of the workout generator. The
// generator itself comes later; until then callers get it through this
// interface, and tests hand in fakes with scripted results.
class WorkoutPlanGeneratorServiceProtocol {
public:
    using ProfilePtr = std::shared_ptr<UserEquipmentProfile>;
    using CatalogueEntries = std::vector<std::shared_ptr<const ExerciseItem>>;

    virtual ~WorkoutPlanGeneratorServiceProtocol() = default;

    // A new workout (new id, the current user's, stamped with the app version)
    // named after the session's workout and holding, in workout order, the
    // items of the session's exercise logs, each with its log's id as
    // "source_log_id"; marked as rebuilt from a session. A session without
    // logs gives an empty workout. Stores nothing and never fails.
    virtual std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &session) = 0;

    // A new plan under `planId`: a schedule or a dynamic workout, settings
    // and a name. Without a profile the default equipment profile is used.
    virtual QCoro::Task<std::shared_ptr<WorkoutPlan>> createWorkoutPlan(
        ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal, QString planId,
        std::optional<std::vector<SplitCategory>> injuries, double minutesPerWorkout, WorkoutPlanType planType,
        std::vector<WeekDay> workoutDays) = 0;
    // A new plan for the existing plan's injuries; its id, name and creation
    // date are the caller's to set.
    virtual QCoro::Task<std::shared_ptr<WorkoutPlan>> recreateWorkoutPlan(
        ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal, WorkoutPlanType planType,
        std::shared_ptr<WorkoutPlan> existingPlan, double minutes,
        std::optional<std::vector<std::vector<SplitCategory>>> trainingSplit, std::vector<WeekDay> workoutDays) = 0;
    // The next workout of a dynamic plan, or null.
    virtual QCoro::Task<std::shared_ptr<Workout>> createDynamicWorkout(ProfilePtr profile,
                                                                       ExperienceLevel experienceLevel, GoalType goal,
                                                                       std::vector<WeekDay> workoutDays,
                                                                       WorkoutPlanSettings settings) = 0;
    // A named workout with generated items, leaving out `excluding` muscles.
    virtual QCoro::Task<std::shared_ptr<Workout>> createAutomaticWorkout(ProfilePtr profile,
                                                                         ExperienceLevel experienceLevel, GoalType goal,
                                                                         std::vector<SplitCategory> splitCategories,
                                                                         double minutes,
                                                                         std::vector<SplitCategory> excluding) = 0;
    // One exercise of the entry with sets chosen for the goal.
    virtual QCoro::Task<std::shared_ptr<WorkoutExercise>> createAutomaticSingleWorkoutExercise(
        std::shared_ptr<const ExerciseItem> entry, GoalType goal, int workoutOrder) = 0;
    // A superset of the entries with sets for the goal.
    virtual QCoro::Task<std::shared_ptr<WorkoutSuperSet>> createAutomaticSingleSuperSet(CatalogueEntries entries,
                                                                                       GoalType goal,
                                                                                       bool isPastWorkout) = 0;
    // Appends one member per entry to the superset, matching its warm-up and
    // working set counts, and notifies the superset before it returns.
    virtual void appendExercisesToSuperSet(CatalogueEntries entries, GoalType goal, bool isPastWorkout,
                                           std::shared_ptr<WorkoutSuperSet> superSet) = 0;
    // A new exercise for the target, or for a catalogue entry of the same
    // primary muscle not among `avoid`; without a candidate and a target,
    // the given exercise itself.
    virtual QCoro::Task<std::shared_ptr<WorkoutExercise>> replaceWorkoutExercise(
        ProfilePtr profile, GoalType goal, bool inSuperSet, bool keepSets,
        std::optional<std::vector<std::shared_ptr<WorkoutExercise>>> avoid, std::shared_ptr<WorkoutExercise> exercise,
        std::shared_ptr<const ExerciseItem> targetExerciseItem) = 0;
    // The workout's items progressed by the plan's rules for the equipment
    // profile; none when the plan gives no progression.
    virtual QCoro::Task<std::optional<ProgressedWorkoutItems>> generateProgressedWorkoutItems(
        std::shared_ptr<WorkoutPlan> plan, std::optional<QString> equipmentProfileId,
        std::vector<WorkoutItemPtr> workoutItems) = 0;
    // A new workout without items, named with the catalogue's
    // "custom_workout" text, reminder on at 07:00 today, a new id and no
    // equipment profile id.
    virtual std::shared_ptr<Workout> createEmptyWorkout() = 0;

    // What the coach's workout tools build from: a workout of the coach's
    // workout map ("name", "explanation", "exercises", optional
    // "target_duration_minutes" as a whole number) at the reminder time,
    // filtered for the profile when one is given. A value of the wrong kind
    // throws RecordReadError naming its key; no entry left throws the
    // generator's no-compatible-exercises error.
    virtual std::shared_ptr<Workout> createWorkoutFromAssistantData(const Json &workoutData,
                                                                    QDateTime workoutReminderTime,
                                                                    ProfilePtr equipmentProfile = nullptr) = 0;
    // A superset of one entry of such a map, at the workout order.
    virtual std::shared_ptr<WorkoutSuperSet> createWorkoutSuperSetFromAssistantData(const Json &supersetEntry,
                                                                                    int workoutOrder) = 0;
    // An exercise of one entry of such a map, at the workout order.
    virtual std::shared_ptr<WorkoutExercise> createWorkoutExerciseFromAssistantData(const Json &exerciseEntry,
                                                                                    int workoutOrder) = 0;
};

}  // namespace korvella
