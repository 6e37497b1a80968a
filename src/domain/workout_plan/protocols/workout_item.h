#pragma once

// Common base of the items of a workout: a single exercise with its sets, or
// a superset of exercises performed round by round. Holds identity, position
// and notes, declares what each kind answers, and carries the set editing of
// the set entry page.

#include "domain/domain_enums.h"
#include "core/optional_text.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/compact_id_text.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvella {

class ExerciseLogServiceProtocol;
class MeasurementUnit;
class Workout;
class WorkoutExercise;
class WorkoutSessionItem;
class WorkoutItem;
using WorkoutItemPtr = std::shared_ptr<WorkoutItem>;

class WorkoutItem : public ShareableChangeNotifier {
public:
    ~WorkoutItem() override = default;

    bool highlightAsNew = false;
    bool highlightAsSwapped = false;
    Workout *workout = nullptr;  // non-owning: the workout that holds the item
    // Read from "item_id" but never written: every read gives a new identifier.
    CompactIdText itemID;
    OptionalText sourceLogId;
    int workoutOrder = 0;
    WorkoutItemType workoutItemType = WorkoutItemType::exercise;
    QString trackedNotes;

    virtual Json dictionaryObject() const = 0;
    virtual Json trackedDictionaryObject() const = 0;
    virtual Json massiveDictionaryObject() const = 0;
    // jsonText(massiveDictionaryObject()), written without building the map.
    virtual std::string massiveDictionaryText() const = 0;
    virtual Json aiDictionaryObject() const = 0;
    virtual Json watchObject(UnitSystem unitSystem) const = 0;
    virtual void updateFromWatchObject(UnitSystem unitSystem, const Json &map) = 0;
    virtual WorkoutItemPtr copyObject() const = 0;
    // A deep copy that keeps the identity and every stored field: the item
    // id, the members' ids, "source_log_id", the workout it belongs to (not
    // the members' back pointers), and each set and drop set as it stands,
    // id, "baseline_reps", records map and time stamp included (tracked
    // values go through their map form, dates to the whole second). Nothing
    // mutable is shared with the original; copyObject() gives a new item id.
    WorkoutItemPtr copyKeepingIdentity() const;
    virtual void setUpForTracking() = 0;
    virtual void resetTrackingVariables() = 0;
    virtual void setTimestampForAllSets(const QDateTime &timestamp) = 0;
    virtual void incrementExerciseCycleIndexIfLogged() = 0;
    virtual bool isLoggingCompleted() const = 0;
    virtual int returnNumberOfTotalSets() const = 0;
    virtual int returnNumberOfLoggedTotalSets() const = 0;
    virtual std::vector<ExerciseStandardSetPtr> returnSequentialSets() const = 0;
    virtual int returnEstimateDuration() const = 0;
    virtual double returnTotalTrackedWeightVolumeKg() const = 0;
    virtual std::size_t hashCode() const = 0;
    // Value equality of the kind; items of different kinds are never equal.
    bool operator==(const WorkoutItem &other) const;

    Json workoutItemDictionaryObject() const;
    // The fields of workoutItemDictionaryObject() to a record writer
    // (record_writer.h).
    template <typename Writer>
    void writeWorkoutItemFields(Writer &writer) const;
    Json massiveWorkoutItemDictionaryObject() const;
    // What the massive form adds after a kind's own fields (which end with
    // the workout item fields): the source log id, when there is one.
    template <typename Writer>
    void writeMassiveItemFields(Writer &writer) const;

    // Set editing. `session` must be given when `isPastWorkout` is true.
    void addSet(ExerciseLogServiceProtocol *exerciseLogService, bool isPastWorkout, WorkoutSessionItem *session,
                bool isWarmupSet = false);
    void duplicateSet(ExerciseLogServiceProtocol *exerciseLogService, bool isWarmupSet, bool isPastWorkout,
                      const ExerciseStandardSetPtr &targetSet, WorkoutSessionItem *session);
    void addDropSet(ExerciseLogServiceProtocol *exerciseLogService, bool isWarmupSet, bool isPastWorkout,
                    const ExerciseStandardSetPtr &targetSet, WorkoutSessionItem *session);
    void deleteSet(ExerciseLogServiceProtocol *exerciseLogService, bool isWarmupSet, bool isPastWorkout,
                   const ExerciseStandardSetPtr &targetSet, WorkoutSessionItem *session);
    static ExerciseStandardSetPtr createNewSet(const MeasurementUnit *unit);
    static void duplicateWorkoutExerciseSet(bool isWarmupSet, bool isPastWorkout,
                                            const ExerciseStandardSetPtr &sourceSet, WorkoutExercise &exercise);
    static void deleteWorkoutExerciseSet(bool isWarmupSet, const ExerciseStandardSet &targetSet,
                                         WorkoutExercise &exercise);

    int getNumberOfPersonalRecords() const;
    std::vector<ExerciseStandardSetPtr> getSetsWithPersonalRecords() const;
    int returnLatestSequentialSetIndex() const;

protected:
    WorkoutItem(const Json &dictionary, WorkoutItemType type, std::string_view recordName);
    WorkoutItem(const WorkoutItem &) = default;
    virtual bool equals(const WorkoutItem &other) const = 0;

private:
    void updatePastWorkout(ExerciseLogServiceProtocol *exerciseLogService, bool isPastWorkout,
                           WorkoutSessionItem *session);
};

}  // namespace korvella
