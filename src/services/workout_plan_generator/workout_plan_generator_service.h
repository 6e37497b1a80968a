#pragma once

// The workout generator: turns a user's training profile into plans,
// workouts, supersets and starting sets. It keeps the constant tables every
// generation step reads (training splits, muscle groups per split category,
// repetition, set and rest lists per goal, time lists, ratio pairs, starting
// loads), stamps what it creates with the cached user, the clock and the app
// version, and builds the first sets of new exercises. It stores nothing:
// whatever it returns is owned and saved by the caller.
//
// It is a change notifier that never notifies. Every random pick goes through
// the injected RandomSource as one uniform index over a table the service
// never reorders.

#include "domain/domain_enums.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan_settings.h"
#include "core/change_notifier.h"
#include "services/workout_plan/set_details.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <qcoro/qcorotask.h>

#include <QDateTime>
#include <QMetaObject>
#include <QString>

#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace korvella {

class Clock;
class ExerciseItem;
class ExerciseLogServiceProtocol;
class ExerciseServiceProtocol;
class ExerciseStandardSet;
class IdGenerator;
class KorvellaUser;
class MeasurementUnit;
class RandomSource;
class ShareableItem;
class UserEquipmentProfile;
class UserEquipmentProfileServiceProtocol;
class UserServiceProtocol;
class Workout;
class WorkoutExercise;
class WorkoutItem;
class WorkoutPlan;
class WorkoutPlanDay;
class WorkoutPlanWeek;
class WorkoutSessionItem;
class WorkoutSuperSet;

struct WorkoutPlanGeneratorServiceOptions {
    Clock *clock = nullptr;          // appClock() when null
    IdGenerator *ids = nullptr;      // appIdGenerator() when null
    RandomSource *random = nullptr;  // a fresh entropy-seeded generator per pick when null
    // The running app's version, stamped on what the generator creates; none
    // when it is not known.
    std::optional<QString> appVersion;
};

class WorkoutPlanGeneratorService : public ChangeNotifier, public WorkoutPlanGeneratorServiceProtocol {
public:
    using Options = WorkoutPlanGeneratorServiceOptions;
    // The split categories of one workout, the workouts of one training day,
    // and the training days of a week.
    using WorkoutSplit = std::vector<SplitCategory>;
    using TrainingDay = std::vector<WorkoutSplit>;
    using TrainingSplit = std::vector<TrainingDay>;
    using Values = std::vector<double>;
    using RatioPair = std::vector<int>;  // two entries
    using EntryPtr = std::shared_ptr<const ExerciseItem>;
    using CatalogueEntries = std::vector<EntryPtr>;
    using ExerciseList = std::vector<std::shared_ptr<ExerciseItem>>;  // the catalogue's own list type
    using ExercisePtr = std::shared_ptr<WorkoutExercise>;
    using SuperSetPtr = std::shared_ptr<WorkoutSuperSet>;
    using Items = std::vector<std::shared_ptr<WorkoutItem>>;
    // The lists a goal's sets are chosen from, each in ascending order.
    struct RepsSetsRest {
        Values reps;
        Values sets;
        Values rest;  // seconds
    };

    // Builds the tables and starts following the user service's changes.
    // The services must outlive the generator (or its dispose()).
    WorkoutPlanGeneratorService(ExerciseLogServiceProtocol &exerciseLogService, ExerciseServiceProtocol &exerciseService,
                                UserEquipmentProfileServiceProtocol &userEquipmentProfileService,
                                UserServiceProtocol &userService, Options options = {});
    ~WorkoutPlanGeneratorService() override;
    WorkoutPlanGeneratorService(const WorkoutPlanGeneratorService &) = delete;
    WorkoutPlanGeneratorService &operator=(const WorkoutPlanGeneratorService &) = delete;

    // Stops following the user service; later calls do nothing.
    void dispose();

    // The user service's current user as of its last change notification;
    // null until the first one.
    const std::shared_ptr<KorvellaUser> &cachedUser() const { return cachedUser_; }

