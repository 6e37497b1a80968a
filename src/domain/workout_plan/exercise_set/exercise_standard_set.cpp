#include "domain/workout_plan/exercise_set/exercise_standard_set.h"

#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "domain/record_writer.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"
#include "core/local_time.h"
#include "core/number_formatters.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <mutex>
#include <tuple>

namespace korvella {

namespace {
constexpr std::string_view kExerciseStandardSetRecord = "ExerciseStandardSet";

template <typename E>
std::optional<E> optionalEnum(const Json &map, std::string_view key, E unknown) {
    const Json &v = jsonAt(map, key);
    if (!v.is_string()) return std::nullopt;
    return fromString(std::string_view(v.get_ref<const std::string &>()), unknown);
}

TrackedValuePtr optionalTrackedValue(const Json &map, std::string_view key) {
    const Json &v = jsonAt(map, key);
    if (!v.is_object() || v.empty()) return nullptr;
    return TrackedValue::createShared(v);
}

std::size_t hashOf(double v) { return std::hash<double>{}(v == 0 ? 0.0 : v); }
std::size_t hashOf(int v) { return std::hash<int>{}(v); }
std::size_t hashOf(bool v) { return v ? 1231 : 1237; }
template <typename E>
    requires std::is_enum_v<E>
std::size_t hashOf(E v) {
    return std::hash<int>{}(static_cast<int>(v)) * 131;
}
template <typename T>
std::size_t hashOf(const std::optional<T> &v) {
    return v ? hashOf(*v) : 0;
}
template <typename T>
std::size_t hashOf(const PackedOptional<T> &v) {
    return v ? hashOf(*v) : 0;
}
std::size_t hashOf(const TrackedValuePtr &v) { return v ? v->hashCode() : 0; }
std::size_t hashOf(const ExerciseTimeIntervalPtr &v) { return v ? v->hashCode() : 0; }
std::size_t hashOf(const CompactIdText &v) { return qHash(v); }
std::size_t hashOf(const std::optional<StoredDateTime> &v) {
    return v ? std::hash<qint64>{}(v->toMSecsSinceEpoch()) : 0;
}

// The template extras of a set with all of them zero.
const QSharedDataPointer<SetTemplateExtras> &zeroTemplateExtras() {
    static const QSharedDataPointer<SetTemplateExtras> extras = [] {
        QSharedDataPointer<SetTemplateExtras> made(new SetTemplateExtras);
        made->exerciseTimeInterval = ExerciseTimeInterval::create();
        return made;
    }();
    return extras;
}

// The logged extras of a set that holds none of them.
const QSharedDataPointer<ActualSetExtras> &noActualExtras() {
    static const QSharedDataPointer<ActualSetExtras> extras = [] {
        QSharedDataPointer<ActualSetExtras> made(new ActualSetExtras);
        made->exerciseTimeInterval = ExerciseTimeInterval::create();
        return made;
    }();
    return extras;
}

// What a set holds until its planned values are read or set.
const QSharedDataPointer<PlannedSetValues> &defaultPlanned() {
    static const QSharedDataPointer<PlannedSetValues> planned(new PlannedSetValues);
    return planned;
}
}  // namespace

SetUnits SetUnits::of(UnitSystem system) {
    return {&defaultLongDistanceUnit(system), &defaultMassUnit(system), &defaultShortDistanceUnit(system),
            &defaultSwimmingDistanceUnit(system)};
}

const MeasurementUnit *SetUnits::unitFor(SetFieldType type) const {
    switch (type) {
    case SetFieldType::weight:
    case SetFieldType::added_weight: return mass;
    case SetFieldType::long_distance: return longDistance;
    case SetFieldType::short_distance:
    case SetFieldType::elevation: return shortDistance;
    case SetFieldType::swimming_distance: return swimmingDistance;
    default: return nullptr;
    }
}

ExerciseStandardSet::ExerciseStandardSet(const Json &dictionary, bool warmupSet)
    : warmupSet(warmupSet), templateExtras_(zeroTemplateExtras()), planned_(defaultPlanned()),
      actualExtras_(noActualExtras()) {
    // Both branches are references: a map given is read where it is, not copied.
    static const Json noMap = Json::object();
    readFrom(dictionary.is_object() ? dictionary : noMap);
}

namespace {
// Distinct records maps kept for sharing; maps read past this many are each
// a set's own.
constexpr std::size_t kSharedRecordsMaps = 256;
}  // namespace

std::shared_ptr<const RecordsMap> sharedRecordsMap(RecordsMap entries) {
    static std::mutex guard;
    static std::vector<std::shared_ptr<const RecordsMap>> maps;
    const std::lock_guard lock(guard);
    for (const auto &held : maps) {
        if (*held == entries) return held;
    }
    auto made = std::make_shared<const RecordsMap>(std::move(entries));
    if (maps.size() < kSharedRecordsMaps) maps.push_back(made);
    return made;
}

namespace {
thread_local SetValueSharing *openSetSharing = nullptr;

// A scope shares at most this many distinct planned blocks.
constexpr std::size_t kSharedPlannedPerScope = 32;

}  // namespace

SetValueSharing::SetValueSharing() : outer_(openSetSharing) {
    if (!outer_) openSetSharing = this;
}

SetValueSharing::~SetValueSharing() {
    if (!outer_) openSetSharing = nullptr;
}

bool PlannedSetValues::operator==(const PlannedSetValues &o) const {
    return reps == o.reps && steps == o.steps && resistanceBandStrength == o.resistanceBandStrength &&
           laps == o.laps && floors == o.floors && resistance == o.resistance && incline == o.incline &&
           exerciseTime == o.exerciseTime && exerciseTimeType == o.exerciseTimeType &&
           sameInterval(exerciseTimeInterval, o.exerciseTimeInterval) &&
           sameTrackedValue(trackedValue, o.trackedValue) && sameTrackedValue(elevation, o.elevation) &&
           restTime == o.restTime;
}

bool PlannedSetValues::sameObjects(const PlannedSetValues &o) const {
    // Bit for bit for the reals: a shared block must write as each set's own did.
    const auto same = [](double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); };
    return reps == o.reps && steps == o.steps && resistanceBandStrength == o.resistanceBandStrength &&
           same(laps, o.laps) && same(floors, o.floors) && same(resistance, o.resistance) &&
           same(incline, o.incline) && exerciseTime == o.exerciseTime && exerciseTimeType == o.exerciseTimeType &&
           exerciseTimeInterval == o.exerciseTimeInterval && trackedValue == o.trackedValue &&
           elevation == o.elevation && restTime == o.restTime;
}

