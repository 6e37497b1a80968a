#pragma once

// One performed workout: when it started and ended, how long it took, which
// workout and plan it came from, which muscles it trained.

#include "domain/domain_enums.h"
#include "core/optional_text.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/json.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace korvella {

class WorkoutSessionItem;
using WorkoutSessionItemPtr = std::shared_ptr<WorkoutSessionItem>;

class WorkoutSessionItem : public ShareableItem {
public:
    // Without a map: defaults and no start time. From a map, "start_time" is
    // required: a missing or malformed start time, or a malformed
    // "end_time", throws RecordReadError.
    explicit WorkoutSessionItem(const Json &dictionary = Json(), std::optional<QString> sessionId = std::nullopt);

    OptionalText workoutPlanId;
    OptionalText sessionId;
    OptionalText workoutName;
    std::optional<QDateTime> startTime;
    std::optional<QDateTime> endTime;
    QString targetMuscles;
    int workoutDuration = 0;
    bool manualWorkoutSession = false;
    WorkoutSessionSource source = WorkoutSessionSource::korvella;
    Json notes = Json::object();
    Json completedSets = Json::object();
    std::optional<int> averageHeartRateBpm;
    bool deloadModeActive = false;

    Json dictionaryObject() const;
    // jsonText(dictionaryObject()), and the same map as the cloud tree keeps
    // it, written without building the map.
    std::string storedText() const;
    std::string cloudText() const;
    template <typename Writer>
    void writeFields(Writer &writer) const;
    // The stored form with "identifier", for where no storage key travels with it.
    Json localDictionaryObject() const;
    WorkoutSessionItemPtr copyObject() const;

    bool operator==(const WorkoutSessionItem &other) const;
    std::size_t hashCode() const;
};

// Rounds half away from zero, saturating at the integer range.
int roundHalfAwayFromZero(double value);

}  // namespace korvella
