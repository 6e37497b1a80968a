#pragma once

// One exercise in a workout or a superset: a reference to its catalogue
// entry, a stored copy of the entry's name, equipment and muscles, and its
// warm-up and working sets (each with its drop sets).

#include "domain/workout_plan/exercise_item.h"
#include "core/optional_text.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "core/packed_optional.h"

#include <QStringList>

namespace korvella {

class ExerciseServiceProtocol;
class WorkoutExercise;
using WorkoutExercisePtr = std::shared_ptr<WorkoutExercise>;

class WorkoutExercise : public WorkoutItem {
public:
    // Never fails on content: wrong kinds read as defaults, set elements that
    // are not maps are skipped. A set map that is itself unreadable (see
    // ExerciseStandardSet) throws RecordReadError.
    explicit WorkoutExercise(ExerciseServiceProtocol *exerciseService, const Json &dictionary = Json());
    static WorkoutExercisePtr create(ExerciseServiceProtocol *exerciseService, const Json &dictionary = Json()) {
        return std::make_shared<WorkoutExercise>(exerciseService, dictionary);
    }

    // Loaded histories hold one per log: the counter type is packed beside
    // the cycle index.
    QString exerciseId;
    mutable QString exerciseName;  // refreshed from the catalogue on lookup
    QString exerciseEquipment;
    QStringList exercisePrimaryMuscles;
    OptionalText exercisePrimaryMuscleFocus;
    QStringList exerciseSecondaryMuscles;
    double exerciseIncrement = 1.0;
    int exerciseCycleIndex = 0;
    PackedOptional<ExerciseCounterType> exerciseCounterType;
    mutable QStringList exerciseInstructionsArray;  // refreshed from the catalogue on lookup

    const std::vector<ExerciseStandardSetPtr> &warmupSets() const { return warmupSets_; }
    const std::vector<ExerciseStandardSetPtr> &workingSets() const { return workingSets_; }
    // Store the list with every set's (and drop set's) back reference set to this exercise.
    void setWarmupSets(std::vector<ExerciseStandardSetPtr> sets);
    void setWorkingSets(std::vector<ExerciseStandardSetPtr> sets);
    // The warm-up or the working list, for in-place edits.
    std::vector<ExerciseStandardSetPtr> &setList(bool warmup) { return warmup ? warmupSets_ : workingSets_; }
    // Warm-up sets, then working sets (no drop sets).
    std::vector<ExerciseStandardSetPtr> allSets() const;
    // Sets every back reference to this exercise again.
    void attachSets();

    ExerciseServiceProtocol *exerciseService() const { return exerciseService_; }
    // Looks the entry up on every call; a found entry's non-empty name and
    // instructions replace the stored ones. The shared entry is never changed.
    std::shared_ptr<const ExerciseItem> exerciseItem() const;
    std::shared_ptr<const ExerciseItem> cachedExerciseItem() const { return cachedItem_; }
    const MeasurementUnit *exerciseUnit() const;
    void setExerciseUnit(const MeasurementUnit *unit) { cachedUnit_ = unit; }

    void orderAllSets();
    ExerciseCounterType counterTypeInUse() const;
    std::vector<SetFieldType> returnSetFieldSequence() const;
    WorkoutKeyboardEntryType returnWorkoutKeyboardEntryType(SetFieldType field) const;
    std::optional<QString> returnCounterTypeRecommendationLabel() const;
    QString returnSetsAndRepsString(bool isTimeBased) const;
    std::vector<SplitCategory> returnSplitCategoriesFromPrimaryMuscles() const;
    std::vector<SplitCategory> returnSplitCategoriesFromSecondaryMuscles() const;
    QString watchExerciseName() const;

    Json dictionaryObject() const override;
    Json trackedDictionaryObject() const override;
    Json massiveDictionaryObject() const override;
    std::string massiveDictionaryText() const override;
    Json aiDictionaryObject() const override;
    // The fields of dictionaryObject() and trackedDictionaryObject() to a
    // record writer (record_writer.h).
    template <typename Writer>
    void writeFields(Writer &writer) const;
    template <typename Writer>
    void writeTrackedFields(Writer &writer) const;
    template <typename Writer>
    void writeMassiveFields(Writer &writer) const;
    Json watchObject(UnitSystem unitSystem) const override;
    void updateFromWatchObject(UnitSystem unitSystem, const Json &map) override;
    WorkoutItemPtr copyObject() const override;
    WorkoutExercisePtr copyExercise() const;
    void setUpForTracking() override;
    void resetTrackingVariables() override;
    void setTimestampForAllSets(const QDateTime &timestamp) override;
    void incrementExerciseCycleIndexIfLogged() override;
    bool isLoggingCompleted() const override;
    int returnNumberOfTotalSets() const override;
    int returnNumberOfLoggedTotalSets() const override;
    std::vector<ExerciseStandardSetPtr> returnSequentialSets() const override;
    int returnEstimateDuration() const override { return returnEstimateDuration(false); }
    int returnEstimateDuration(bool inSuperSet) const;
    double returnTotalTrackedWeightVolumeKg() const override;
    std::size_t hashCode() const override;

protected:
    bool equals(const WorkoutItem &other) const override;

private:
    // The exercise's fields, each set written by writeSet(list, set).
    template <typename Writer, typename WriteSet>
    void writeFieldsWith(Writer &writer, const WriteSet &writeSet) const;

    ExerciseServiceProtocol *exerciseService_;
    std::vector<ExerciseStandardSetPtr> warmupSets_;
    std::vector<ExerciseStandardSetPtr> workingSets_;
    mutable std::shared_ptr<const ExerciseItem> cachedItem_;
    mutable const MeasurementUnit *cachedUnit_ = nullptr;
};

bool isTimeBasedCounterType(ExerciseCounterType type);

}  // namespace korvella
