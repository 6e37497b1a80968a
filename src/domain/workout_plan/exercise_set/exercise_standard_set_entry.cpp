// Entry, display, editing and tracking operations of ExerciseStandardSet.

#include "core/korvella_logger.h"
#include "domain/record_error_reports.h"
#include "domain/record_texts.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "core/constants.h"
#include "core/extensions.h"
#include "core/helper_functions.h"
#include "core/number_formatters.h"

#include <QLocale>

#include <cmath>
#include <stdexcept>

namespace korvella {

namespace {
// A number read with the field's formatter; none when unreadable or not finite.
std::optional<double> readNumber(const NumberFormatter &format, const QString &text) {
    try {
        const double v = format.parse(text);
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    } catch (const FormatError &) {
        return std::nullopt;
    }
}

// A plain decimal number, whatever the locale.
std::optional<double> readPlainNumber(const QString &text) {
    bool ok = false;
    const double v = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

int truncated(double v) {
    const double t = std::trunc(v);
    if (t >= 2147483647.0) return 2147483647;
    if (t <= -2147483648.0) return -2147483647 - 1;
    return static_cast<int>(t);
}

// Sets a field that takes one number; counts and seconds keep its whole part.
void setNumberField(ExerciseStandardSet &set, SetFieldType type, double v) {
    switch (type) {
    case SetFieldType::reps: set.setReps(truncated(v)); break;
    case SetFieldType::steps: set.setSteps(truncated(v)); break;
    case SetFieldType::time: set.setExerciseTime(truncated(v)); break;
    case SetFieldType::rest_time: set.setRestTime(truncated(v)); break;
    case SetFieldType::floors: set.setFloors(v); break;
    case SetFieldType::laps: set.setLaps(v); break;
    case SetFieldType::resistance: set.setResistance(v); break;
    case SetFieldType::incline: set.setIncline(v); break;
    default: break;
    }
}

QString normalizedBandEntry(const QString &text) {
    QString out;
    for (QChar c : text.toLower()) {
        if (c.isSpace() || c == QLatin1Char('_') || c == QLatin1Char('-')) continue;
        out.append(c);
    }
    return out.trimmed();
}

// A malformed watch payload.
class WatchPayloadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
}  // namespace

QString resistanceBandLabel(ResistanceBandStrength strength) { return recordTexts().text(toString(strength)); }

QString capitalisedFirst(QString text) {
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

QString setFieldLabel(SetFieldType type) {
    switch (type) {
    case SetFieldType::long_distance:
    case SetFieldType::short_distance:
    case SetFieldType::swimming_distance: return recordTexts().text("distance");
    default: return recordTexts().text(toString(type));
    }
}

NumberFormatter setFieldNumberFormatter(SetFieldType type) {
    switch (type) {
    case SetFieldType::weight:
    case SetFieldType::added_weight:
    case SetFieldType::long_distance:
    case SetFieldType::short_distance:
    case SetFieldType::swimming_distance:
    case SetFieldType::elevation:
    case SetFieldType::resistance:
    case SetFieldType::incline: return decimalNumberFormatter();
    default: return integerNumberFormatter();
    }
}

QDateTime ExerciseStandardSet::minimumValidTimestamp() {
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
}

ResistanceBandStrength ExerciseStandardSet::parseResistanceBandStrength(const QString &text) {
    const QString trimmed = text.trimmed();
    bool isIndex = false;
    const int index = trimmed.toInt(&isIndex);
    const auto &values = EnumTraits<ResistanceBandStrength>::values;
    if (isIndex && index >= 0 && index < int(values.size())) return values[std::size_t(index)];
    const QString wanted = normalizedBandEntry(trimmed);
    for (ResistanceBandStrength band : values) {
        if (wanted == normalizedBandEntry(storedName(band)) || wanted == normalizedBandEntry(resistanceBandLabel(band))) {
            return band;
        }
    }
    return ResistanceBandStrength::medium;
}

void ExerciseStandardSet::setReps(int v) { reps = v, actualReps = v; }
void ExerciseStandardSet::setSteps(int v) { steps = v, editActualExtras().steps = v; }
void ExerciseStandardSet::setExerciseTime(int v) { exerciseTime = v, actualExerciseTime = v; }
void ExerciseStandardSet::setRestTime(int v) { restTime = v, editActualExtras().restTime = v; }
void ExerciseStandardSet::setLaps(double v) { editTemplateExtras().laps = v, editActualExtras().laps = v; }
void ExerciseStandardSet::setFloors(double v) { editTemplateExtras().floors = v, editActualExtras().floors = v; }
void ExerciseStandardSet::setResistance(double v) {
    editTemplateExtras().resistance = v, editActualExtras().resistance = v;
}
void ExerciseStandardSet::setIncline(double v) { editTemplateExtras().incline = v, editActualExtras().incline = v; }
void ExerciseStandardSet::setElevation(const TrackedValuePtr &v) { elevation = v, editActualExtras().elevation = v; }
void ExerciseStandardSet::setResistanceBandStrength(ResistanceBandStrength v) {
    resistanceBandStrength = v, editActualExtras().resistanceBandStrength = v;
}

TrackedValuePtr ExerciseStandardSet::createNewTrackedValue(const MeasurementUnit &unit) {
    return TrackedValue::create(Json::object(), &unit);
}

void ExerciseStandardSet::ownTemplateValues() {
    if (!templateValuesShared_) return;
    templateValuesShared_ = false;
    const auto own = [this](TrackedValuePtr &value) {
        if (!value) return;
        const TrackedValuePtr held = value;
        value = std::make_shared<TrackedValue>(*held);
        if (planned().trackedValue == held) editPlanned().trackedValue = value;
        if (planned().elevation == held) editPlanned().elevation = value;
        if (actualTrackedValue == held) actualTrackedValue = value;
        if (actualExtras().elevation == held) editActualExtras().elevation = value;
    };
    own(trackedValue);
    own(elevation);
}

void ExerciseStandardSet::setTrackedValue(const TrackedValuePtr &value) {
    if (!value || !value->measurement) return;
    const Measurement given = *value->measurement;  // `value` may be trackedValue itself
    ownTemplateValues();
    if (trackedValue && trackedValue->measurement) trackedValue->measurement->value = given.value;
    actualTrackedValue = createNewTrackedValue(given.unit());
    actualTrackedValue->measurement->value = given.value;
}

void ExerciseStandardSet::updateSet(const SetUnits &units, const QString &rawEntry, const NumberFormatter &numberFormat,
                                    SetFieldType type) {
    applyEntry(units, readEntry(rawEntry, numberFormat, type), type);
}

SetEntryValue ExerciseStandardSet::readEntry(const QString &rawEntry, const NumberFormatter &numberFormat,
                                             SetFieldType type) {
    QString entry = rawEntry.trimmed();
    if (entry.isEmpty()) entry = formatted(0.0);
    SetEntryValue value;
    switch (type) {
    case SetFieldType::time:
    case SetFieldType::rest_time:
        // Seconds are typed as plain numbers, whatever the locale.
        value.number = readPlainNumber(entry);
        break;
    case SetFieldType::resistance_band_strength:
        value.band = parseResistanceBandStrength(rawEntry);
        break;
    default:
        value.number = readNumber(numberFormat, entry);
        break;
    }
    return value;
}

void ExerciseStandardSet::applyEntry(const SetUnits &units, const SetEntryValue &value, SetFieldType type) {
    switch (type) {
    case SetFieldType::weight:
    case SetFieldType::added_weight:
    case SetFieldType::long_distance:
    case SetFieldType::short_distance:
    case SetFieldType::swimming_distance: {
        const MeasurementUnit &unit = *units.unitFor(type);
        ownTemplateValues();
        if (!trackedValue || !trackedValue->measurement) trackedValue = createNewTrackedValue(unit);
        if (value.number) {
            trackedValue->measurement->setUnit(unit);
            trackedValue->measurement->value = *value.number;
        }
        setTrackedValue(trackedValue);
        break;
    }
    case SetFieldType::reps:
    case SetFieldType::steps:
    case SetFieldType::floors:
    case SetFieldType::laps:
    case SetFieldType::resistance:
    case SetFieldType::incline:
    case SetFieldType::time:
    case SetFieldType::rest_time:
        if (value.number) setNumberField(*this, type, *value.number);
        break;
    case SetFieldType::elevation:
        if (value.number) {
            ownTemplateValues();
            if (!elevation || !elevation->measurement) elevation = createNewTrackedValue(*units.shortDistance);
            elevation->measurement->value = *value.number;
            setElevation(elevation);
        }
        break;
    case SetFieldType::resistance_band_strength:
        setResistanceBandStrength(value.band);
        break;
    }
}

QString ExerciseStandardSet::returnEntry(const SetUnits &units, const NumberFormatter &numberFormat,
                                         SetFieldType type, EntryOptions options) const {
    const RecordTexts &texts = recordTexts();
    switch (type) {
    case SetFieldType::weight:
    case SetFieldType::added_weight:
    case SetFieldType::long_distance:
    case SetFieldType::short_distance:
    case SetFieldType::swimming_distance: {
        const MeasurementUnit &unit = *units.unitFor(type);
        const bool isMass = type == SetFieldType::weight || type == SetFieldType::added_weight;
        Measurement m = actualTrackedValue && actualTrackedValue->measurement ? *actualTrackedValue->measurement
                        : trackedValue && trackedValue->measurement        ? *trackedValue->measurement
                                                                           : Measurement(0, unit);
        if (m.unit().type() == (isMass ? UnitType::mass : UnitType::length)) m = m.converted(unit);
        const bool showZero = options.displayMode && type != SetFieldType::added_weight;
        if (m.value > 0 || showZero) {
            return options.withUnit ? m.returnString(numberFormat) : numberFormat.format(m.value);
        }
        return {};
    }
    case SetFieldType::reps: {
        const int n = actualReps.value_or(reps);
        const QString text = numberFormat.format(double(n));
        return options.withUnit ? texts.countText("repCount", n, text) : text;
    }
    case SetFieldType::time: {
        const int seconds = actualExerciseTime.value_or(exerciseTime);
        if (options.rawValues) return QString::number(seconds);
        if (options.withUnit || seconds > 0) return texts.durationText(seconds);
        return {};
    }
    case SetFieldType::floors: {
        const double v = actualExtras().floors.value_or(templateExtras().floors);
        if (std::floor(v) < 1) return {};
        const QString text = numberFormat.format(v);
        return options.withUnit ? texts.countText("floorCount", v, text) : text;
    }
    case SetFieldType::steps: {
        const int v = actualExtras().steps.value_or(steps);
        if (v < 1) return {};
        const QString text = numberFormat.format(double(v));
        return options.withUnit ? texts.countText("stepCount", v, text) : text;
    }
    case SetFieldType::laps: {
        const double v = actualExtras().laps.value_or(templateExtras().laps);
        if (std::floor(v) < 1) return {};
        const QString text = numberFormat.format(v);
        return options.withUnit ? texts.countText("lapCount", v, text) : text;
    }
    case SetFieldType::elevation: {
        const TrackedValuePtr &actualElevation = actualExtras().elevation;
        const double v = actualElevation && actualElevation->measurement ? actualElevation->measurement->value
                         : elevation && elevation->measurement         ? elevation->measurement->value
                                                                       : 0.0;
        return v > 0 ? numberFormat.format(v) : QString();
    }
    case SetFieldType::resistance: {
        const double v = actualExtras().resistance.value_or(templateExtras().resistance);
        return v > 0 ? numberFormat.format(v) : QString();
    }
    case SetFieldType::incline: {
        const double v = actualExtras().incline.value_or(templateExtras().incline);
        return v > 0 ? numberFormat.format(v) : QString();
    }
    case SetFieldType::resistance_band_strength:
        if (options.rawValues) return QString::number(enumIndex(resistanceBandStrength));
        return capitalisedFirst(resistanceBandLabel(resistanceBandStrength));
    case SetFieldType::rest_time: {
        if (isSuperSetSet && !isLastInSuperSetRound) {
            return texts.durationText(0) + QStringLiteral(" (") + texts.text("super_set") + QLatin1Char(')');
        }
        const int seconds = actualExtras().restTime.value_or(restTime);
        return options.rawValues ? QString::number(seconds) : texts.durationText(seconds);
    }
    }
    return {};
}

void ExerciseStandardSet::resetTrackingVariables() {
    // The logged values become the template ones: the set's own, so that an
    // edit of them in place shows in no other set.
    ownTemplateValues();
    timeStamp.reset();
    recordsMap.reset();
    setLogged = false;
    actualReps = reps;
    actualExerciseTime = exerciseTime;
    actualTrackedValue = trackedValue;
    ActualSetExtras extras;
    extras.steps = steps;
    extras.resistanceBandStrength = resistanceBandStrength;
    extras.laps = templateExtras().laps;
    extras.floors = templateExtras().floors;
    extras.resistance = templateExtras().resistance;
    extras.incline = templateExtras().incline;
    extras.exerciseTimeType = exerciseTimeType;
    extras.restTime = restTime;
    extras.exerciseTimeInterval = templateExtras().exerciseTimeInterval;
    extras.elevation = elevation;
    actualExtras_ = new ActualSetExtras(std::move(extras));
    for (const auto &drop : dropSets) drop->resetTrackingVariables();
}

void ExerciseStandardSet::setUpForTracking() {
    resetTrackingVariables();
    PlannedSetValues planned;
    planned.reps = reps;
    planned.steps = steps;
    planned.resistanceBandStrength = resistanceBandStrength;
    planned.laps = templateExtras().laps;
    planned.floors = templateExtras().floors;
    planned.resistance = templateExtras().resistance;
    planned.incline = templateExtras().incline;
    planned.exerciseTime = exerciseTime;
    planned.exerciseTimeType = exerciseTimeType;
    planned.restTime = restTime;
    planned.exerciseTimeInterval = templateExtras().exerciseTimeInterval;
    planned.trackedValue = trackedValue;
    planned.elevation = elevation;
    planned_ = new PlannedSetValues(std::move(planned));
}

void ExerciseStandardSet::orderDropSets(int parentIndex) {
    for (std::size_t i = 0; i < dropSets.size(); ++i) {
        dropSets[i]->setIndex = int(i);
        dropSets[i]->parentSetIndex = parentIndex;
    }
}

bool ExerciseStandardSet::hasRecord() const {
    if (!recordsMap) return false;
    return std::any_of(recordsMap->begin(), recordsMap->end(), [](const auto &e) { return e.second; });
}

bool ExerciseStandardSet::setAndDropSetsLogged() const {
    return setLogged && std::all_of(dropSets.begin(), dropSets.end(), [](const auto &d) { return d->setLogged; });
}

void ExerciseStandardSet::updateFromWatchObject(UnitSystem unitSystem, const Json &map) {
    try {
        updateFromWatchObjectImpl(unitSystem, map);
    } catch (...) {
        const QString error = describeCurrentException();
        KorvellaLogger::log(QStringLiteral("updateFromWatchObject failed: ") + error, EKorvellaLoggerLevels::error,
                            QStringLiteral("ExerciseStandardSet: ") + error);
        reportNonFatalError(QStringLiteral("updateFromWatchObject malformed payload"), error);
    }
}

void ExerciseStandardSet::updateFromWatchObjectImpl(UnitSystem unitSystem, const Json &map) {
    const Json &rawFields = jsonAt(map, "setFields");
    if (!rawFields.is_null() && !rawFields.is_array()) throw WatchPayloadError("\"setFields\" is not a list");
    const std::vector<Json> fields = castMapArray(rawFields);
    setLogged = tryCastAt<bool>(map, "setLogged").value_or(false);
    if (const auto ms = tryCastAt<std::int64_t>(map, "timeStamp")) {
        const QDateTime stamp = QDateTime::fromMSecsSinceEpoch(*ms, Qt::LocalTime);
        if (!stamp.isValid()) throw WatchPayloadError("\"timeStamp\" is out of range");
        if (stamp >= minimumValidTimestamp()) timeStamp = stamp;
    }
    if (fields.size() < 2) return;
    const SetUnits units = SetUnits::of(unitSystem);
    for (std::size_t i = 1; i < fields.size(); ++i) {
        const Json &field = fields[i];
        const Json &rawType = jsonAt(field, "raw_set_field");
        const Json &rawValue = jsonAt(field, "value");
        if (!rawType.is_null() && !rawType.is_string()) throw WatchPayloadError("\"raw_set_field\" is not a text");
        if (!rawValue.is_null() && !rawValue.is_string()) throw WatchPayloadError("\"value\" is not a text");
        const Json &rawFormat = jsonAt(field, "numberFormatter");
        if (!rawFormat.is_null() && !rawFormat.is_object()) throw WatchPayloadError("\"numberFormatter\" is not a map");
        const Json &rawDigits = jsonAt(rawFormat, "maximumFractionDigits");
        if (!rawDigits.is_null() && !rawDigits.is_number_integer()) {
            throw WatchPayloadError("\"maximumFractionDigits\" is not an integer");
        }
        const int digits = rawDigits.is_null() ? 0 : int(std::clamp<std::int64_t>(rawDigits.get<std::int64_t>(), 0, 15));
        const NumberFormatter format(digits);
        const SetFieldType type = fromJson(rawType, SetFieldType::reps);
        if (type == SetFieldType::resistance_band_strength) {
            setResistanceBandStrength(fromJson(jsonAt(field, "raw_resistance_band_value"), ResistanceBandStrength::medium));
        } else if (type == SetFieldType::time) {
            setExerciseTime(tryCastAt<int>(field, "raw_exercise_time").value_or(0));
        } else {
            updateSet(units, rawValue.is_string() ? QString::fromStdString(rawValue.get<std::string>()) : QString(),
                      format, type);
        }
        notifyListeners();
    }
    const Json &rawDrops = jsonAt(map, "dropSets");
    if (!rawDrops.is_null() && !rawDrops.is_array()) throw WatchPayloadError("\"dropSets\" is not a list");
    const std::vector<Json> drops = castMapArray(rawDrops);
    for (std::size_t i = 0; i < drops.size() && i < dropSets.size(); ++i) {
        dropSets[i]->updateFromWatchObject(unitSystem, drops[i]);
        dropSets[i]->notifyListeners();
    }
    notifyListeners();
}

namespace SetColorExtension {
QColor getSetColor(const ExerciseStandardSet &set) {
    if (!set.setLogged) return QColor::fromRgba(0xFFFFFFFF);
    if (set.warmupSet) return ColorBrightness::darken(QColor::fromRgba(0xFFFFAB40), 0.2);
    if (set.hasRecord()) return kRecordSetColor();
    return QColor::fromRgba(0xFF00BCD4);
}
}  // namespace SetColorExtension

}  // namespace korvella