std::size_t PlannedSetValues::hashCode() const {
    return hashOf(reps) ^ hashOf(steps) ^ hashOf(resistanceBandStrength) ^ hashOf(laps) ^ hashOf(floors) ^
           hashOf(resistance) ^ hashOf(incline) ^ hashOf(exerciseTime) ^ hashOf(exerciseTimeType) ^
           hashOf(exerciseTimeInterval) ^ hashOf(trackedValue) ^ hashOf(elevation) ^ hashOf(restTime);
}

void ExerciseStandardSet::readPlanned(const Json &m) {
    using namespace record;
    PlannedSetValues read;
    read.reps = tryCastAt<int>(m, "planned_reps").value_or(0);
    read.steps = tryCastAt<int>(m, "planned_steps").value_or(0);
    read.resistanceBandStrength = optionalEnum(m, "planned_resistance_band_strength", ResistanceBandStrength::medium);
    read.laps = numberAt(m, "planned_laps").value_or(0);
    read.floors = numberAt(m, "planned_floors").value_or(0);
    read.resistance = numberAt(m, "planned_resistance").value_or(0);
    read.incline = numberAt(m, "planned_incline").value_or(0);
    read.exerciseTime = tryCastAt<int>(m, "planned_exercise_time").value_or(0);
    read.exerciseTimeType = fromJson(jsonAt(m, "planned_exercise_time_type"), ExerciseTimeType::standard);
    read.exerciseTimeInterval = ExerciseTimeInterval::create(mapAt(m, "planned_exercise_time_interval"));
    read.trackedValue = TrackedValue::createShared(mapAt(m, "planned_tracked_value"));
    read.elevation = TrackedValue::createShared(mapAt(m, "planned_tracked_elevation"));
    read.restTime = tryCastAt<int>(m, "planned_rest_time").value_or(60);
    if (SetValueSharing *scope = openSetSharing) {
        for (const auto &held : scope->planned_) {
            if (held->sameObjects(read)) {
                planned_ = held;
                return;
            }
        }
        planned_ = new PlannedSetValues(std::move(read));
        if (scope->planned_.size() < kSharedPlannedPerScope) scope->planned_.push_back(planned_);
        return;
    }
    planned_ = new PlannedSetValues(std::move(read));
}

