#include "domain/workout_plan/workout_exercise.h"

#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "domain/record_writer.h"
#include "domain/shared_record_texts.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"
#include "core/number_formatters.h"

#include <set>

namespace korvella {

namespace {
constexpr std::string_view kWorkoutExerciseRecord = "WorkoutExercise";

std::vector<ExerciseStandardSetPtr> readSets(const Json &map, std::string_view key, bool warmup) {
    std::vector<ExerciseStandardSetPtr> sets;
    const Json &list = jsonAt(map, key);
    if (!list.is_array()) return sets;
    sets.reserve(list.size());
    for (const Json &element : list) {
        if (element.is_object()) sets.push_back(ExerciseStandardSet::create(element, warmup));
    }
    return sets;
}

Json setsForm(const std::vector<ExerciseStandardSetPtr> &sets, Json (ExerciseStandardSet::*form)() const) {
    Json list = Json::array();
    for (const auto &set : sets) list.push_back(((*set).*form)());
    return list;
}

std::size_t hashTexts(const QStringList &l) {
    std::size_t h = 17;
    for (const QString &s : l) h = h * 31 + qHash(s);
    return h;
}

bool sameSets(const std::vector<ExerciseStandardSetPtr> &a, const std::vector<ExerciseStandardSetPtr> &b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto &x, const auto &y) {
               return x == y || (x && y && *x == *y);
           });
}
}  // namespace

bool isTimeBasedCounterType(ExerciseCounterType type) {
    switch (type) {
    case ExerciseCounterType::reps_only:
    case ExerciseCounterType::reps_and_weight:
    case ExerciseCounterType::reps:
    case ExerciseCounterType::bodyweight:
    case ExerciseCounterType::resistance_band_strength: return false;
    default: return true;
    }
}

WorkoutExercise::WorkoutExercise(ExerciseServiceProtocol *exerciseService, const Json &m)
    : WorkoutItem(m, WorkoutItemType::exercise, kWorkoutExerciseRecord), exerciseService_(exerciseService) {
    exerciseId = sharedTextAt(m, "exercise_id").value_or(QString());
    exerciseName = sharedTextAt(m, "exercise_name").value_or(QString());
    setWorkingSets(readSets(m, "working_sets", false));
    setWarmupSets(readSets(m, "warmup_sets", true));
    orderAllSets();
    if (const auto unit = tryCastAt<QString>(m, "exercise_unit")) cachedUnit_ = returnUnit(unit->toStdString());
    if (jsonAt(m, "exercise_counter_type").is_string()) {
        exerciseCounterType = fromJson(jsonAt(m, "exercise_counter_type"), ExerciseCounterType::reps_and_weight);
    }
    exerciseEquipment = sharedTextAt(m, "exercise_equipment").value_or(QString());
    exercisePrimaryMuscles = sharedTextsAt(m, "exercise_primary_muscles");
    // Written with the other muscles, so read back with them too.
    exercisePrimaryMuscleFocus = sharedTextAt(m, "exercise_primary_muscle_focus");
    exerciseSecondaryMuscles = sharedTextsAt(m, "exercise_secondary_muscles");
    exerciseIncrement = numberAt(m, "exercise_increment").value_or(1.0);
    exerciseCycleIndex = tryCastAt<int>(m, "exercise_cycle_index").value_or(0);
    exerciseInstructionsArray = sharedTextsAt(m, "exercise_instructions_array");
}

void WorkoutExercise::setWarmupSets(std::vector<ExerciseStandardSetPtr> sets) {
    warmupSets_ = std::move(sets);
    attachSets();
}

void WorkoutExercise::setWorkingSets(std::vector<ExerciseStandardSetPtr> sets) {
    workingSets_ = std::move(sets);
    attachSets();
}

void WorkoutExercise::attachSets() {
    for (auto *list : {&warmupSets_, &workingSets_}) {
        for (const auto &set : *list) {
            set->workoutExercise = this;
            for (const auto &drop : set->dropSets) drop->workoutExercise = this;
        }
    }
}

std::vector<ExerciseStandardSetPtr> WorkoutExercise::allSets() const {
    std::vector<ExerciseStandardSetPtr> out(warmupSets_);
    out.insert(out.end(), workingSets_.begin(), workingSets_.end());
    return out;
}

