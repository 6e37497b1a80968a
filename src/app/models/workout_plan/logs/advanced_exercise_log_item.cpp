#include "app/models/workout_plan/logs/advanced_exercise_log_item.h"

#include "app/models/record_reading.h"
#include "app/models/workout_plan/workout_super_set.h"
#include "core/local_time.h"
#include "core/helper_functions.h"

namespace korvella {

namespace {
constexpr std::string_view kAdvancedExerciseLogItemRecord = "AdvancedExerciseLogItem";
}  // namespace

AdvancedExerciseLogItem::AdvancedExerciseLogItem(ExerciseServiceProtocol *exerciseService, const Json &m,
                                                 std::optional<QString> logId)
    : ShareableItem(m, kAdvancedExerciseLogItemRecord), timeStamp(operationNow()), exerciseService_(exerciseService) {
    if (!m.is_object()) return;
    const NowScope decoding;  // the log's sets date their defaults with one reading
    id = std::move(logId);
    const Json &item = jsonAt(m, "workout_item");
    if (item.is_object()) {
        if (fromJson(jsonAt(item, "workout_item_type"), WorkoutItemType::exercise) == WorkoutItemType::superset) {
            workoutItem = WorkoutSuperSet::create(exerciseService, item);
        } else {
            workoutItem = WorkoutExercise::create(exerciseService, item);
        }
        workoutItem->sourceLogId = id;
    }
    workoutSessionId = tryCastAt<QString>(m, "workout_session_id");
    workoutPlanId = tryCastAt<QString>(m, "workout_plan_id");
    if (auto stamp = record::storedDate(m, "time_stamp", kAdvancedExerciseLogItemRecord)) timeStamp = stamp;
}

Json AdvancedExerciseLogItem::dictionaryObject() const {
    Json map = Json::object();
    if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(workoutItem)) {
        Json item = superSet->dictionaryObject();
        Json members = Json::array();
        for (const auto &member : superSet->exercises) members.push_back(member->trackedDictionaryObject());
        item["exercises"] = std::move(members);
        map["workout_item"] = removeNull(std::move(item));
    } else if (workoutItem) {
        map["workout_item"] = workoutItem->trackedDictionaryObject();
    } else {
        map["workout_item"] = Json::object();
    }
    map["workout_session_id"] = record::optionalText(workoutSessionId);
    map["workout_plan_id"] = record::optionalText(workoutPlanId);
    map["time_stamp"] = record::optionalDate(timeStamp);
    return withShareableItem(std::move(map));
}

}  // namespace korvella