namespace {
template <typename T>
bool sameBits(const PackedOptional<T> &a, const PackedOptional<T> &b) {
    if constexpr (std::is_same_v<T, double>) {
        return a.has_value() == b.has_value() &&
               (!a.has_value() || std::bit_cast<std::uint64_t>(*a) == std::bit_cast<std::uint64_t>(*b));
    } else {
        return a == b;
    }
}
}  // namespace

bool ActualSetExtras::operator==(const ActualSetExtras &o) const {
    return steps == o.steps && resistanceBandStrength == o.resistanceBandStrength && laps == o.laps &&
           floors == o.floors && resistance == o.resistance && incline == o.incline &&
           exerciseTimeType == o.exerciseTimeType && sameInterval(exerciseTimeInterval, o.exerciseTimeInterval) &&
           sameTrackedValue(elevation, o.elevation) && restTime == o.restTime;
}

bool ActualSetExtras::sameObjects(const ActualSetExtras &o) const {
    return sameBits(steps, o.steps) && sameBits(resistanceBandStrength, o.resistanceBandStrength) &&
           sameBits(laps, o.laps) && sameBits(floors, o.floors) && sameBits(resistance, o.resistance) &&
           sameBits(incline, o.incline) && sameBits(exerciseTimeType, o.exerciseTimeType) &&
           exerciseTimeInterval == o.exerciseTimeInterval && elevation == o.elevation &&
           sameBits(restTime, o.restTime);
}

std::size_t ActualSetExtras::hashCode() const {
    return hashOf(steps) ^ hashOf(resistanceBandStrength) ^ hashOf(laps) ^ hashOf(floors) ^ hashOf(resistance) ^
           hashOf(incline) ^ hashOf(exerciseTimeType) ^ hashOf(exerciseTimeInterval) ^ hashOf(elevation) ^
           hashOf(restTime);
}

bool SetTemplateExtras::operator==(const SetTemplateExtras &o) const {
    return laps == o.laps && floors == o.floors && resistance == o.resistance && incline == o.incline &&
           sameInterval(exerciseTimeInterval, o.exerciseTimeInterval);
}

std::size_t SetTemplateExtras::hashCode() const {
    return hashOf(laps) ^ hashOf(floors) ^ hashOf(resistance) ^ hashOf(incline) ^ hashOf(exerciseTimeInterval);
}

void ExerciseStandardSet::readTemplateExtras(const Json &m) {
    using namespace record;
    const double laps = numberAt(m, "laps").value_or(0);
    const double floors = numberAt(m, "floors").value_or(0);
    const double resistance = numberAt(m, "resistance").value_or(0);
    const double incline = numberAt(m, "incline").value_or(0);
    ExerciseTimeIntervalPtr interval = ExerciseTimeInterval::create(mapAt(m, "exercise_time_interval"));
    const SetTemplateExtras &zero = *zeroTemplateExtras();
    // Bit for bit: a minus zero is written as such, so it is a set's own.
    const auto isZero = [](double v) { return std::bit_cast<std::uint64_t>(v) == 0; };
    if (isZero(laps) && isZero(floors) && isZero(resistance) && isZero(incline) &&
        interval == zero.exerciseTimeInterval) {
        templateExtras_ = zeroTemplateExtras();
        return;
    }
    SetTemplateExtras *read = new SetTemplateExtras;
    read->laps = laps;
    read->floors = floors;
    read->resistance = resistance;
    read->incline = incline;
    read->exerciseTimeInterval = std::move(interval);
    templateExtras_ = read;
}