    // --- Automatic workouts ---
    // A workout for the split categories: stamped, a new id, reminding at
    // 07:00 of the clock's day, the ratio pairs of the level and goal, named
    // after the categories, with the profile's id, holding the items of
    // createNewWorkoutItems. Throws std::invalid_argument without a profile.
    // The body runs straight through.
    QCoro::Task<std::shared_ptr<Workout>> createAutomaticWorkout(std::shared_ptr<UserEquipmentProfile> profile,
                                                                 ExperienceLevel experienceLevel, GoalType goal,
                                                                 std::vector<SplitCategory> splitCategories,
                                                                 double minutes,
                                                                 std::vector<SplitCategory> excluding = {}) override;
    // The categories' muscle groups (repeats kept) get exercises among the
    // catalogue entries the profile allows; with fewer than 3 of those, the
    // entries training the groups as secondary muscles count too. Repeated
    // items are dropped, a superset may be made, and the list is fitted into
    // the minutes.
    QCoro::Task<Items> createNewWorkoutItems(std::shared_ptr<UserEquipmentProfile> profile,
                                             std::vector<SplitCategory> excludedCategories,
                                             ExperienceLevel experienceLevel, GoalType goal,
                                             std::vector<SplitCategory> splitCategories, double minutes);
    // For each category in order, the entries training its muscle groups
    // first (or, with the flag, also as secondary muscles), leaving out the
    // excluded categories (and core for upper_without_core); an entry may
    // occur more than once.
    ExerciseList availableExercisesFromSplitCategory(const std::vector<SplitCategory> &splitCategories,
                                                     const std::vector<SplitCategory> &excludedCategories,
                                                     bool includeSecondaryMuscless = false) const;
    // Exercises for each muscle group in turn (repeats visited again),
    // numbered in the order they are made. Budgets below 5 minutes count as
    // 45, budgets beyond a day as a day. Cardio goes first and takes an equal share of its own: the cardio
    // candidates share it in even minutes (one per 30 minutes begun), or
    // without any a circuit of bodyweight exercises is grown, shrunk and
    // stretched to it (one such exercise alone does it as a cardio exercise;
    // none adds nothing). Every other group gets random candidates naming
    // it (underscores or spaces) until its share is reached, then is
    // trimmed towards it down to the goal's floors. The caller's muscle
    // list is not touched.
    QCoro::Task<Items> createNewWorkoutExercises(std::shared_ptr<UserEquipmentProfile> profile,
                                                 ExerciseList candidates, GoalType goal,
                                                 std::vector<SplitCategory> muscleGroups, double minutes);

    // --- Tables (read-only; never reordered) ---
    // One day per template day, each holding one workout: that day's
    // categories. Only the number of workout days counts; 0 or more than 7
    // give no days.
    const TrainingSplit &getTrainingSplit(ExperienceLevel experienceLevel,
                                          const std::vector<WeekDay> &workoutDays) const;
    // The muscle groups of a split category; full_body keeps its repeats,
    // a single muscle group gives itself.
    const std::vector<SplitCategory> &returnMuscleSplit(SplitCategory splitCategory) const;
    // The goal's lists, or the bodyweight-only row whatever the goal.
    const RepsSetsRest &getRepsSetsRestRanges(GoalType goal, bool isBodyweightOnly = false) const;
    // Working times of cardio exercises: 300 ... 1800 s.
    const Values &cardioDurations() const { return cardioDurations_; }
    // Working times of timed strength sets: 20, 30, 45, 60 s.
    const Values &timedSetDurations() const { return timedSetDurations_; }
    // The ratio pairs copied onto every generated workout.
    const RatioPair &compoundToIsolationRatio(ExperienceLevel experienceLevel) const;
    const RatioPair &cardioToWeightTrainingRatio(GoalType goal) const;
    // Starting loads: the beginning weights of a main equipment (dumbbell,
    // barbell, kettlebell, else the default row) and the start distances,
    // in the unit system's tracked unit.
    const Values &beginningWeights(Equipment equipment, UnitSystem unitSystem) const;
    const Values &startDistances(UnitSystem unitSystem) const;

