#include "domain/workout_plan/logs/advanced_exercise_log_item.h"

#include "domain/record_reading.h"
#include "domain/record_writer.h"
#include "domain/shared_record_texts.h"
#include "domain/workout_plan/workout_super_set.h"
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
    const TrackedValueSharing sharing;  // and hold one object per repeated planned or logged value
    const SetValueSharing plannedSharing;  // and one block per repeated set of planned values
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
    workoutSessionId = sharedTextAt(m, "workout_session_id");
    workoutPlanId = sharedTextAt(m, "workout_plan_id");
    if (auto stamp = record::storedDate(m, "time_stamp", kAdvancedExerciseLogItemRecord)) timeStamp = stamp;
}

template <typename Writer>
void AdvancedExerciseLogItem::writeFields(Writer &writer) const {
    if (auto superSet = std::dynamic_pointer_cast<WorkoutSuperSet>(workoutItem)) {
        writer.object("workout_item", [&](auto &map) { superSet->writeTrackedFields(map); });
    } else if (auto exercise = std::dynamic_pointer_cast<WorkoutExercise>(workoutItem)) {
        writer.object("workout_item", [&](auto &map) { exercise->writeTrackedFields(map); });
    } else if (workoutItem) {
        writer.json("workout_item", workoutItem->trackedDictionaryObject());
    } else {
        writer.object("workout_item", [](auto &) {});
    }
    if (workoutSessionId) writer.text("workout_session_id", *workoutSessionId);
    if (workoutPlanId) writer.text("workout_plan_id", *workoutPlanId);
    if (timeStamp) writer.date("time_stamp", *timeStamp);
    writeShareableFields(writer);
}
template void AdvancedExerciseLogItem::writeFields(record::MapWriter &) const;
template void AdvancedExerciseLogItem::writeFields(record::TextWriter &) const;

Json AdvancedExerciseLogItem::dictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeFields(writer); });
}

std::string AdvancedExerciseLogItem::storedText() const {
    return record::TextWriter::document(record::TextWriter::Form::stored,
                                        [this](record::TextWriter &writer) { writeFields(writer); });
}

std::string AdvancedExerciseLogItem::cloudText() const {
    return record::TextWriter::document(record::TextWriter::Form::cloud,
                                        [this](record::TextWriter &writer) { writeFields(writer); });
}

}  // namespace korvella
