#pragma once

// The log of one workout item (an exercise or a superset) within one
// performed session, with its sets as they were logged.

#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/optional_text.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "core/local_time.h"

#include <QDateTime>
#include <QString>

#include <memory>
#include <optional>
#include <string>

namespace korvella {

class ExerciseServiceProtocol;
class AdvancedExerciseLogItem;
using AdvancedExerciseLogItemPtr = std::shared_ptr<AdvancedExerciseLogItem>;

class AdvancedExerciseLogItem : public ShareableItem {
public:
    // A malformed "time_stamp" throws RecordReadError. Without a map the
    // given id is not kept: the creator assigns it.
    explicit AdvancedExerciseLogItem(ExerciseServiceProtocol *exerciseService, const Json &dictionary = Json(),
                                     std::optional<QString> id = std::nullopt);
    AdvancedExerciseLogItem(const AdvancedExerciseLogItem &) = delete;
    AdvancedExerciseLogItem &operator=(const AdvancedExerciseLogItem &) = delete;

    OptionalText id;
    WorkoutItemPtr workoutItem;
    OptionalText workoutSessionId;
    OptionalText workoutPlanId;
    std::optional<StoredDateTime> timeStamp;  // a read date stays as its stored fields

    ExerciseServiceProtocol *exerciseService() const { return exerciseService_; }
    Json dictionaryObject() const;
    // jsonText(dictionaryObject()), and the same map as the cloud tree keeps
    // it, written without building the map.
    std::string storedText() const;
    std::string cloudText() const;
    template <typename Writer>
    void writeFields(Writer &writer) const;

private:
    ExerciseServiceProtocol *exerciseService_;
};

}  // namespace korvella