    // --- Record stamps and names ---
    // Owner fields from the cached user (none without one), both dates from
    // the clock and the app version. A superset gets no app version; a plan
    // gets no owner fields (its owner is stamped when it is saved).
    ShareableItem &setShareableItemVariables(ShareableItem &record) const;
    WorkoutItem &setShareableItemVariables(WorkoutItem &item) const;
    WorkoutPlan &setShareableItemVariables(WorkoutPlan &plan) const;
    // "My Workout Plan" in the current language.
    static QString createWorkoutPlanName();
    // The categories' labels, first letters upper-cased, joined with the
    // list separator and a blank, the last two with " & "; "_" read as " ".
    static QString getWorkoutNameString(const std::vector<SplitCategory> &splitCategories);

    // --- Starting estimates ---
    // The first sets of a new exercise. Without set details: `numberOfSets`
    // (cut to a whole number; below 1 gives none) standard sets of the
    // given repetitions, working time and rest, each with its own starting
    // measurement of the entry's counter type. With set details: the warm-up
    // descriptions first, then the others in order, a drop set under the
    // latest main set (dropped before any); every value from its description.
    std::vector<std::shared_ptr<ExerciseStandardSet>> generateExerciseEstimates(
        const ExerciseItem &exerciseItem, const std::optional<std::vector<SetDetails>> &setDetails,
        const MeasurementUnit &trackedUnit, double exerciseTime, double reps, double restTime, double numberOfSets);
    // A random element of the beginning-weight row.
    double getBeginningWeight(Equipment equipment, UnitSystem unitSystem);

