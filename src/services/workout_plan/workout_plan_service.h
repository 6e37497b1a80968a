#pragma once

// The one in-memory owner of the user's workout plans, the current plan and
// the saved workouts: loaded from the local store and the cloud, merged by id
// (the latest "last_date_updated" wins), kept in step with the user's active
// plan id and saved local-first. Plan operations are here
// (workout_plan_service.cpp); workout and item edits in
// workout_plan_edits.cpp; saved workouts, dynamic plans and the exercise-video
// pre-cache in workout_plan_saved_dynamic.cpp.

#include "core/async.h"
#include "core/clock.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class DataMigrationService;
class DataServiceProtocol;
class ExerciseLogService;
class ExerciseServiceProtocol;
class ExerciseVideoQueue;
class IdGenerator;
class UserEquipmentProfileServiceProtocol;
class UserServiceProtocol;
class WorkoutPlanGeneratorServiceProtocol;

struct WorkoutPlanServiceOptions {
    Clock *clock = nullptr;            // appClock() when null
    IdGenerator *ids = nullptr;        // appIdGenerator() when null
    FrameScheduler *frames = nullptr;  // a QtFrameScheduler of its own when null
    // Finds the video cache at the moment it is needed; null (or a null
    // answer) while there is none.
    std::function<ExerciseVideoQueue *()> videoCache;
};

class WorkoutPlanService : public WorkoutPlanServiceProtocol {
    Q_OBJECT
public:
    using Options = WorkoutPlanServiceOptions;

    // Starts following the user service's announcements at once.
    WorkoutPlanService(DataServiceProtocol &dataService, ExerciseLogService &exerciseLogService,
                       ExerciseServiceProtocol &exerciseService,
                       UserEquipmentProfileServiceProtocol &userEquipmentProfileService,
                       UserServiceProtocol &userService, WorkoutPlanGeneratorServiceProtocol &workoutPlanGeneratorService,
                       Options options = {}, QObject *parent = nullptr);
    ~WorkoutPlanService() override;

    // Stops following the user service and ends the notifications.
    void dispose();

    // --- Plans (5.101) ---
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return workoutPlan_; }
    void reset() override;
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override;
    // Merge `incoming` after the held records: of the copies of one id the
    // one with the latest "last_date_updated" stays (the held one on equal
    // dates), once; records without an id are all kept.
    void setWorkoutPlans(PlanList incoming);
    void setSavedWorkouts(WorkoutList incoming);
    void loadCurrentWorkoutPlan(const QString &planId) override;
    void selectWorkout(int weekDayIndex, int weekIndex, int workoutIndex) override;
    QCoro::Task<void> generateWorkoutPlan(ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal,
                                          WorkoutPlanType planType, std::vector<WeekDay> workoutDays,
                                          double minutesPerWorkout, std::optional<std::vector<SplitCategory>> injuries,
                                          std::optional<QString> workoutPlanName) override;
    QCoro::Task<void> regenerateWorkoutPlan(
        ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal, WorkoutPlanType planType, PlanPtr plan,
        double minutesPerWorkout, std::vector<WeekDay> workoutDays,
        std::optional<std::vector<std::vector<SplitCategory>>> trainingSplit) override;
    void setTemporaryWorkout(WorkoutPtr workout) override;
    void clearTemporaryWorkout() override;
    void renameWorkoutPlan(PlanPtr plan, const QString &name) override;
    void deleteWorkoutPlan(PlanPtr plan) override;
    void duplicateWorkoutPlan(PlanPtr plan) override;
    QCoro::Task<void> deleteAllWorkoutPlans() override;

    // --- Workout and item edits (5.102) ---
    void addAndSelectWorkoutToWorkoutDay(WeekDay weekDay, WorkoutPtr workout) override;
    QCoro::Task<void> generateAndAddAutomaticWorkoutToPlan(ProfilePtr profile, ExperienceLevel experienceLevel,
                                                           GoalType goal, std::vector<SplitCategory> splitCategories,
                                                           WeekDay weekDay, double minutes) override;
    void generateAndAddEmptyWorkoutToPlan(WeekDay weekDay) override;
    void deleteWorkout(int weekDayIndex, int workoutIndex) override;
    void duplicateWorkout(int weekDayIndex, WorkoutPtr workout, int workoutIndex) override;
    void updateCurrentWorkout(UnitSystem unitSystem, WorkoutPtr editedWorkout) override;
    QCoro::Task<void> regenerateWorkout(ProfilePtr profile, ExperienceLevel experienceLevel, GoalType goal,
                                        WorkoutPtr workout, double minutes,
                                        std::optional<std::vector<SplitCategory>> workoutTrainingSplit) override;
    QCoro::Task<std::shared_ptr<WorkoutExercise>> swap(ProfilePtr profile, bool isPastWorkout,
                                                       std::shared_ptr<WorkoutSuperSet> superSet,
                                                       std::shared_ptr<WorkoutExercise> exercise,
                                                       std::shared_ptr<const ExerciseItem> target, WorkoutPtr workout,
                                                       SessionPtr session) override;
    QCoro::Task<void> addWorkoutItemsToCurrentWorkout(bool isPastWorkout, WorkoutPtr workout, CatalogueEntries entries,
                                                      SessionPtr session) override;
    void addWorkoutItemsToCurrentSuperSet(bool isPastWorkout, CatalogueEntries entries, SessionPtr session,
                                          std::shared_ptr<WorkoutSuperSet> superSet) override;
    QCoro::Task<void> addSuperSetCircuitToCurrentWorkout(bool isPastWorkout, WorkoutPtr workout,
                                                         CatalogueEntries entries, SessionPtr session) override;
    void setAndSaveWorkoutItems(std::vector<std::shared_ptr<WorkoutItem>> items, WorkoutPtr workout,
                                SessionPtr session) override;
    void setAndSaveSuperSetWorkoutItems(std::vector<std::shared_ptr<WorkoutExercise>> members, SessionPtr session,
                                        std::shared_ptr<WorkoutSuperSet> superSet) override;
    void deleteWorkoutItem(bool deleteSourceLog, WorkoutPtr workout, std::shared_ptr<WorkoutItem> item,
                           SessionPtr session) override;
    void deleteSuperSetWorkoutItem(WorkoutPtr workout, std::shared_ptr<WorkoutExercise> member, SessionPtr session,
                                   std::shared_ptr<WorkoutSuperSet> superSet) override;
    void saveWorkoutAppropriately(WorkoutPtr workout, SessionPtr session) override;

    // --- Saved workouts, dynamic plans (5.103) ---
    QCoro::Task<void> saveWorkoutToSavedWorkouts(WorkoutPtr workout) override;
    void deleteWorkoutFromSavedWorkouts(WorkoutPtr workout) override;
    void duplicateWorkoutFromSavedWorkouts(WorkoutPtr workout) override;
    QCoro::Task<void> updateDynamicWorkout(PlanPtr plan) override;
    QCoro::Task<void> updateOverallDynamicGoal(GoalType goal, PlanPtr plan) override;
    QCoro::Task<void> updateOverallDynamicDifficulty(ExperienceLevel experienceLevel, PlanPtr plan) override;
    QCoro::Task<void> updateDynamicWorkoutEquipmentProfile(ProfilePtr profile, PlanPtr plan) override;
    QCoro::Task<void> updateOverallDynamicWorkoutTargetMuscles(bool regenerate,
                                                               std::vector<SplitCategory> targetMuscles,
                                                               PlanPtr plan) override;
    QCoro::Task<void> updateDynamicWorkoutTime(PlanPtr plan, double minutes) override;

    // The exercise ids of the workout in item order, superset members
    // included, without consulting the catalogue.
    static QStringList extractExerciseIds(const Workout &workout);
    // The store's console lines: at debug level, as they may name plans and ids.
    static void debugLine(const QString &text);