void ExerciseStandardSet::readActualExtras(const Json &m) {
    using namespace record;
    ActualSetExtras read;
    read.steps = tryCastAt<int>(m, "actual_tracked_steps");
    read.resistanceBandStrength =
        optionalEnum(m, "actual_tracked_resistance_band_strength", ResistanceBandStrength::medium);
    read.laps = numberAt(m, "actual_tracked_laps");
    read.floors = numberAt(m, "actual_tracked_floors");
    read.resistance = numberAt(m, "actual_tracked_resistance");
    read.incline = numberAt(m, "actual_tracked_incline");
    read.exerciseTimeType = optionalEnum(m, "actual_tracked_exercise_time_type", ExerciseTimeType::standard);
    read.exerciseTimeInterval = ExerciseTimeInterval::create(mapAt(m, "actual_tracked_exercise_time_interval"));
    read.elevation = optionalTrackedValue(m, "actual_tracked_elevation");
    read.restTime = tryCastAt<int>(m, "actual_tracked_rest_time");
    if (read.sameObjects(*noActualExtras())) {
        actualExtras_ = noActualExtras();
        return;
    }
    if (SetValueSharing *scope = openSetSharing) {
        for (const auto &held : scope->actualExtras_) {
            if (held->sameObjects(read)) {
                actualExtras_ = held;
                return;
            }
        }
        actualExtras_ = new ActualSetExtras(std::move(read));
        if (scope->actualExtras_.size() < kSharedPlannedPerScope) scope->actualExtras_.push_back(actualExtras_);
        return;
    }
    actualExtras_ = new ActualSetExtras(std::move(read));
}

void ExerciseStandardSet::readFrom(const Json &m) {
    using namespace record;
    const NowScope decoding;  // one reading of the clock for the tracked values' defaults
    const Json &storedId = jsonAt(m, "item_id");
    itemId = storedId.is_string() ? CompactIdText::fromUtf8(storedId.get_ref<const std::string &>())
                                  : CompactIdText(appIdGenerator().newId());
    reps = tryCastAt<int>(m, "reps").value_or(0);
    steps = tryCastAt<int>(m, "steps").value_or(0);
    resistanceBandStrength = fromJson(jsonAt(m, "resistance_band_strength"), ResistanceBandStrength::medium);
    readTemplateExtras(m);
    exerciseTime = tryCastAt<int>(m, "exercise_time").value_or(0);
    exerciseTimeType = fromJson(jsonAt(m, "exercise_time_type"), ExerciseTimeType::standard);
    std::tie(trackedValue, elevation) =
        TrackedValue::createTemplatePair(mapAt(m, "tracked_value"), mapAt(m, "elevation"), templateValuesShared_);
    restTime = tryCastAt<int>(m, "rest_time").value_or(60);
    setIndex = tryCastAt<int>(m, "set_index").value_or(0);
    setType = fromJson(jsonAt(m, "set_type"), ExerciseSetType::standard);

    dropSets.clear();
    if (const Json *drops = strictList(m, "drop_sets", kExerciseStandardSetRecord)) {
        for (const Json &drop : *drops) {
            if (drop.is_object()) dropSets.push_back(create(drop));
        }
    }
    timeStamp = storedDate(m, "time_stamp", kExerciseStandardSetRecord);

    readPlanned(m);

    actualReps = tryCastAt<int>(m, "actual_tracked_reps");
    actualExerciseTime = tryCastAt<int>(m, "actual_exercise_time");
    actualTrackedValue = optionalTrackedValue(m, "actual_tracked_value");
    readActualExtras(m);

    const Json &records = jsonAt(m, "actual_tracked_records_map");
    if (records.is_null()) {
        recordsMap = sharedRecordsMap({});
    } else if (!records.is_object()) {
        recordsMap = nullptr;
    } else {
        RecordsMap read;
        for (auto it = records.begin(); it != records.end(); ++it) {
            if (!it.value().is_boolean()) {
                throw RecordReadError(kExerciseStandardSetRecord, "actual_tracked_records_map", "holds a value that is not true or false");
            }
            const SetFieldType type = fromString(std::string_view(it.key()), SetFieldType::reps);
            const bool value = it.value().get<bool>();
            auto existing = std::find_if(read.begin(), read.end(), [&](const auto &e) { return e.first == type; });
            if (existing != read.end()) {
                existing->second = value;
            } else {
                read.emplace_back(type, value);
            }
        }
        recordsMap = sharedRecordsMap(std::move(read));
    }
    baseLineReps = tryCastAt<int>(m, "baseline_reps").value_or(0);
    setLogged = tryCastAt<bool>(m, "set_logged").value_or(false);
}

