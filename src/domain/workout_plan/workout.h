#pragma once

// A training session template: a named, ordered list of workout items with
// a planned time of day and an optional reminder. Serves as a plan day's
// workout, a saved workout, the running workout and a rebuilt past workout.

#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout_exercise.h"

#include <QStringList>

#include <map>
#include <utility>

namespace korvella {

class ExerciseServiceProtocol;
class KorvellaUser;
class UserServiceProtocol;
class Workout;
using WorkoutPtr = std::shared_ptr<Workout>;
using ProgressionChanges = std::vector<std::shared_ptr<std::vector<ProgressionOption>>>;

class Workout : public ShareableChangeNotifier {
public:
    // Throws RecordReadError when "workout_items" or a ratio entry is present
    // but not a list; every other entry is read tolerantly.
    Workout(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
            const Json &dictionary = Json());
    static WorkoutPtr create(ExerciseServiceProtocol *exerciseService, UserServiceProtocol *userService,
                             const Json &dictionary = Json()) {
        return std::make_shared<Workout>(exerciseService, userService, dictionary);
    }
    ~Workout() override;
    Workout(const Workout &) = delete;
    Workout &operator=(const Workout &) = delete;

    std::optional<QString> explanation;
    bool reminderActivated = false;
    std::optional<QDateTime> workoutReminderTime;
    // Given once, on the first write, to a workout that has none.
    mutable std::optional<QString> workoutId;
    std::optional<QString> name;
    std::vector<int> compoundToIsolationRatio;
    std::vector<int> cardioToWeightTrainingRatio;
    bool isPastWorkout = false;
    bool pastWorkoutModified = false;
    std::shared_ptr<KorvellaUser> currentUser;
    std::optional<ProgressionChanges> progressionChanges;
    bool highlightAsNew = false;
    std::optional<QString> equipmentProfileId;

    ExerciseServiceProtocol *exerciseService() const { return exerciseService_; }
    UserServiceProtocol *userService() const { return userService_; }
    // Stops following the user service.
    void dispose();

    const std::vector<WorkoutItemPtr> &workoutItems() const { return workoutItems_; }
    // Stores the list and links every item (and superset member) to this workout.
    void setWorkoutItems(std::vector<WorkoutItemPtr> items);
    void orderWorkoutItems();
    WorkoutPtr copyObject() const;
    void saveProperties(const Workout &other);

    Json dictionaryObject() const;
    Json massiveDictionaryObject() const;
    Json aiDictionaryObject() const;
    Json watchObject(UnitSystem unitSystem) const;
    // massiveDictionaryObject() and watchObject() with an empty
    // "workout_items" list: the frames that a writer keeping each item's text
    // fills with those texts.
    Json massiveDictionaryShell() const;
    Json watchShell() const;
    void updateFromWatchObject(UnitSystem unitSystem, const Json &map);
    // Locale-neutral "h:mm AM" text of the planned time; empty when there is none.
    QString reminderTimeString() const;
    // Reads a planned time in the locale-neutral form or in the form of the
    // given locale (older data); none when neither matches.
    static std::optional<QTime> parseReminderTime(const QString &text, const QLocale &locale);

    std::vector<WorkoutExercisePtr> returnAllExercises() const;
    int totalNumberOfExercises() const;
    QStringList returnAllMainEquipment() const;
    QStringList getExerciseIds() const;
    int returnNumberOfTotalSets() const;
    int returnNumberOfLoggedTotalSets() const;
    std::vector<ExerciseStandardSetPtr> returnSequentialSets() const;
    ExerciseStandardSetPtr returnLatestSet() const;
    bool hasLoggedAnySet() const;
    int numberOfCompletedExercises() const;
    double returnTotalTrackedWeightVolumeKg() const;
    TrackedValuePtr returnTotalTrackedWeightVolume() const;
    int getTotalNumberOfPersonalRecords() const;
    std::vector<WorkoutExercisePtr> getWorkoutExercisesWithPersonalRecords() const;
    int getTotalNumberOfProgressionChanges() const;
    int returnEstimatedWorkoutTime() const;

    using Frequencies = std::vector<std::pair<QString, int>>;  // insertion order
    Frequencies returnTargetPrimaryMusclesFrequencies() const;
    Frequencies returnTargetSecondaryMusclesFrequencies() const;
    QStringList returnTargetPrimaryMuscles() const;
    QStringList returnTargetSecondaryMuscles() const;
    std::vector<SplitCategory> returnSplitCategoriesFromPrimaryMuscles() const;
    std::vector<SplitCategory> returnSplitCategoriesFromSecondaryMuscles() const;
    std::vector<std::pair<SplitCategory, int>> returnSplitCategoriesFrequenciesFromPrimaryMuscles() const;
    std::vector<std::pair<SplitCategory, int>> returnSplitCategoriesFrequenciesFromSecondaryMuscles() const;
    // Between 0.3 and 1.0; every category 1.0 when all counts are equal.
    std::vector<std::pair<SplitCategory, double>> returnNormalizedSplitCategoriesFrequenciesFromPrimaryMuscles() const;
    QString returnTargetMuscleString() const;

    void setUpForTracking();
    void resetTrackingVariables();
    void incrementExerciseCycleIndexForLoggedExercises();

    bool operator==(const Workout &other) const;
    std::size_t hashCode() const;

private:
    // The stored map; without `itemForm` its item list is empty.
    Json templateForm(Json (WorkoutItem::*itemForm)() const) const;
    Json watchForm(const UnitSystem *unitSystem) const;

    ExerciseServiceProtocol *exerciseService_;
    UserServiceProtocol *userService_;
    ChangeNotifier::ListenerId userListener_ = 0;
    std::vector<WorkoutItemPtr> workoutItems_;
};

// Seconds for the items: each item's own estimate plus 45 s per item.
int estimatedWorkoutTime(const std::vector<WorkoutItemPtr> &items);
// The display name of a split category from the catalogue.
QString splitCategoryLabel(SplitCategory category);

}  // namespace korvella