std::shared_ptr<const ExerciseItem> WorkoutExercise::exerciseItem() const {
    cachedItem_ = exerciseService_ ? exerciseService_->returnExerciseItem(*this) : nullptr;
    if (cachedItem_) {
        if (!cachedItem_->name.isEmpty() && cachedItem_->name != exerciseName) exerciseName = cachedItem_->name;
        if (!cachedItem_->instructionsArray.isEmpty()) exerciseInstructionsArray = cachedItem_->instructionsArray;
    }
    return cachedItem_;
}

const MeasurementUnit *WorkoutExercise::exerciseUnit() const {
    if (exerciseCounterType && !cachedUnit_ && exerciseService_) {
        cachedUnit_ = exerciseService_->returnTrackedUnit(*exerciseCounterType);
    }
    return cachedUnit_;
}

void WorkoutExercise::orderAllSets() {
    for (auto *list : {&warmupSets_, &workingSets_}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            (*list)[i]->setIndex = int(i);
            (*list)[i]->orderDropSets(int(i));
        }
    }
}

ExerciseCounterType WorkoutExercise::counterTypeInUse() const {
    if (exerciseCounterType) return *exerciseCounterType;
    if (const auto item = exerciseItem()) return item->exerciseCounterType;
    return ExerciseCounterType::reps;
}

std::vector<SetFieldType> WorkoutExercise::returnSetFieldSequence() const {
    using F = SetFieldType;
    switch (counterTypeInUse()) {
    case ExerciseCounterType::time:
    case ExerciseCounterType::time_only:
    case ExerciseCounterType::time_and_sets: return {F::added_weight, F::time};
    case ExerciseCounterType::time_and_distance: return {F::long_distance, F::time};
    case ExerciseCounterType::time_and_weight: return {F::weight, F::time};
    case ExerciseCounterType::reps_only:
    case ExerciseCounterType::bodyweight: return {F::added_weight, F::reps};
    case ExerciseCounterType::reps_and_weight:
    case ExerciseCounterType::reps: return {F::weight, F::reps};
    case ExerciseCounterType::resistance_band_strength: return {F::resistance_band_strength, F::reps};
    case ExerciseCounterType::resistance_band_strength_and_time: return {F::resistance_band_strength, F::time};
    case ExerciseCounterType::time_and_distance_and_incline: return {F::long_distance, F::incline, F::time};
    case ExerciseCounterType::time_and_distance_and_elevation: return {F::long_distance, F::elevation, F::time};
    case ExerciseCounterType::time_and_floors_and_steps: return {F::floors, F::steps, F::time};
    case ExerciseCounterType::time_and_distance_and_laps: return {F::swimming_distance, F::laps, F::time};
    case ExerciseCounterType::time_and_distance_and_resistance: return {F::long_distance, F::resistance, F::time};
    }
    return {F::weight, F::reps};
}

WorkoutKeyboardEntryType WorkoutExercise::returnWorkoutKeyboardEntryType(SetFieldType field) const {
    using K = WorkoutKeyboardEntryType;
    switch (field) {
    case SetFieldType::weight:
    case SetFieldType::added_weight:
        switch (fromString(std::string_view(exerciseEquipment.toStdString()), Equipment::bodyweight)) {
        case Equipment::barbell:
        case Equipment::smith_machine: return K::barbell_weight;
        case Equipment::dumbbell: return K::dumbbell_weight;
        case Equipment::kettlebell: return K::kettlebell_weight;
        case Equipment::exercise_ball: return K::medicine_ball_weight;
        default: return K::decimal;
        }
    case SetFieldType::reps:
    case SetFieldType::floors:
    case SetFieldType::steps:
    case SetFieldType::laps: return K::integer;
    case SetFieldType::time: return K::time;
    case SetFieldType::resistance_band_strength: return K::resistance_band_strength;
    case SetFieldType::rest_time: return K::restTime;
    default: return K::decimal;
    }
}

std::optional<QString> WorkoutExercise::returnCounterTypeRecommendationLabel() const {
    if (!exerciseItem()) return std::nullopt;
    return returnSetsAndRepsString(isTimeBasedCounterType(counterTypeInUse()));
}