private:
    void notify();
    // Notifies once the next frame has been drawn.
    void notifyAfterNextFrame();
    void userServiceListener();
    GuardedTask loadLocalWorkoutPlans();
    GuardedTask loadWorkoutPlansFromDatabase();
    GuardedTask loadLocalSavedWorkouts();
    GuardedTask loadSavedWorkoutsFromDatabase();
    // Starts the plan save, reporting an escaping error.
    void startPlanSave();
    void saveAppropriately(Workout &workout, WorkoutSessionItem *session);
    GoalType bodyMetricsGoal() const;
    // The dynamic updates' common end: notify the workout and the plan, make
    // the plan current, notify, start the save.
    void finishDynamicChange(WorkoutPlan &plan, const PlanPtr &planPtr);
    // Regenerates the dynamic workout, then that common end.
    QCoro::Task<void> regenerateAndFinishDynamicChange(PlanPtr plan);

    // The video pre-cache; never fails its caller.
    void cacheWorkoutPlanVideosIfNeeded(const WorkoutPlan &plan);
    void cacheCurrentWorkoutVideos(const Workout &workout, ExerciseVideoQueue &cache);
    void cacheWorkoutVideos(const Workout &workout);
    // Queues the keys (none: nothing) and writes `queuedLine`; an error is
    // written, never passed on.
    void queueVideoKeys(const QStringList &keys, const QString &queuedLine);
    // The cache, or none with the not-registered line written.
    ExerciseVideoQueue *videoCache();

    Clock &clock() const;
    IdGenerator &ids() const;
    FrameScheduler &frames() const;

    DataServiceProtocol &dataService_;
    ExerciseLogService &exerciseLogService_;
    ExerciseServiceProtocol &exerciseService_;
    UserEquipmentProfileServiceProtocol &userEquipmentProfileService_;
    UserServiceProtocol &userService_;
    WorkoutPlanGeneratorServiceProtocol &workoutPlanGeneratorService_;
    Options options_;
    std::unique_ptr<FrameScheduler> ownFrames_;
    std::unique_ptr<DataMigrationService> dataMigrationService_;
    std::shared_ptr<WorkoutPlan> workoutPlan_;
    QMetaObject::Connection userListener_;
    bool disposed_ = false;
    bool isLoadingLocalWorkoutPlans_ = false;
    bool isLoadingWorkoutPlansFromDatabase_ = false;
    bool isLoadingLocalSavedWorkouts_ = false;
    bool isLoadingSavedWorkoutsFromDatabase_ = false;
    // Raised by reset(): a load started before it merges nothing.
    quint64 planGeneration_ = 0;
    quint64 savedGeneration_ = 0;
};

}  // namespace korvella
