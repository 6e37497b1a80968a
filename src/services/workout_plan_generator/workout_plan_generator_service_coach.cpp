// Workouts from the coach's data: the equipment filter over the coach's
// entries, and the workout, superset and exercise records built from them.
// Every value that is built is checked for its kind; a wrong one throws
// RecordReadError naming the key, and the build it belongs to fails whole.

#include "services/workout_plan_generator/workout_plan_generator_service.h"

#include "domain/record_reading.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/protocols/workout_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "services/workout_plan/exercise_service.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace korvella {

namespace generator_coach {

constexpr std::string_view kWorkoutRecord = "coach workout";
constexpr std::string_view kSuperSetRecord = "coach superset";
constexpr std::string_view kExerciseRecord = "coach exercise";

QString textOf(const Json &value) { return QString::fromStdString(value.get_ref<const std::string &>()); }

// A value read as text for the equipment check: a text as it is, any other
// value as its JSON form; none when absent or null.
std::optional<QString> asText(const Json &value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return textOf(value);
    return QString::fromStdString(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool isSuperSetEntry(const Json &entry) {
    const Json &id = jsonAt(entry, "id");
    return id.is_string() && id.get_ref<const std::string &>() == "superset";
}

// A text the build needs: missing, null or of another kind throws.
QString requiredText(const Json &map, std::string_view key, std::string_view recordName) {
    const Json &value = jsonAt(map, key);
    if (value.is_string()) return textOf(value);
    throw RecordReadError(recordName, key, value.is_null() ? "is missing" : "is not a text");
}

// The texts of a list that may be absent (or null): anything but a list of
// texts throws.
QStringList optionalTextList(const Json &map, std::string_view key, std::string_view recordName) {
    QStringList texts;
    const Json *list = record::strictList(map, key, recordName);
    if (!list) return texts;
    for (const Json &element : *list) {
        if (!element.is_string()) throw RecordReadError(recordName, key, "holds a value that is not a text");
        texts.push_back(textOf(element));
    }
    return texts;
}

// The set descriptions of an exercise entry, in order; none without "sets".
std::vector<SetDetails> setDetailsOf(const Json &entry) {
    std::vector<SetDetails> details;
    const Json *sets = record::strictList(entry, "sets", kExerciseRecord);
    if (!sets) return details;
    details.reserve(sets->size());
    for (const Json &set : *sets) {
        if (!set.is_object()) throw RecordReadError(kExerciseRecord, "sets", "holds a value that is not a map");
        details.push_back(SetDetails::fromJson(set));
    }
    return details;
}

// How many entries a workout of the minutes keeps: the minutes / 5, halves
// away from zero, clamped to 3..12; none (all) for 0 or fewer minutes.
std::optional<std::size_t> entryCap(const Json &minutes) {
    const double value = minutes.is_number_unsigned() ? double(minutes.get<std::uint64_t>())
                                                      : double(minutes.get<std::int64_t>());
    if (value <= 0) return std::nullopt;
    return std::size_t(std::clamp(std::round(value / 5.0), 3.0, 12.0));
}

bool isBodyweightCompanion(const QString &equipment) {
    return equipment == QLatin1String("bodyweight") || equipment == QLatin1String("exercise_mat") ||
           equipment == QLatin1String("motion_capture");
}

// Whether the profile allows the exercise entry: always without a profile;
// an entry of a known exercise as the generator's equipment filter judges
// that exercise; any other by its "main_equipment" (required) and
// "other_equipment", every piece among the profile's (a bodyweight-only
// profile: bodyweight, with a mat or motion capture at most). Equipment that
// cannot be read as a list of pieces is not allowed.
bool assistantExerciseIsAllowed(const ExerciseServiceProtocol &exercises, const UserEquipmentProfile *profile,
                                const Json &entry) {
    if (!profile) return true;
    if (const auto id = asText(jsonAt(entry, "id"))) {
        if (auto item = exercises.returnSingleExerciseItem(*id)) {
            return !WorkoutPlanGeneratorService::filterExerciseForEquipment(*profile, {std::move(item)}).empty();
        }
    }
    const auto mainEquipment = asText(jsonAt(entry, "main_equipment"));
    if (!mainEquipment || mainEquipment->isEmpty()) return false;
    QStringList otherEquipment;
    const Json &other = jsonAt(entry, "other_equipment");
    if (!other.is_null()) {
        if (!other.is_array()) return false;
        for (const Json &piece : other) {
            const auto name = asText(piece);
            if (!name) return false;
            otherEquipment.push_back(*name);
        }
    }
    if (profile->bodyweightOnly) {
        return *mainEquipment == QLatin1String("bodyweight") &&
               std::all_of(otherEquipment.begin(), otherEquipment.end(), isBodyweightCompanion);
    }
    QSet<QString> available;
    if (profile->availableEquipment) {
        for (const auto &piece : *profile->availableEquipment) {
            if (piece && piece->equipmentId) available.insert(*piece->equipmentId);
        }
    }
    return available.contains(*mainEquipment) &&
           std::all_of(otherEquipment.begin(), otherEquipment.end(),
                       [&](const QString &piece) { return available.contains(piece); });
}

Json filterEntries(const ExerciseServiceProtocol &exercises, const UserEquipmentProfile *profile,
                   const Json &entries) {
    Json kept = Json::array();
    if (!entries.is_array()) return kept;
    for (const Json &entry : entries) {
        if (!entry.is_object()) continue;
        if (isSuperSetEntry(entry)) {
            Json members = filterEntries(exercises, profile, jsonAt(entry, "exercises"));
            if (members.empty()) continue;
            Json superSet = entry;
            superSet["exercises"] = std::move(members);
            kept.push_back(std::move(superSet));
        } else if (assistantExerciseIsAllowed(exercises, profile, entry)) {
            kept.push_back(entry);
        }
    }
    return kept;
}

}  // namespace generator_coach

WorkoutPlanGeneratorService::NoCompatibleExercisesError::NoCompatibleExercisesError()
    : std::runtime_error("Generated workout contains no exercises compatible with the selected equipment profile.") {}

Json WorkoutPlanGeneratorService::filterAssistantExerciseDataForEquipment(
    const std::shared_ptr<UserEquipmentProfile> &equipmentProfile, const Json &entries) const {
    return generator_coach::filterEntries(exerciseService_, equipmentProfile.get(), entries);
}

WorkoutPtr WorkoutPlanGeneratorService::createWorkoutFromAssistantData(
    const Json &workoutData, QDateTime workoutReminderTime, std::shared_ptr<UserEquipmentProfile> equipmentProfile) {
    using namespace generator_coach;
    if (!workoutData.is_object()) throw RecordReadError(kWorkoutRecord, "", "the workout data is not a map");
    const Json &exercises = jsonAt(workoutData, "exercises");
    if (!exercises.is_array()) {
        throw RecordReadError(kWorkoutRecord, "exercises", exercises.is_null() ? "is missing" : "is not a list");
    }
    const std::optional<QString> name = record::strictText(workoutData, "name", kWorkoutRecord);
    const std::optional<QString> explanation = record::strictText(workoutData, "explanation", kWorkoutRecord);
    std::optional<std::size_t> cap;
    const Json &minutes = jsonAt(workoutData, "target_duration_minutes");
    if (!minutes.is_null()) {
        // 45.0 is a real, not an integer, however whole it is.
        if (!minutes.is_number_integer()) {
            throw RecordReadError(kWorkoutRecord, "target_duration_minutes", "is not an integer");
        }
        cap = entryCap(minutes);
    }

    const Json entries = filterAssistantExerciseDataForEquipment(equipmentProfile, exercises);
    if (entries.empty()) throw NoCompatibleExercisesError();
    const std::size_t count = cap ? std::min(*cap, entries.size()) : entries.size();

    // Every item is built before the workout exists: a build that throws
    // leaves nothing behind.
    std::vector<WorkoutItemPtr> items;
    items.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Json &entry = entries[i];
        if (isSuperSetEntry(entry)) {
            items.push_back(createWorkoutSuperSetFromAssistantData(entry, int(i)));
        } else {
            items.push_back(createWorkoutExerciseFromAssistantData(entry, int(i)));
        }
    }

    WorkoutPtr workout = createEmptyWorkout(std::move(workoutReminderTime));
    workout->explanation = explanation;
    workout->name = name;
    workout->setWorkoutItems(std::move(items));
    workout->orderWorkoutItems();
    return workout;
}

WorkoutPlanGeneratorService::SuperSetPtr WorkoutPlanGeneratorService::createWorkoutSuperSetFromAssistantData(
    const Json &supersetEntry, int workoutOrder) {
    using namespace generator_coach;
    if (!supersetEntry.is_object()) throw RecordReadError(kSuperSetRecord, "", "the superset entry is not a map");
    std::vector<ExercisePtr> members;
    const Json &list = jsonAt(supersetEntry, "exercises");
    if (list.is_array()) {
        members.reserve(list.size());
        for (const Json &member : list) {
            if (!member.is_object()) throw RecordReadError(kSuperSetRecord, "exercises", "holds a member that is not a map");
            members.push_back(createWorkoutExerciseFromAssistantData(member, workoutOrder));
        }
    }
    SuperSetPtr superSet = createWorkoutSuperSet(std::move(members));
    superSet->workoutOrder = workoutOrder;
    return superSet;
}

WorkoutPlanGeneratorService::ExercisePtr WorkoutPlanGeneratorService::createWorkoutExerciseFromAssistantData(
    const Json &exerciseEntry, int workoutOrder) {
    using namespace generator_coach;
    if (!exerciseEntry.is_object()) throw RecordReadError(kExerciseRecord, "", "the exercise entry is not a map");
    const QString id = requiredText(exerciseEntry, "id", kExerciseRecord);
    const std::vector<SetDetails> setDetails = setDetailsOf(exerciseEntry);
    const QStringList instructions = optionalTextList(exerciseEntry, "instructions", kExerciseRecord);
    const QStringList secondaryMuscles = optionalTextList(exerciseEntry, "secondary_target_muscles", kExerciseRecord);

    std::shared_ptr<const ExerciseItem> item = exerciseService_.returnSingleExerciseItem(id);
    if (!item) {
        // An exercise the catalogue does not know: a custom exercise item
        // made from the entry, which stays unsaved.
        const QString name = requiredText(exerciseEntry, "name", kExerciseRecord);
        const QString mainEquipment = requiredText(exerciseEntry, "main_equipment", kExerciseRecord);
        const QString primaryMuscle = requiredText(exerciseEntry, "primary_target_muscle", kExerciseRecord);
        const QString counterType = requiredText(exerciseEntry, "counter_type", kExerciseRecord);
        item = ExerciseService::createCustomExerciseFrom(id, clock_.now(), QString(), counterType, mainEquipment, name,
                                                         primaryMuscle, secondaryMuscles,
                                                         cachedUser_ ? cachedUser_->userId : std::nullopt,
                                                         instructions);
    }

    ExercisePtr exercise = createSingleWorkoutExercise(*item, workoutOrder, 0, 0, 0, 0, setDetails);
    exercise->exerciseInstructionsArray = instructions;
    return exercise;
}

}  // namespace korvella