    // --- Plans ---
    // A new plan under `planId` for the profile (the default profile when
    // none): named, with new settings for the type and either a one-week
    // schedule (periodized, fixed; its current weekday the first training day
    // from the user's first day of the week, else 0) or a dynamic workout
    // with a new id (dynamic; the settings keep the days, the minutes and the
    // target muscles without the injured ones). Stamped with dates and the
    // app version, no owner fields. Generation errors propagate.
    QCoro::Task<std::shared_ptr<WorkoutPlan>> createWorkoutPlan(std::shared_ptr<UserEquipmentProfile> profile,
                                                                ExperienceLevel experienceLevel, GoalType goal,
                                                                QString planId,
                                                                std::optional<std::vector<SplitCategory>> injuries,
                                                                double minutesPerWorkout, WorkoutPlanType planType,
                                                                std::vector<WeekDay> workoutDays) override;
    // Position 0; deload and exercise refresh intervals 6 for a periodized
    // plan, -1 otherwise; every other setting at its default.
    static WorkoutPlanSettings createWorkoutPlanSettings(WorkoutPlanType planType);
    // One week (order 0) of the given split, or of the split table's.
    QCoro::Task<std::vector<std::shared_ptr<WorkoutPlanWeek>>> createWorkoutPlanSchedule(
        std::shared_ptr<UserEquipmentProfile> profile, std::vector<SplitCategory> excludedCategories,
        ExperienceLevel experienceLevel, GoalType goal, std::optional<TrainingSplit> split, double minutes,
        std::vector<WeekDay> workoutDays);
    // Split day i goes to the slot of the i-th given weekday, as far as both
    // lists go; a weekday given twice keeps the later day.
    QCoro::Task<std::shared_ptr<WorkoutPlanWeek>> createWorkoutPlanWeek(
        std::shared_ptr<UserEquipmentProfile> profile, std::vector<SplitCategory> excludedCategories,
        ExperienceLevel experienceLevel, GoalType goal, TrainingSplit split, double minutes,
        std::vector<WeekDay> workoutDays);
    // One generated workout per workout of the split day, one after another.
    QCoro::Task<std::shared_ptr<WorkoutPlanDay>> createWorkoutPlanDay(
        std::shared_ptr<UserEquipmentProfile> profile, std::vector<SplitCategory> excludedCategories,
        ExperienceLevel experienceLevel, GoalType goal, TrainingDay splitDay, double minutes);
    // The workout of a dynamic plan: the target groups trained longest ago
    // first, injured ones left out, as many as fit a day's share and the
    // minutes (one exercise per group). Throws std::invalid_argument without
    // weekdays or without a profile.
    QCoro::Task<std::shared_ptr<Workout>> createDynamicWorkout(
        std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal,
        std::vector<WeekDay> workoutDays, WorkoutPlanSettings settings,
        std::optional<std::vector<SplitCategory>> injuries);
    // The same without injuries.
    QCoro::Task<std::shared_ptr<Workout>> createDynamicWorkout(std::shared_ptr<UserEquipmentProfile> profile,
                                                               ExperienceLevel experienceLevel, GoalType goal,
                                                               std::vector<WeekDay> workoutDays,
                                                               WorkoutPlanSettings settings) override;
    // The groups a dynamic workout trains (see createDynamicWorkout); draws
    // a repetition and a set count. Throws std::invalid_argument without
    // weekdays.
    std::vector<SplitCategory> dynamicWorkoutGroups(const UserEquipmentProfile &profile, GoalType goal,
                                                    const std::vector<WeekDay> &workoutDays,
                                                    const WorkoutPlanSettings &settings,
                                                    const std::vector<SplitCategory> &injured);
    // How many muscle groups fit into `minutes`: one exercise each, a
    // repetition as 2 s, the mean rest after every set and once more per
    // exercise, rounded up.
    static int dynamicWorkoutCapacity(double minutes, double reps, double sets, double meanRest);
    // Rebuilds the plan in place for the new type, level, goal and profile:
    // new settings and schedule (the old injured muscles excluded), old
    // workout names carried to the same week, day and position only when a
    // split is given; body metrics, dates, version and profile id replaced;
    // id, name, owner, dynamic and temporary workouts kept.
    QCoro::Task<std::shared_ptr<WorkoutPlan>> recreateWorkoutPlan(std::shared_ptr<UserEquipmentProfile> profile,
                                                                  ExperienceLevel experienceLevel, GoalType goal,
                                                                  WorkoutPlanType planType,
                                                                  std::shared_ptr<WorkoutPlan> plan,
                                                                  double minutesPerWorkout,
                                                                  std::optional<TrainingSplit> trainingSplit,
                                                                  std::vector<WeekDay> workoutDays);
    // The same with one workout per training day: the day's categories.
    QCoro::Task<std::shared_ptr<WorkoutPlan>> recreateWorkoutPlan(
        std::shared_ptr<UserEquipmentProfile> profile, ExperienceLevel experienceLevel, GoalType goal,
        WorkoutPlanType planType, std::shared_ptr<WorkoutPlan> plan, double minutesPerWorkout,
        std::optional<std::vector<WorkoutSplit>> dailySplit, std::vector<WeekDay> workoutDays) override;

