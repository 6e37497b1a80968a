#include "domain/workout_plan/protocols/workout_item.h"

#include "domain/record_reading.h"
#include "domain/record_writer.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_super_set.h"
#include "core/clock.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"

#include <algorithm>
#include <typeinfo>

namespace korvella {

WorkoutItem::WorkoutItem(const Json &dictionary, WorkoutItemType type, std::string_view recordName)
    : ShareableChangeNotifier(dictionary, recordName) {
    const Json &storedId = jsonAt(dictionary, "item_id");
    itemID = storedId.is_string() ? CompactIdText::fromUtf8(storedId.get_ref<const std::string &>())
                                  : CompactIdText(appIdGenerator().newId());
    sourceLogId = tryCastAt<QString>(dictionary, "source_log_id");
    workoutOrder = tryCastAt<int>(dictionary, "workout_order").value_or(0);
    trackedNotes = tryCastAt<QString>(dictionary, "tracked_notes").value_or(QString());
    workoutItemType = type;  // each kind is what it is, whatever the map says
}

namespace {
// A copy reads its sets back from their full map form, which differs from
// what a set stores in a few places: "baseline_reps" there is the set's
// repetitions, an absent records map reads back as an empty one, and a time
// stamp keeps only whole seconds. These fields come back from the original
// set, recursively through the drop sets; the ids too, so that the copy
// never depends on how the map form spells them.
void keepStoredSetFields(const std::vector<ExerciseStandardSetPtr> &from,
                         const std::vector<ExerciseStandardSetPtr> &to) {
    const std::size_t n = std::min(from.size(), to.size());
    for (std::size_t i = 0; i < n; ++i) {
        const ExerciseStandardSet *original = from[i].get();
        ExerciseStandardSet *copy = to[i].get();
        if (!original || !copy) continue;
        copy->itemId = original->itemId;
        copy->baseLineReps = original->baseLineReps;
        copy->timeStamp = original->timeStamp;
        copy->recordsMap = original->recordsMap;  // never edited in place: one map serves both
        keepStoredSetFields(original->dropSets, copy->dropSets);
    }
}

void keepStoredExerciseFields(const WorkoutExercise &from, WorkoutExercise &to) {
    to.itemID = from.itemID;
    to.sourceLogId = from.sourceLogId;
    to.exercisePrimaryMuscleFocus = from.exercisePrimaryMuscleFocus;  // a copy of its own drops it
    keepStoredSetFields(from.warmupSets(), to.warmupSets());
    keepStoredSetFields(from.workingSets(), to.workingSets());
}
}  // namespace

WorkoutItemPtr WorkoutItem::copyKeepingIdentity() const {
    WorkoutItemPtr copy = copyObject();
    copy->itemID = itemID;
    copy->sourceLogId = sourceLogId;
    copy->workout = workout;
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(this)) {
        if (auto *exerciseCopy = dynamic_cast<WorkoutExercise *>(copy.get())) {
            keepStoredExerciseFields(*exercise, *exerciseCopy);
        }
    } else if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(this)) {
        if (auto *superSetCopy = dynamic_cast<WorkoutSuperSet *>(copy.get())) {
            const std::size_t n = std::min(superSet->exercises.size(), superSetCopy->exercises.size());
            for (std::size_t i = 0; i < n; ++i) {
                if (!superSet->exercises[i] || !superSetCopy->exercises[i]) continue;
                keepStoredExerciseFields(*superSet->exercises[i], *superSetCopy->exercises[i]);
            }
        }
    }
    return copy;
}

bool WorkoutItem::operator==(const WorkoutItem &other) const {
    if (this == &other) return true;
    return typeid(*this) == typeid(other) && equals(other);
}

template <typename Writer>
void WorkoutItem::writeWorkoutItemFields(Writer &writer) const {
    writer.text("workout_item_type", toString(workoutItemType));
    writer.integer("workout_order", workoutOrder);
    writer.text("tracked_notes", trackedNotes);
    writeShareableFields(writer);
}
template void WorkoutItem::writeWorkoutItemFields(record::MapWriter &) const;
template void WorkoutItem::writeWorkoutItemFields(record::TextWriter &) const;

template <typename Writer>
void WorkoutItem::writeMassiveItemFields(Writer &writer) const {
    if (sourceLogId) writer.text("source_log_id", *sourceLogId);
}
template void WorkoutItem::writeMassiveItemFields(record::MapWriter &) const;
template void WorkoutItem::writeMassiveItemFields(record::TextWriter &) const;