QString WorkoutExercise::returnSetsAndRepsString(bool isTimeBased) const {
    const RecordTexts &texts = recordTexts();
    if (warmupSets_.empty() && workingSets_.empty()) return texts.countText("setCount", 0, formattedInt(0));
    const int total = int(warmupSets_.size() + workingSets_.size());
    const QString sets = texts.countText("setCount", total, formattedInt(total));
    std::set<int> values;
    for (const auto &set : allSets()) {
        values.insert(isTimeBased ? set->actualExerciseTime.value_or(set->exerciseTime)
                                  : set->actualReps.value_or(set->reps));
    }
    if (values.size() != 1) return sets;
    const int v = *values.begin();
    return sets + QStringLiteral(" x ") +
           (isTimeBased ? texts.durationText(v) : texts.countText("repCount", v, formattedInt(v)));
}

std::vector<SplitCategory> WorkoutExercise::returnSplitCategoriesFromPrimaryMuscles() const {
    std::vector<SplitCategory> out;
    if (const auto item = exerciseItem()) {
        for (const QString &m : item->primaryMuscles) out.push_back(splitCategoryOfMuscle(m));
    }
    return out;
}

std::vector<SplitCategory> WorkoutExercise::returnSplitCategoriesFromSecondaryMuscles() const {
    std::vector<SplitCategory> out;
    if (const auto item = exerciseItem()) {
        for (const QString &m : item->secondaryMuscles) out.push_back(splitCategoryOfMuscle(m));
    }
    return out;
}

QString WorkoutExercise::watchExerciseName() const {
    const auto item = exerciseItem();
    return item ? item->name : exerciseName;
}

template <typename Writer, typename WriteSet>
void WorkoutExercise::writeFieldsWith(Writer &writer, const WriteSet &writeSet) const {
    const auto sets = [&](std::string_view key, const std::vector<ExerciseStandardSetPtr> &list) {
        writer.array(key, [&](auto &items) {
            for (const auto &set : list) writeSet(items, *set);
        });
    };
    const auto texts = [&](std::string_view key, const QStringList &list) {
        writer.array(key, [&](auto &items) {
            for (const QString &text : list) items.textItem(text);
        });
    };
    writer.text("exercise_id", exerciseId);
    writer.text("exercise_name", exerciseName);
    sets("working_sets", workingSets_);
    sets("warmup_sets", warmupSets_);
    if (const MeasurementUnit *unit = exerciseUnit()) writer.text("exercise_unit", unit->storedSymbol());
    if (exerciseCounterType) writer.text("exercise_counter_type", toString(*exerciseCounterType));
    writer.text("exercise_equipment", exerciseEquipment);
    texts("exercise_primary_muscles", exercisePrimaryMuscles);
    if (exercisePrimaryMuscleFocus) writer.text("exercise_primary_muscle_focus", *exercisePrimaryMuscleFocus);
    texts("exercise_secondary_muscles", exerciseSecondaryMuscles);
    writer.integer("exercise_cycle_index", exerciseCycleIndex);
    writer.number("exercise_increment", exerciseIncrement);
    texts("exercise_instructions_array", exerciseInstructionsArray);
    writeWorkoutItemFields(writer);
}

template <typename Writer>
void WorkoutExercise::writeFields(Writer &writer) const {
    writeFieldsWith(writer, [](auto &items, const ExerciseStandardSet &set) {
        items.objectItem([&](auto &map) { set.writeFields(map); });
    });
}
template void WorkoutExercise::writeFields(record::MapWriter &) const;
template void WorkoutExercise::writeFields(record::TextWriter &) const;

template <typename Writer>
void WorkoutExercise::writeTrackedFields(Writer &writer) const {
    writeFieldsWith(writer, [](auto &items, const ExerciseStandardSet &set) {
        items.objectItem([&](auto &map) { set.writeTrackedFields(map); });
    });
}
template void WorkoutExercise::writeTrackedFields(record::MapWriter &) const;
template void WorkoutExercise::writeTrackedFields(record::TextWriter &) const;

Json WorkoutExercise::dictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeFields(writer); });
}

Json WorkoutExercise::trackedDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeTrackedFields(writer); });
}

template <typename Writer>
void WorkoutExercise::writeMassiveFields(Writer &writer) const {
    writeFieldsWith(writer, [](auto &items, const ExerciseStandardSet &set) {
        items.objectItem([&](auto &map) { set.writeMassiveFields(map); });
    });
    writeMassiveItemFields(writer);
}
template void WorkoutExercise::writeMassiveFields(record::MapWriter &) const;
template void WorkoutExercise::writeMassiveFields(record::TextWriter &) const;