    // --- Workouts from coach data ---
    // The coach describes a workout as a map: "exercises" (a list of
    // exercise and superset entries), "name", "explanation" and
    // "target_duration_minutes". Entries the profile's equipment does not
    // allow are dropped first. A value of the wrong kind anywhere in what is
    // built throws RecordReadError naming the key, so no part of a workout
    // comes back; nothing is saved.
    //
    // A workout of the allowed entries: the frame of createEmptyWorkout at the
    // given reminder time, with the coach's name (none when absent) and
    // explanation, at most round(minutes / 5) entries, clamped to 3..12, when
    // "target_duration_minutes" is a positive integer (a superset counts as
    // one entry; a real such as 45.0 is of the wrong kind), numbered in
    // order. Throws NoCompatibleExercisesError when no entry is left.
    class NoCompatibleExercisesError : public std::runtime_error {
    public:
        NoCompatibleExercisesError();
    };
    std::shared_ptr<Workout> createWorkoutFromAssistantData(const Json &workoutData, QDateTime workoutReminderTime,
                                                            std::shared_ptr<UserEquipmentProfile> equipmentProfile =
                                                                nullptr) override;
    // A superset of the entry's "exercises" (anything but a list is no
    // members; each member must be a map), aligned by createWorkoutSuperSet,
    // at the workout order.
    SuperSetPtr createWorkoutSuperSetFromAssistantData(const Json &supersetEntry, int workoutOrder) override;
    // An exercise of the entry's "id" with the sets of its "sets" and the
    // instructions of its "instructions" (none when absent), prefilled from
    // the user's history. An id that is neither a catalogue key nor a custom
    // exercise's becomes a custom exercise item made from the entry's
    // "name", "main_equipment", "primary_target_muscle",
    // "secondary_target_muscles" and "counter_type", which is not saved.
    ExercisePtr createWorkoutExerciseFromAssistantData(const Json &exerciseEntry, int workoutOrder) override;
    // The entries (a JSON list; anything else counts as empty) the profile
    // allows, in order, as a JSON list: entries that are not maps are
    // dropped; a superset keeps the allowed members of its "exercises" and
    // is dropped when none is left.
    Json filterAssistantExerciseDataForEquipment(const std::shared_ptr<UserEquipmentProfile> &equipmentProfile,
                                                 const Json &entries) const;

    // --- Workouts without generated exercises ---
    // A new workout without items for the user to fill: stamped, a new id,
    // no equipment profile, the reminder on at the given time or at 07:00 of
    // the clock's day, named "Custom Workout" in the current language.
    std::shared_ptr<Workout> createEmptyWorkout(std::optional<QDateTime> workoutReminderTime);
    std::shared_ptr<Workout> createEmptyWorkout() override;
    // The frame of a workout standing for a logged session: stamped, a new
    // id, reminder off at now, named "Manual Workout".
    std::shared_ptr<Workout> createManualWorkout();
    // The workout of a logged session rebuilt from its exercise logs: copies
    // of the logs' items (their ids kept, "source_log_id" naming the log),
    // newest log first, then ordered by workout order and renumbered; marked
    // as a past session and named after it. Edits reach the logs only when
    // the past workout is saved through the log store. Logs without an item
    // are left out (and logged).
    std::shared_ptr<Workout> createMockWorkoutFromSession(const WorkoutSessionItem &session) override;
    // --- Single exercises and the equipment filter ---
    // The exercises the profile's equipment allows, in input order, the
    // first of each id only. Bodyweight-only profile: main equipment
    // "bodyweight" and other equipment among "bodyweight", "exercise_mat",
    // "motion_capture". Any other profile: the main equipment and every
    // piece of other equipment available; when the profile holds
    // "bodyweight", other equipment "bodyweight" counts as available, and
    // "exercise_mat" and "motion_capture" do for a bodyweight exercise.
    static ExerciseList filterExerciseForEquipment(const UserEquipmentProfile &profile,
                                                   const ExerciseList &exercises);
    // One exercise of the entry with a random repetition count, set count
    // and rest of the goal's lists (the bodyweight-only row when asked) and
    // a working time by the entry's counter type. `group`: see
    // createSingleWorkoutExercise. Null for a null entry. The body runs
    // straight through.
    QCoro::Task<ExercisePtr> createAutomaticSingleWorkoutExercise(EntryPtr exerciseItem, GoalType goal,
                                                                  int workoutOrder, bool isBodyweightOnly,
                                                                  std::optional<SplitCategory> group = std::nullopt);
    // The same for any profile, the group not put first.
    QCoro::Task<ExercisePtr> createAutomaticSingleWorkoutExercise(EntryPtr exerciseItem, GoalType goal,
                                                                  int workoutOrder) override;
    // One stamped exercise of the entry: its sets from the numbers, or from
    // `setDetailsArray` when given (the numbers are then ignored), then
    // prefilled from the user's latest log of it. A bodyweight entry that
    // is not timed is then counted as `bodyweight`. Name, equipment and
    // muscle lists are copies of the entry's; with `group` named among the
    // entry's primary muscles, the copy lists it first.
    ExercisePtr createSingleWorkoutExercise(const ExerciseItem &exerciseItem, int workoutOrder, double exerciseTime,
                                            double reps, double restTime, double numberOfSets,
                                            const std::optional<std::vector<SetDetails>> &setDetailsArray = std::nullopt,
                                            std::optional<SplitCategory> group = std::nullopt);

