#include "domain/workout_plan/logs/workout_session_item.h"

#include "domain/record_reading.h"
#include "domain/record_writer.h"
#include "domain/shared_record_texts.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"

#include <climits>
#include <cmath>

namespace korvella {

namespace {
constexpr std::string_view kWorkoutSessionItemRecord = "WorkoutSessionItem";
}  // namespace

int roundHalfAwayFromZero(double value) {
    if (!std::isfinite(value)) return 0;
    const double r = std::round(value);  // halves away from zero
    if (r >= double(INT_MAX)) return INT_MAX;
    if (r <= double(INT_MIN)) return INT_MIN;
    return int(r);
}

WorkoutSessionItem::WorkoutSessionItem(const Json &m, std::optional<QString> id) : ShareableItem(m, kWorkoutSessionItemRecord) {
    if (!m.is_object()) return;
    using namespace record;
    sessionId = id ? id : tryCastAt<QString>(m, "identifier");
    workoutPlanId = sharedTextAt(m, "workout_plan_id");
    startTime = date(m, "start_time", kWorkoutSessionItemRecord);
    if (!startTime) throw RecordReadError(kWorkoutSessionItemRecord, "start_time", "is missing");
    endTime = date(m, "end_time", kWorkoutSessionItemRecord);
    workoutName = sharedTextAt(m, "workout_name");
    if (const Json &n = jsonAt(m, "notes"); n.is_object()) notes = n;
    if (const Json &c = jsonAt(m, "completed_sets"); c.is_object()) completedSets = c;
    targetMuscles = sharedTextAt(m, "target_muscles").value_or(QString());
    if (const auto duration = numberAt(m, "workout_duration")) workoutDuration = roundHalfAwayFromZero(*duration);
    if (const auto bpm = tryCastAt<std::int64_t>(m, "average_heart_rate_bpm")) averageHeartRateBpm = int(*bpm);
    deloadModeActive = tryCastAt<bool>(m, "deload_mode_active").value_or(false);
    manualWorkoutSession = tryCastAt<bool>(m, "manual_workout_session").value_or(false);
}

template <typename Writer>
void WorkoutSessionItem::writeFields(Writer &writer) const {
    writer.text("workout_plan_id", workoutPlanId.value_or(QString()));
    writer.date("start_time", startTime ? *startTime : appClock().now());
    writer.text("workout_name", workoutName.value_or(QString()));
    if (!notes.is_null()) writer.json("notes", notes);
    if (!completedSets.is_null()) writer.json("completed_sets", completedSets);
    writer.text("target_muscles", targetMuscles);
    writer.integer("workout_duration", workoutDuration);
    writer.boolean("deload_mode_active", deloadModeActive);
    writer.integer("average_heart_rate_bpm", averageHeartRateBpm.value_or(0));
    writer.boolean("manual_workout_session", manualWorkoutSession);
    if (endTime) writer.date("end_time", *endTime);
    writeShareableFields(writer);
}
template void WorkoutSessionItem::writeFields(record::MapWriter &) const;
template void WorkoutSessionItem::writeFields(record::TextWriter &) const;

Json WorkoutSessionItem::dictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeFields(writer); });
}

std::string WorkoutSessionItem::storedText() const {
    return record::TextWriter::document(record::TextWriter::Form::stored,
                                        [this](record::TextWriter &writer) { writeFields(writer); });
}

std::string WorkoutSessionItem::cloudText() const {
    return record::TextWriter::document(record::TextWriter::Form::cloud,
                                        [this](record::TextWriter &writer) { writeFields(writer); });
}

Json WorkoutSessionItem::localDictionaryObject() const {
    Json map = dictionaryObject();
    map["identifier"] = record::optionalText(sessionId);
    return map;
}

WorkoutSessionItemPtr WorkoutSessionItem::copyObject() const {
    auto copy = std::make_shared<WorkoutSessionItem>(dictionaryObject());
    copy->sessionId = appIdGenerator().newId();
    return copy;
}

bool WorkoutSessionItem::operator==(const WorkoutSessionItem &o) const {
    return sessionId == o.sessionId && workoutPlanId == o.workoutPlanId && startTime == o.startTime &&
           endTime == o.endTime && workoutName == o.workoutName && targetMuscles == o.targetMuscles &&
           workoutDuration == o.workoutDuration && manualWorkoutSession == o.manualWorkoutSession;
}

std::size_t WorkoutSessionItem::hashCode() const {
    std::size_t h = 17;
    const auto add = [&h](std::size_t v) { h = h * 31 + v; };
    add(qHash(sessionId.value_or(QString())));
    add(qHash(workoutPlanId.value_or(QString())));
    add(std::size_t(startTime ? startTime->toMSecsSinceEpoch() : 0));
    add(std::size_t(endTime ? endTime->toMSecsSinceEpoch() : 0));
    add(qHash(workoutName.value_or(QString())));
    add(qHash(targetMuscles));
    add(std::size_t(workoutDuration));
    add(manualWorkoutSession ? 1231 : 1237);
    return h;
}

}  // namespace korvella
