#pragma once

// Two or more exercises performed back to back: one set of each in turn
// makes a round, and the rest comes after the round.

#include "domain/workout_plan/workout_exercise.h"

namespace korvella {

class WorkoutSuperSet;
using WorkoutSuperSetPtr = std::shared_ptr<WorkoutSuperSet>;

class WorkoutSuperSet : public WorkoutItem {
public:
    explicit WorkoutSuperSet(ExerciseServiceProtocol *exerciseService, const Json &dictionary = Json());
    static WorkoutSuperSetPtr create(ExerciseServiceProtocol *exerciseService, const Json &dictionary = Json()) {
        return std::make_shared<WorkoutSuperSet>(exerciseService, dictionary);
    }

    std::vector<WorkoutExercisePtr> exercises;
    ExerciseServiceProtocol *exerciseService() const { return exerciseService_; }

    void orderWorkoutItems();
    void syncRestTimesAcrossExercises();
    bool allSetsLogged(int setIndex, bool isWarmupSet) const;
    void notify() { notifyListeners(); }

    Json dictionaryObject() const override;
    Json trackedDictionaryObject() const override;
    Json massiveDictionaryObject() const override;
    std::string massiveDictionaryText() const override;
    Json aiDictionaryObject() const override;
    // The fields of trackedDictionaryObject() and massiveDictionaryObject()
    // to a record writer (record_writer.h).
    template <typename Writer>
    void writeTrackedFields(Writer &writer) const;
    template <typename Writer>
    void writeMassiveFields(Writer &writer) const;
    Json watchObject(UnitSystem unitSystem) const override;
    void updateFromWatchObject(UnitSystem unitSystem, const Json &map) override;
    WorkoutItemPtr copyObject() const override;
    void setUpForTracking() override;
    void resetTrackingVariables() override;
    void setTimestampForAllSets(const QDateTime &timestamp) override;
    void incrementExerciseCycleIndexIfLogged() override;
    bool isLoggingCompleted() const override;
    int returnNumberOfTotalSets() const override;
    int returnNumberOfLoggedTotalSets() const override;
    std::vector<ExerciseStandardSetPtr> returnSequentialSets() const override;
    int returnEstimateDuration() const override;
    double returnTotalTrackedWeightVolumeKg() const override;
    std::size_t hashCode() const override;

protected:
    bool equals(const WorkoutItem &other) const override;

private:
    // The superset's fields, each member written by writeMember(list, member).
    template <typename Writer, typename WriteMember>
    void writeFieldsWith(Writer &writer, const WriteMember &writeMember) const;

    ExerciseServiceProtocol *exerciseService_;
};

}  // namespace korvella