    // --- Supersets and fitting into the time budget ---
    // A stamped superset of the exercises in the given order, their sets
    // changed in place: every member cut to the smallest warm-up and working
    // set counts, and every warm-up and working set resting as the last
    // member's first warm-up and first working set (0 without one).
    SuperSetPtr createWorkoutSuperSet(std::vector<ExercisePtr> exercises);
    // A superset of one member per entry sharing a random set count and
    // rest of the goal's lists; working time by `overrideCounterType` or
    // the entry's own type, repetitions drawn per member. With
    // `overrideWorkoutSplitCategory` every member's primary muscles start
    // with it; with `emptySets` the members have no sets.
    QCoro::Task<SuperSetPtr> createAutomaticSingleSuperSet(
        CatalogueEntries exerciseItems, GoalType goal, bool emptySets,
        std::optional<ExerciseCounterType> overrideCounterType,
        std::optional<SplitCategory> overrideWorkoutSplitCategory = std::nullopt);
    // The same with the entries' own counter types.
    QCoro::Task<SuperSetPtr> createAutomaticSingleSuperSet(CatalogueEntries exerciseItems, GoalType goal,
                                                           bool emptySets) override;
    // Maybe folds two plain exercises of equal set counts into a superset
    // (never for a beginner; a coin decides). Items that are not plain
    // exercises stay first, in their order; the superset goes in at a random
    // place among the other plain exercises, never last, and the result is
    // renumbered. Without a superset the items come back unchanged.
    Items addRandomSuperSets(ExperienceLevel experienceLevel, Items workoutItems);
    // Sets each item's workout order to its position; returns the list.
    static Items &orderWorkoutItems(Items &workoutItems);
    // The items when their estimate (with 45 s per item) fits the minutes
    // (below 5 count as 45); else a new list, best covering the muscle
    // groups first (equal scores: shorter first), cut from the end until it
    // fits or one item is left, and renumbered.
    Items fitWorkoutItemsToDurationBudget(const std::vector<SplitCategory> &muscleGroups, const Items &workoutItems,
                                          double minutes) const;

    // --- Replacing an exercise and extending a superset ---
    // The exercise to put in the place of `exercise`: `targetExerciseItem`
    // when given, else a random entry (among those `profile` allows, when
    // given) whose primary muscles hold the exercise's first one, other
    // than its own and the other exercises' ids. Repetitions, sets and rest
    // come from the goal's lists; a cardio entry works for a cardio duration
    // in one set, or for the old first working set's time when the entry
    // trains cardio first; the rest is the old first working set's. In a
    // superset the new exercise keeps the old working set count and gets
    // copies of the old first warm-up set up to the old warm-up count. For
    // a past session the new exercise holds logged copies of the old sets.
    // Never fails: without a target and without a candidate (also when the
    // exercise names no muscle) the given exercise itself comes back. The
    // given exercise is not changed. The body runs straight through.
    QCoro::Task<ExercisePtr> replaceWorkoutExercise(std::shared_ptr<UserEquipmentProfile> profile, GoalType goal,
                                                    bool inSuperSet, bool isPastWorkout,
                                                    std::optional<std::vector<ExercisePtr>> otherExercises,
                                                    ExercisePtr exercise, EntryPtr targetExerciseItem) override;
    // Appends one member per entry to the superset, numbered on from its
    // member count: one rest drawn for all of them, the last member's
    // working set count, and its warm-up count with its warm-up rests;
    // logged sets for a past session; each marked as newly added. Then
    // notifies the superset. Throws std::invalid_argument for a superset
    // without members.
    void appendExercisesToSuperSet(CatalogueEntries exerciseItems, GoalType goal, bool isPastWorkout,
                                   SuperSetPtr superSet) override;