Json WorkoutExercise::massiveDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeMassiveFields(writer); });
}

std::string WorkoutExercise::massiveDictionaryText() const {
    return record::TextWriter::document(record::TextWriter::Form::stored,
                                        [this](record::TextWriter &writer) { writeMassiveFields(writer); });
}

Json WorkoutExercise::aiDictionaryObject() const {
    Json map = Json::object();
    map["exercise_id"] = exerciseId.toStdString();
    map["exercise_name"] = exerciseName.toStdString();
    map["working_sets"] = setsForm(workingSets_, &ExerciseStandardSet::aiDictionaryObject);
    map["warmup_sets"] = setsForm(warmupSets_, &ExerciseStandardSet::aiDictionaryObject);
    map["exercise_counter_type"] = exerciseCounterType ? Json(std::string(toString(*exerciseCounterType))) : Json();
    map["exercise_primary_muscles"] = record::textListValue(exercisePrimaryMuscles);
    map["exercise_secondary_muscles"] = record::textListValue(exerciseSecondaryMuscles);
    const MeasurementUnit *unit = exerciseUnit();
    map["exercise_unit"] = unit ? Json(std::string(unit->storedSymbol())) : Json();
    return removeNull(std::move(map));
}

Json WorkoutExercise::watchObject(UnitSystem unitSystem) const {
    const auto sequence = returnSetFieldSequence();
    const QString name = watchExerciseName();  // the sets apply the same rule
    const auto label = returnCounterTypeRecommendationLabel();
    Json map = Json::object();
    map["itemId"] = itemID.toStdString();
    map["workoutItemType"] = "exercise";
    map["exerciseId"] = exerciseId.toStdString();
    map["exerciseName"] = name.toStdString();
    map["counterTypeLabel"] = label ? Json(label->toStdString()) : Json();
    Json headers = Json::array();
    headers.push_back(recordTexts().text("set").toStdString());
    for (SetFieldType type : sequence) headers.push_back(capitalisedFirst(setFieldLabel(type)).toStdString());
    map["setHeaders"] = std::move(headers);
    Json warmups = Json::array(), working = Json::array();
    for (const auto &set : warmupSets_) warmups.push_back(set->watchObject(*this, sequence, unitSystem));
    for (const auto &set : workingSets_) working.push_back(set->watchObject(*this, sequence, unitSystem));
    map["warmupSets"] = std::move(warmups);
    map["workingSets"] = std::move(working);
    return map;
}

void WorkoutExercise::updateFromWatchObject(UnitSystem unitSystem, const Json &map) {
    const std::vector<Json> warmups = castMapArray(jsonAt(map, "warmupSets"));
    const std::vector<Json> working = castMapArray(jsonAt(map, "workingSets"));
    for (std::size_t i = 0; i < warmups.size() && i < warmupSets_.size(); ++i) {
        warmupSets_[i]->updateFromWatchObject(unitSystem, warmups[i]);
    }
    for (std::size_t i = 0; i < working.size() && i < workingSets_.size(); ++i) {
        workingSets_[i]->updateFromWatchObject(unitSystem, working[i]);
    }
    notifyListeners();
}

WorkoutExercisePtr WorkoutExercise::copyExercise() const {
    auto copy = create(exerciseService_, massiveDictionaryObject());
    copy->itemID = appIdGenerator().newId();
    copy->exercisePrimaryMuscleFocus.reset();
    return copy;
}

WorkoutItemPtr WorkoutExercise::copyObject() const { return copyExercise(); }

void WorkoutExercise::setUpForTracking() {
    trackedNotes.clear();
    for (const auto &set : allSets()) set->setUpForTracking();
}

void WorkoutExercise::resetTrackingVariables() {
    for (const auto &set : allSets()) set->resetTrackingVariables();
}

void WorkoutExercise::setTimestampForAllSets(const QDateTime &timestamp) {
    for (const auto &set : allSets()) {
        if (!set->timeStamp) set->timeStamp = timestamp;
    }
}

void WorkoutExercise::incrementExerciseCycleIndexIfLogged() {
    if (returnNumberOfLoggedTotalSets() > 0) ++exerciseCycleIndex;
}