namespace {
template <typename Writer, typename Value>
void writeMapOrEmpty(Writer &writer, std::string_view key, const Value &value) {
    writer.object(key, [&](auto &map) {
        if (value) value->writeFields(map);
    });
}

template <typename Writer>
void writeId(Writer &writer, std::string_view key, const CompactIdText &id) {
    id.visitText([&](const auto &text) { writer.text(key, text); });
}

template <typename Writer, typename E>
void writeEnum(Writer &writer, std::string_view key, E value) {
    writer.text(key, toString(value));
}

// The template values the stored and the coach forms share, in their order.
template <typename Writer>
void writeTemplateFields(Writer &writer, const ExerciseStandardSet &set) {
    writeEnum(writer, "resistance_band_strength", set.resistanceBandStrength);
    const SetTemplateExtras &extras = set.templateExtras();
    writer.number("laps", extras.laps);
    writer.number("floors", extras.floors);
    writer.number("resistance", extras.resistance);
    writer.number("incline", extras.incline);
    writer.integer("exercise_time", set.exerciseTime);
    writeEnum(writer, "exercise_time_type", set.exerciseTimeType);
}

// The rest after the set and its place, written after the drop sets.
template <typename Writer>
void writeRestAndPlaceFields(Writer &writer, const ExerciseStandardSet &set) {
    writer.integer("rest_time", set.restTime);
    writer.integer("set_index", set.setIndex);
    writeEnum(writer, "set_type", set.setType);
}

// A records map written as a map: one key per field type, in the order of its
// first entry, with the value of its last.
template <typename Writer>
void writeRecordsMap(Writer &writer, const RecordsMap &records) {
    for (std::size_t i = 0; i < records.size(); ++i) {
        const SetFieldType type = records[i].first;
        bool seen = false;
        for (std::size_t j = 0; j < i && !seen; ++j) seen = records[j].first == type;
        if (seen) continue;
        bool value = records[i].second;
        for (std::size_t j = i + 1; j < records.size(); ++j) {
            if (records[j].first == type) value = records[j].second;
        }
        writer.boolean(toString(type), value);
    }
}

// The stored form's fields, with `baselineReps` and each drop set written
// by writeDrop(map, drop): the stored form and the massive form share them.
template <typename Writer, typename WriteDrop>
void writeStoredFields(Writer &writer, const ExerciseStandardSet &set, int baselineReps, const WriteDrop &writeDrop) {
    writeId(writer, "item_id", set.itemId);
    writer.integer("reps", set.reps);
    writer.integer("steps", set.steps);
    writer.integer("baseline_reps", baselineReps);
    writeTemplateFields(writer, set);
    writeMapOrEmpty(writer, "exercise_time_interval", set.templateExtras().exerciseTimeInterval);
    writeMapOrEmpty(writer, "tracked_value", set.trackedValue);
    writeMapOrEmpty(writer, "elevation", set.elevation);
    writer.array("drop_sets", [&](auto &list) {
        for (const auto &drop : set.dropSets) list.objectItem([&](auto &map) { writeDrop(map, *drop); });
    });
    writeRestAndPlaceFields(writer, set);
}

// The tracked form's planned values, in their order.
template <typename Writer>
void writePlannedFields(Writer &writer, const ExerciseStandardSet &set) {
    const PlannedSetValues &planned = set.planned();
    writer.integer("planned_reps", planned.reps);
    writer.integer("planned_steps", planned.steps);
    if (planned.resistanceBandStrength) {
        writeEnum(writer, "planned_resistance_band_strength", *planned.resistanceBandStrength);
    }
    writer.number("planned_laps", planned.laps);
    writer.number("planned_floors", planned.floors);
    writer.number("planned_resistance", planned.resistance);
    writer.number("planned_incline", planned.incline);
    writer.integer("planned_exercise_time", planned.exerciseTime);
    writeEnum(writer, "planned_exercise_time_type", planned.exerciseTimeType);
    writeMapOrEmpty(writer, "planned_exercise_time_interval", planned.exerciseTimeInterval);
    writeMapOrEmpty(writer, "planned_tracked_value", planned.trackedValue);
    writeMapOrEmpty(writer, "planned_tracked_elevation", planned.elevation);
    writer.integer("planned_rest_time", planned.restTime);
}

// The tracked form's logged values, in their order.
template <typename Writer>
void writeActualFields(Writer &writer, const ExerciseStandardSet &set) {
    // A set that was never logged has no time stamp, and none is made up.
    if (set.timeStamp) writer.date("time_stamp", *set.timeStamp);
    if (set.actualReps) writer.integer("actual_tracked_reps", *set.actualReps);
    const ActualSetExtras &extras = set.actualExtras();
    if (extras.steps) writer.integer("actual_tracked_steps", *extras.steps);
    if (extras.resistanceBandStrength) {
        writeEnum(writer, "actual_tracked_resistance_band_strength", *extras.resistanceBandStrength);
    }
    if (extras.laps) writer.number("actual_tracked_laps", *extras.laps);
    if (extras.floors) writer.number("actual_tracked_floors", *extras.floors);
    if (extras.resistance) writer.number("actual_tracked_resistance", *extras.resistance);
    if (extras.incline) writer.number("actual_tracked_incline", *extras.incline);
    if (set.actualExerciseTime) writer.integer("actual_exercise_time", *set.actualExerciseTime);
    if (extras.exerciseTimeType) {
        writeEnum(writer, "actual_tracked_exercise_time_type", *extras.exerciseTimeType);
    }
    writeMapOrEmpty(writer, "actual_tracked_exercise_time_interval", extras.exerciseTimeInterval);
    writeMapOrEmpty(writer, "actual_tracked_value", set.actualTrackedValue);
    writeMapOrEmpty(writer, "actual_tracked_elevation", extras.elevation);
    if (extras.restTime) writer.integer("actual_tracked_rest_time", *extras.restTime);
    if (set.recordsMap) {
        writer.object("actual_tracked_records_map", [&](auto &map) { writeRecordsMap(map, *set.recordsMap); });
    }
}
}  // namespace