    // --- Progression after a session ---
    // Deep copies of the items (ids, source logs and parent workout kept)
    // moved on by the plan's rules for the equipment profile of the id
    // ("all_equipment" when none): items without logged sets unchanged with
    // no_changes, the others through progressWorkoutExercise or
    // progressWorkoutSuperSet. The given items never change, also when the
    // call fails part-way. The result holds per item its options (one for an
    // exercise, one per member for a superset), in item order; it is always
    // there. Throws std::invalid_argument without a plan.
    QCoro::Task<std::optional<ProgressedWorkoutItems>> generateProgressedWorkoutItems(
        std::shared_ptr<WorkoutPlan> plan, std::optional<QString> equipmentProfileId, Items workoutItems) override;
    // The steps below change what they are given in place.
    // Every member in turn, avoiding the other members' ids; a replaced
    // member takes its place in the superset's list.
    QCoro::Task<std::pair<SuperSetPtr, std::vector<ProgressionOption>>> progressWorkoutSuperSet(
        std::shared_ptr<WorkoutPlan> plan, std::shared_ptr<UserEquipmentProfile> profile, SuperSetPtr superSet);
    // Refresh interval -1: no_changes. Cycle index below it: a random
    // option. Otherwise a replacement (new_exercise, also when nothing
    // could replace it).
    QCoro::Task<std::pair<ExercisePtr, ProgressionOption>> progressWorkoutExercise(
        std::shared_ptr<WorkoutPlan> plan, std::shared_ptr<UserEquipmentProfile> profile, bool inSuperSet,
        std::vector<ExercisePtr> otherExercises, ExercisePtr exercise);
    // One option of returnProgressionOptions drawn and applied to every
    // warm-up and then every working set; returns the option as reported
    // (decreased_reps_to_baseline once a set went back to its baseline;
    // no_changes for less rest once a set was at the floor, and always in a
    // superset, where only the working sets rest less).
    std::pair<ExercisePtr, ProgressionOption> progressWorkoutExerciseRandomly(bool inSuperSet, ExercisePtr exercise);
    // The options suiting the counter type; a bodyweight exercise that is
    // not timed gets increased_reps and decreased_rest_time.
    static std::vector<ProgressionOption> returnProgressionOptions(const WorkoutExercise &exercise);
    // Back to the baseline at baseline + 2 or more (false), else one more
    // repetition (true).
    static bool progressReps(ExerciseStandardSet &set);
    // 15 s less, not below 30 s (true); false and unchanged at 30 s or less.
    static bool decreaseRestTime(ExerciseStandardSet &set);
    // The weight entry moved on by the workout keyboard's step for the
    // exercise's equipment, in the user's default units.
    void progressWeight(ExerciseStandardSet &set, const WorkoutExercise &exercise, double weightIncrement) const;
    // 15 or 300 seconds: 300 for a cardio type unless every positive time
    // of its sets is at most 60 s.
    static int exerciseTimeProgressionIncrementFor(const WorkoutExercise &exercise);
    // Some warm-up or working set has a time of 1 s or more, and every such
    // time is at most 60 s.
    static bool allExerciseTimesAreShort(const WorkoutExercise &exercise);

private:
    // Writes one description into a set (set index, values, tracked value of
    // a weight or distance counter type, band strength, set type).
    void configureSetFromDetails(ExerciseCounterType counterType, int setIndex, ExerciseStandardSet &set,
                                 const SetDetails &setDetails, const MeasurementUnit &trackedUnit,
                                 bool isDropSet = false, bool isWarmup = false) const;
    // A random working time for a generated exercise of the counter type: a
    // cardio duration for the cardio types (time_only among them when
    // `timeOnlyIsCardio`), a timed-set duration for the other timed types,
    // else 0 without a draw. `isCardio` (when given) tells whether it was a
    // cardio duration.
    double randomWorkingTime(ExerciseCounterType counterType, bool timeOnlyIsCardio, bool *isCardio = nullptr);
    // The starting weight, distance or 0 of an entry, in the tracked unit.
    double startingValue(const ExerciseItem &exerciseItem);
    UnitSystem currentUnitSystem() const;
    // The goal's reduced lists of a dynamic workout.
    const RepsSetsRest &dynamicWorkoutRanges(const UserEquipmentProfile &profile, GoalType goal) const;
    // The first training day of the schedule's first week from the user's
    // first day of the week; 0 without one.
    int firstWorkoutDayOf(const std::vector<std::shared_ptr<WorkoutPlanWeek>> &schedule) const;
    // The cached user's body metrics as stored; an empty map without them.
    Json cachedBodyMetrics() const;
    // A stamped workout with a new id, default values and no equipment profile.
    std::shared_ptr<Workout> newBlankWorkout() const;
    // 07:00 of the clock's day.
    QDateTime defaultReminderTime() const;
    // A blank standard set with an identifier of the injected generator.
    std::shared_ptr<ExerciseStandardSet> newSet() const;
    // A uniform pick from a table, which stays as it is.
    double pick(const Values &values);
    void stamp(ShareableItem &record, bool ownerFields, bool appVersion) const;
    void buildTables();
    // Steps of createNewWorkoutExercises: cardio exercises from a pool,
    // the cardio circuit, and one muscle group's exercises, numbered from
    // the order given.
    Items createCardioExercises(ExerciseList pool, double cardioMinutes, int firstOrder);
    QCoro::Task<Items> createCardioCircuit(GoalType goal, double cardioMinutes, int order);
    QCoro::Task<std::vector<ExercisePtr>> createMuscleGroupExercises(ExerciseList pool,
                                                                     std::shared_ptr<UserEquipmentProfile> profile,
                                                                     GoalType goal, SplitCategory group,
                                                                     double shareMinutes, int firstOrder);
    // A random entry of the pool; every entry of its id leaves the pool.
    EntryPtr takeRandomEntry(ExerciseList &pool);