Json WorkoutItem::workoutItemDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeWorkoutItemFields(writer); });
}

Json WorkoutItem::massiveWorkoutItemDictionaryObject() const {
    Json map = Json::object();
    if (sourceLogId) map["source_log_id"] = sourceLogId->toStdString();
    record::addEntries(map, workoutItemDictionaryObject());
    return map;
}

ExerciseStandardSetPtr WorkoutItem::createNewSet(const MeasurementUnit *unit) {
    auto set = ExerciseStandardSet::create();
    set->trackedValue = TrackedValue::create();
    set->elevation = TrackedValue::create(Json(), unit);
    set->isNewSet = true;
    return set;
}

void WorkoutItem::duplicateWorkoutExerciseSet(bool isWarmupSet, bool isPastWorkout,
                                              const ExerciseStandardSetPtr &sourceSet, WorkoutExercise &exercise) {
    auto copy = sourceSet->copyObject();
    copy->isNewSet = true;
    if (isPastWorkout) {
        copy->timeStamp = appClock().now();
        copy->setLogged = true;
    } else {
        copy->resetTrackingVariables();
    }
    auto &list = exercise.setList(isWarmupSet);
    std::vector<ExerciseStandardSetPtr> *target = &list;
    if (sourceSet->setType == ExerciseSetType::dropset && sourceSet->parentSetIndex) {
        const int parent = *sourceSet->parentSetIndex;
        if (parent >= 0 && parent < int(list.size())) target = &list[std::size_t(parent)]->dropSets;
    }
    if (target == &list && list.empty()) {
        list.push_back(copy);
    } else {
        const std::size_t at = std::min<std::size_t>(std::size_t(std::max(copy->setIndex + 1, 0)), target->size());
        target->insert(target->begin() + std::ptrdiff_t(at), copy);
    }
    exercise.orderAllSets();
    exercise.attachSets();
    exercise.notifyListeners();
}

void WorkoutItem::deleteWorkoutExerciseSet(bool isWarmupSet, const ExerciseStandardSet &targetSet,
                                           WorkoutExercise &exercise) {
    auto &list = exercise.setList(isWarmupSet);
    std::vector<ExerciseStandardSetPtr> *target = &list;
    if (targetSet.setType == ExerciseSetType::dropset && targetSet.parentSetIndex) {
        const int parent = *targetSet.parentSetIndex;
        if (parent < 0 || parent >= int(list.size())) return;
        target = &list[std::size_t(parent)]->dropSets;
    }
    if (targetSet.setIndex < 0 || targetSet.setIndex >= int(target->size())) return;
    target->erase(target->begin() + targetSet.setIndex);
    exercise.orderAllSets();
}

void WorkoutItem::updatePastWorkout(ExerciseLogServiceProtocol *service, bool isPastWorkout,
                                    WorkoutSessionItem *session) {
    if (!isPastWorkout || !workout) return;
    workout->pastWorkoutModified = true;
    if (service && session) service->updateAdvancedExerciseLogsFromWorkout(*workout, *session);
}

void WorkoutItem::addSet(ExerciseLogServiceProtocol *service, bool isPastWorkout, WorkoutSessionItem *session,
                         bool isWarmupSet) {
    if (auto *exercise = dynamic_cast<WorkoutExercise *>(this)) {
        const auto &list = exercise->setList(isWarmupSet);
        ExerciseStandardSetPtr source = list.empty() ? createNewSet(exercise->exerciseUnit()) : list.back();
        source->warmupSet = isWarmupSet;
        duplicateSet(service, isWarmupSet, isPastWorkout, source, session);
        exercise->attachSets();
    } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(this)) {
        for (const auto &member : superSet->exercises) {
            const auto &list = member->setList(isWarmupSet);
            ExerciseStandardSetPtr source = list.empty() ? createNewSet(member->exerciseUnit()) : list.back();
            source->warmupSet = isWarmupSet;
            duplicateWorkoutExerciseSet(isWarmupSet, isPastWorkout, source, *member);
            member->attachSets();
        }
    }
    notifyListeners();
}

void WorkoutItem::duplicateSet(ExerciseLogServiceProtocol *service, bool isWarmupSet, bool isPastWorkout,
                               const ExerciseStandardSetPtr &targetSet, WorkoutSessionItem *session) {
    if (auto *exercise = dynamic_cast<WorkoutExercise *>(this)) {
        duplicateWorkoutExerciseSet(isWarmupSet, isPastWorkout, targetSet, *exercise);
    } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(this)) {
        for (const auto &member : superSet->exercises) {
            const auto &list = member->setList(isWarmupSet);
            if (targetSet->setIndex < 0 || targetSet->setIndex >= int(list.size())) continue;
            duplicateWorkoutExerciseSet(isWarmupSet, isPastWorkout, list[std::size_t(targetSet->setIndex)], *member);
        }
    }
    notifyListeners();
    updatePastWorkout(service, isPastWorkout, session);
    notifyListeners();
}