template <typename Writer>
void ExerciseStandardSet::writeFields(Writer &writer) const {
    writeStoredFields(writer, *this, baseLineReps,
                      [](auto &map, const ExerciseStandardSet &drop) { drop.writeFields(map); });
}
template void ExerciseStandardSet::writeFields(record::MapWriter &) const;
template void ExerciseStandardSet::writeFields(record::TextWriter &) const;

template <typename Writer>
void ExerciseStandardSet::writeTrackedFields(Writer &writer) const {
    writeId(writer, "item_id", itemId);
    writePlannedFields(writer, *this);
    writer.array("drop_sets", [&](auto &list) {
        for (const auto &drop : dropSets) list.objectItem([&](auto &map) { drop->writeTrackedFields(map); });
    });
    writeRestAndPlaceFields(writer, *this);
    writeActualFields(writer, *this);
    writer.integer("baseline_reps", reps);
    writer.boolean("set_logged", setLogged);
}
template void ExerciseStandardSet::writeTrackedFields(record::MapWriter &) const;
template void ExerciseStandardSet::writeTrackedFields(record::TextWriter &) const;

// The stored form with the tracked form laid over it: the keys both forms
// have keep the stored form's place and take the tracked form's value (the
// baseline reps are the reps), the tracked form's other keys follow in its
// order, and the drop sets are in this same form.
template <typename Writer>
void ExerciseStandardSet::writeMassiveFields(Writer &writer) const {
    writeStoredFields(writer, *this, reps,
                      [](auto &map, const ExerciseStandardSet &drop) { drop.writeMassiveFields(map); });
    writePlannedFields(writer, *this);
    writeActualFields(writer, *this);
    writer.boolean("set_logged", setLogged);
}
template void ExerciseStandardSet::writeMassiveFields(record::MapWriter &) const;
template void ExerciseStandardSet::writeMassiveFields(record::TextWriter &) const;