    ExerciseLogServiceProtocol &exerciseLogService_;
    ExerciseServiceProtocol &exerciseService_;
    UserEquipmentProfileServiceProtocol &userEquipmentProfileService_;
    UserServiceProtocol &userService_;
    Clock &clock_;
    IdGenerator &ids_;
    std::unique_ptr<RandomSource> ownRandom_;
    RandomSource &random_;
    std::optional<QString> appVersion_;
    QMetaObject::Connection userListener_;
    std::shared_ptr<KorvellaUser> cachedUser_;

    std::array<TrainingSplit, 6> fixedSplits_;     // by number of days, 0 to 5
    std::array<TrainingSplit, 3> sixDaySplits_;    // by ExperienceLevel
    std::array<TrainingSplit, 3> sevenDaySplits_;  // by ExperienceLevel
    std::vector<std::vector<SplitCategory>> muscleSplits_;  // by SplitCategory
    std::vector<RepsSetsRest> goalRanges_;                   // by GoalType
    RepsSetsRest bodyweightOnlyRanges_;
    Values cardioDurations_;
    Values timedSetDurations_;
    std::array<RatioPair, 3> compoundToIsolationRatios_;  // by ExperienceLevel
    RatioPair equalCardioRatio_;
    RatioPair weightTrainingCardioRatio_;
    std::array<std::array<Values, 2>, 4> beginningWeights_;  // dumbbell, barbell, kettlebell, other × metric, other
    std::array<Values, 2> startDistances_;                  // metric, other
};

}  // namespace korvella