void WorkoutItem::addDropSet(ExerciseLogServiceProtocol *service, bool isWarmupSet, bool isPastWorkout,
                             const ExerciseStandardSetPtr &targetSet, WorkoutSessionItem *session) {
    if (auto *exercise = dynamic_cast<WorkoutExercise *>(this)) {
        auto &list = exercise->setList(isWarmupSet);
        if (targetSet->setType == ExerciseSetType::dropset) {
            auto copy = targetSet->copyObject();
            if (isPastWorkout) {
                copy->timeStamp = targetSet->timeStamp;
                copy->setLogged = true;
            } else {
                copy->resetTrackingVariables();
            }
            copy->setType = ExerciseSetType::dropset;
            copy->parentSetIndex = targetSet->parentSetIndex;
            const int parent = targetSet->parentSetIndex.value_or(-1);
            if (parent >= 0 && parent < int(list.size())) {
                auto &drops = list[std::size_t(parent)]->dropSets;
                copy->setIndex = int(drops.size());
                copy->workoutExercise = exercise;
                drops.push_back(copy);
            }
        } else {
            const ExerciseStandardSetPtr &source = targetSet->dropSets.empty() ? targetSet : targetSet->dropSets.back();
            auto copy = source->copyObject();
            if (isPastWorkout) {
                copy->timeStamp = appClock().now();
                copy->setLogged = true;
            } else {
                copy->resetTrackingVariables();
            }
            copy->setType = ExerciseSetType::dropset;
            copy->setIndex = int(targetSet->dropSets.size());
            copy->parentSetIndex = targetSet->setIndex;
            copy->workoutExercise = exercise;
            targetSet->dropSets.push_back(copy);
            targetSet->orderDropSets(targetSet->setIndex);
        }
    }
    notifyListeners();
    updatePastWorkout(service, isPastWorkout, session);
    notifyListeners();
}

void WorkoutItem::deleteSet(ExerciseLogServiceProtocol *service, bool isWarmupSet, bool isPastWorkout,
                            const ExerciseStandardSetPtr &targetSet, WorkoutSessionItem *session) {
    if (auto *exercise = dynamic_cast<WorkoutExercise *>(this)) {
        deleteWorkoutExerciseSet(isWarmupSet, *targetSet, *exercise);
    } else if (auto *superSet = dynamic_cast<WorkoutSuperSet *>(this)) {
        const ExerciseStandardSet target = *targetSet;  // the members' lists may hold it
        for (const auto &member : superSet->exercises) {
            const auto &list = member->setList(isWarmupSet);
            if (target.setIndex < 0 || target.setIndex >= int(list.size())) continue;
            const ExerciseStandardSetPtr memberSet = list[std::size_t(target.setIndex)];
            deleteWorkoutExerciseSet(isWarmupSet, *memberSet, *member);
        }
    }
    notifyListeners();
    updatePastWorkout(service, isPastWorkout, session);
}

namespace {
bool firstRecord(const ExerciseStandardSet &set) {
    return set.recordsMap && !set.recordsMap->empty() && set.recordsMap->front().second;
}
}  // namespace

int WorkoutItem::getNumberOfPersonalRecords() const {
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(this)) {
        return int(exercise->getSetsWithPersonalRecords().size());
    }
    if (const auto *superSet = dynamic_cast<const WorkoutSuperSet *>(this)) {
        int count = 0;
        for (const auto &member : superSet->exercises) count += member->getNumberOfPersonalRecords();
        return count;
    }
    return 0;
}

std::vector<ExerciseStandardSetPtr> WorkoutItem::getSetsWithPersonalRecords() const {
    std::vector<ExerciseStandardSetPtr> out;
    if (const auto *exercise = dynamic_cast<const WorkoutExercise *>(this)) {
        for (const auto &set : exercise->allSets()) {
            if (firstRecord(*set)) out.push_back(set);
        }
    }
    return out;
}

int WorkoutItem::returnLatestSequentialSetIndex() const {
    const auto sets = returnSequentialSets();
    if (sets.empty()) return 0;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        if (!sets[i]->setLogged) return int(i);
    }
    return int(sets.size()) - 1;
}

}  // namespace korvella