Json ExerciseStandardSet::dictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeFields(writer); });
}

Json ExerciseStandardSet::trackedDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeTrackedFields(writer); });
}

Json ExerciseStandardSet::massiveDictionaryObject() const {
    return record::mapOf([this](record::MapWriter &writer) { writeMassiveFields(writer); });
}

Json ExerciseStandardSet::aiDictionaryObject() const {
    const auto amount = [](const TrackedValuePtr &v) {
        return v && v->measurement ? v->measurement->value : 0.0;
    };
    Json map = Json::object();
    record::MapWriter writer(map);
    writer.integer("reps", reps);
    writer.integer("steps", steps);
    writeTemplateFields(writer, *this);
    writer.number("tracked_value", amount(trackedValue));
    writer.number("elevation", amount(elevation));
    writeRestAndPlaceFields(writer, *this);
    return map;
}

Json ExerciseStandardSet::watchObject(const WorkoutExercise &exercise, const std::vector<SetFieldType> &setFieldSequence,
                                      UnitSystem unitSystem, bool isDropSet) const {
    const QString exerciseName = exercise.watchExerciseName();
    const SetUnits units = SetUnits::of(unitSystem);
    Json map = Json::object();
    map["itemId"] = itemId.toStdString();
    map["exerciseName"] = exerciseName.toStdString();
    map["setNumber"] = setIndex;
    map["restTime"] = restTime;
    Json fields = Json::array();
    fields.push_back(Json{{"title", recordTexts().text("set").toStdString()},
                          {"value", formattedInt(setIndex + 1).toStdString()},
                          {"numberFormatter", Json{{"maximumFractionDigits", 0}}},
                          {"unit", ""}});
    for (SetFieldType type : setFieldSequence) {
        const NumberFormatter formatter =
            setFieldNumberFormatter(type);
        Json field = Json::object();
        field["raw_set_field"] = std::string(toString(type));
        field["title"] = capitalisedFirst(setFieldLabel(type)).toStdString();
        field["value"] = returnEntry(units, formatter, type).toStdString();
        field["numberFormatter"] = Json{{"maximumFractionDigits", formatter.maxFractionDigits()}};
        const MeasurementUnit *unit = units.unitFor(type);
        field["unit"] = unit ? unit->symbol().toStdString() : std::string();
        if (type == SetFieldType::resistance_band_strength) {
            Json values = Json::array();
            for (ResistanceBandStrength band : EnumTraits<ResistanceBandStrength>::values) {
                Json entry = Json::object();
                entry[std::string(toString(band))] = capitalisedFirst(resistanceBandLabel(band)).toStdString();
                values.push_back(std::move(entry));
            }
            field["resistance_band_values"] = std::move(values);
            field["raw_resistance_band_value"] = std::string(toString(resistanceBandStrength));
        }
        if (type == SetFieldType::time) field["raw_exercise_time"] = exerciseTime;
        fields.push_back(removeNull(std::move(field)));
    }
    map["setFields"] = std::move(fields);
    Json drops = Json::array();
    for (const auto &drop : dropSets) drops.push_back(drop->watchObject(exercise, setFieldSequence, unitSystem, true));
    map["dropSets"] = std::move(drops);
    map["warmupSet"] = warmupSet;
    map["setLogged"] = setLogged;
    if (timeStamp) map["timeStamp"] = timeStamp->toMSecsSinceEpoch();
    map["isDropSet"] = isDropSet;
    return map;
}