bool WorkoutExercise::isLoggingCompleted() const {
    const auto sets = allSets();
    return std::all_of(sets.begin(), sets.end(), [](const auto &s) { return s->setAndDropSetsLogged(); });
}

int WorkoutExercise::returnNumberOfTotalSets() const {
    int count = 0;
    for (const auto &set : allSets()) count += 1 + int(set->dropSets.size());
    return count;
}

int WorkoutExercise::returnNumberOfLoggedTotalSets() const {
    int count = 0;
    for (const auto &set : allSets()) {
        count += set->setLogged ? 1 : 0;
        for (const auto &drop : set->dropSets) count += drop->setLogged ? 1 : 0;
    }
    return count;
}

std::vector<ExerciseStandardSetPtr> WorkoutExercise::returnSequentialSets() const {
    std::vector<ExerciseStandardSetPtr> out;
    for (const auto &set : allSets()) {
        set->isSuperSetSet = false;
        out.push_back(set);
        out.insert(out.end(), set->dropSets.begin(), set->dropSets.end());
    }
    return out;
}

int WorkoutExercise::returnEstimateDuration(bool inSuperSet) const {
    const auto sequence = returnSetFieldSequence();
    const bool timed = std::find(sequence.begin(), sequence.end(), SetFieldType::time) != sequence.end();
    int seconds = 0;
    for (const auto &set : allSets()) {
        seconds += timed ? set->exerciseTime : set->reps * 10;
        if (!inSuperSet) seconds += set->restTime;
    }
    return seconds;
}

double WorkoutExercise::returnTotalTrackedWeightVolumeKg() const {
    double volume = 0;
    for (const auto &set : allSets()) {
        if (!set->setLogged || !set->actualTrackedValue || !set->actualTrackedValue->measurement) continue;
        const double kg = set->actualTrackedValue->measurement->converted(UnitKilograms::instance()).value;
        if (!exerciseCounterType) continue;
        switch (*exerciseCounterType) {
        case ExerciseCounterType::reps_and_weight:
        case ExerciseCounterType::reps:
        case ExerciseCounterType::reps_only:
        case ExerciseCounterType::bodyweight: volume += kg * set->actualReps.value_or(set->reps); break;
        case ExerciseCounterType::time_and_weight:
        case ExerciseCounterType::time_and_sets: volume += kg; break;
        default: break;
        }
    }
    return volume;
}

bool WorkoutExercise::equals(const WorkoutItem &other) const {
    const auto &o = static_cast<const WorkoutExercise &>(other);
    const bool sameEntry = (!cachedItem_ && !o.cachedItem_) ||
                           (cachedItem_ && o.cachedItem_ && (cachedItem_ == o.cachedItem_ || *cachedItem_ == *o.cachedItem_));
    return exerciseId == o.exerciseId && exerciseName == o.exerciseName && sameSets(warmupSets_, o.warmupSets_) &&
           sameSets(workingSets_, o.workingSets_) && exerciseCounterType == o.exerciseCounterType &&
           exerciseEquipment == o.exerciseEquipment && exercisePrimaryMuscles == o.exercisePrimaryMuscles &&
           exercisePrimaryMuscleFocus == o.exercisePrimaryMuscleFocus &&
           exerciseSecondaryMuscles == o.exerciseSecondaryMuscles && exerciseIncrement == o.exerciseIncrement &&
           exerciseCycleIndex == o.exerciseCycleIndex && exerciseService_ == o.exerciseService_ && sameEntry;
}

std::size_t WorkoutExercise::hashCode() const {
    std::size_t h = qHash(exerciseId) ^ qHash(exerciseName) ^ qHash(exerciseEquipment) ^
                    hashTexts(exercisePrimaryMuscles) ^ hashTexts(exerciseSecondaryMuscles) ^
                    qHash(exercisePrimaryMuscleFocus.value_or(QString())) ^
                    std::hash<double>{}(exerciseIncrement) ^ std::hash<int>{}(exerciseCycleIndex) ^
                    std::hash<const void *>{}(exerciseService_) ^
                    (exerciseCounterType ? std::size_t(*exerciseCounterType) + 1 : 0) ^
                    (cachedItem_ ? cachedItem_->hashCode() : 0);
    std::size_t sets = 17;
    for (const auto &set : allSets()) sets = sets * 31 + set->hashCode();
    return h ^ sets;
}

}  // namespace korvella