ExerciseStandardSetPtr ExerciseStandardSet::copyObject() const {
    auto copy = create(massiveDictionaryObject());
    copy->itemId = appIdGenerator().newId();
    copy->warmupSet = warmupSet;
    copy->workoutExercise = workoutExercise;
    copy->isNewSet = isNewSet;
    return copy;
}

bool ExerciseStandardSet::operator==(const ExerciseStandardSet &o) const {
    if (this == &o) return true;
    const bool drops = dropSets.size() == o.dropSets.size() &&
                       std::equal(dropSets.begin(), dropSets.end(), o.dropSets.begin(),
                                  [](const auto &a, const auto &b) { return a == b || (a && b && *a == *b); });
    return itemId == o.itemId && reps == o.reps && steps == o.steps &&
           resistanceBandStrength == o.resistanceBandStrength &&
           (templateExtras_ == o.templateExtras_ || templateExtras() == o.templateExtras()) &&
           exerciseTime == o.exerciseTime && exerciseTimeType == o.exerciseTimeType &&
           sameTrackedValue(trackedValue, o.trackedValue) && sameTrackedValue(elevation, o.elevation) &&
           restTime == o.restTime && setIndex == o.setIndex && setType == o.setType &&
           parentSetIndex == o.parentSetIndex && drops && timeStamp == o.timeStamp &&
           (planned_ == o.planned_ || planned() == o.planned()) &&
           actualReps == o.actualReps && actualExerciseTime == o.actualExerciseTime &&
           sameTrackedValue(actualTrackedValue, o.actualTrackedValue) &&
           (actualExtras_ == o.actualExtras_ || actualExtras() == o.actualExtras()) &&
           recordsMap == o.recordsMap && baseLineReps == o.baseLineReps && setLogged == o.setLogged &&
           warmupSet == o.warmupSet && isSuperSetSet == o.isSuperSetSet &&
           isLastInSuperSetRound == o.isLastInSuperSetRound;
}

std::size_t ExerciseStandardSet::hashCode() const {
    std::size_t h = hashOf(itemId) ^ hashOf(reps) ^ hashOf(steps) ^ hashOf(resistanceBandStrength) ^
                    templateExtras().hashCode() ^ hashOf(exerciseTime) ^ hashOf(exerciseTimeType) ^ hashOf(trackedValue) ^
                    hashOf(elevation) ^ hashOf(restTime) ^ hashOf(setIndex) ^ hashOf(setType) ^
                    hashOf(parentSetIndex) ^ hashOf(timeStamp);
    for (const auto &drop : dropSets) h ^= drop ? drop->hashCode() : 0;
    h ^= planned().hashCode();
    h ^= hashOf(actualReps) ^ hashOf(actualExerciseTime) ^ hashOf(actualTrackedValue) ^ actualExtras().hashCode();
    h ^= std::hash<const void *>{}(recordsMap.get()) ^ hashOf(baseLineReps) ^ hashOf(setLogged) ^
         hashOf(warmupSet) ^ hashOf(isSuperSetSet) ^ hashOf(isLastInSuperSetRound);
    return h;
}

}  // namespace korvella
