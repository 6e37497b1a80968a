#include "domain/body/body_tracking_records.h"

#include "domain/record_reading.h"
#include "domain/record_texts.h"
#include "core/clock.h"
#include "core/constants.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"

#include <algorithm>

namespace korvella {

namespace {

QDateTime dateOrNow(const Json &map, std::string_view key) {
    if (const auto date = record::tryDate(map, key)) return *date;
    return appClock().now();
}

std::string keyOf(BodyMeasurementType type) { return std::string(toString(type)); }

}  // namespace

// --- extensions --------------------------------------------------------------------------

QString BodyMeasurementTypeExtension::storedKey(BodyMeasurementType type) { return storedName(type); }

std::optional<BodyMeasurementType> BodyMeasurementTypeExtension::fromStoredKey(const QString &key) {
    return tryFromString<BodyMeasurementType>(key.toStdString());
}

BodyRegion BodyMeasurementTypeExtension::region(BodyMeasurementType type) {
    using T = BodyMeasurementType;
    switch (type) {
    case T::waist:
    case T::hips: return BodyRegion::core;
    case T::thighs:
    case T::calves: return BodyRegion::lowerBody;
    case T::bodyFatPercentage: return BodyRegion::composition;
    default: return BodyRegion::upperBody;
    }
}

const MeasurementUnit &BodyMeasurementTypeExtension::unit(BodyMeasurementType type, UnitSystem unitSystem) {
    if (type == BodyMeasurementType::bodyFatPercentage) return UnitPercentage::instance();
    if (unitSystem == UnitSystem::metric) return UnitCentimeters::instance();
    return UnitInches::instance();
}

QString BodyMeasurementTypeExtension::translatedName(BodyMeasurementType type) {
    if (type == BodyMeasurementType::bodyFatPercentage) return recordTexts().text("bodyFat");
    return recordTexts().text(toString(type));
}

QColor BodyMeasurementTypeExtension::regionColor(BodyMeasurementType type) {
    switch (region(type)) {
    case BodyRegion::upperBody: return QColor(0x4A, 0x90, 0xD9);
    case BodyRegion::core: return QColor(0x4A, 0xD9, 0xA0);
    case BodyRegion::lowerBody: return QColor(0x9B, 0x59, 0xB6);
    case BodyRegion::composition: return QColor(0xE6, 0x7E, 0x22);
    }
    return QColor();
}

QString PhotoPoseExtension::storedKey(PhotoPose pose) { return storedName(pose); }

std::optional<PhotoPose> PhotoPoseExtension::fromStoredKey(const QString &key) {
    return tryFromString<PhotoPose>(key.toStdString());
}

QString PhotoPoseExtension::translatedName(PhotoPose pose) { return recordTexts().text(toString(pose)); }

// --- MeasurementEntry ----------------------------------------------------------------------

MeasurementEntry MeasurementEntry::create(BodyMeasurementType type, UnitSystem unitSystem, double value) {
    MeasurementEntry e;
    e.id = appIdGenerator().newId();
    e.type = type;
    e.measurement = Measurement(value, BodyMeasurementTypeExtension::unit(type, unitSystem));
    e.dateAdded = appClock().now();
    return e;
}

MeasurementEntry MeasurementEntry::fromDictionary(const Json &map) {
    MeasurementEntry e;
    e.id = tryCastAt<QString>(map, "id").value_or(appIdGenerator().newId());
    e.type = fromJson(jsonAt(map, "type"), BodyMeasurementType::waist);
    const double value = numberAt(map, "value").value_or(0);
    const auto symbol = tryCastAt<std::string>(map, "unit").value_or("cm");
    const MeasurementUnit *unit = returnUnit(symbol);
    e.measurement = Measurement(value, unit ? *unit : UnitCentimeters::instance());
    e.dateAdded = dateOrNow(map, "date_added");
    return e;
}

Json MeasurementEntry::dictionaryObject() const {
    Json map = Json::object();
    map["id"] = id.toStdString();
    map["type"] = keyOf(type);
    map["value"] = measurement.value;
    map["unit"] = std::string(measurement.unit().storedSymbol());
    map["date_added"] = Constants::formatDatabaseDate(dateAdded).toStdString();
    return removeNull(std::move(map));
}

double MeasurementEntry::displayValue(UnitSystem unitSystem) const {
    if (type == BodyMeasurementType::bodyFatPercentage) return measurement.value;
    const auto v = unitSystem == UnitSystem::metric ? measurement.toCmValue() : measurement.toInchesValue();
    return v.value_or(measurement.value);
}

QString MeasurementEntry::displayString(UnitSystem unitSystem) const {
    if (type == BodyMeasurementType::bodyFatPercentage) {
        return QString::number(measurement.value, 'f', 1) + QLatin1Char('%');
    }
    if (unitSystem == UnitSystem::metric) return measurement.toCmString();
    return QString::number(displayValue(unitSystem), 'f', 1) + QLatin1Char(' ') + recordTexts().text("inchesSymbol");
}

// --- BodyTrackingPreferences ------------------------------------------------------------------

BodyTrackingPreferences::BodyTrackingPreferences(std::vector<BodyMeasurementType> tracked,
                                                 std::vector<std::pair<QString, double>> goals,
                                                 std::optional<std::vector<QString>> order)
    : trackedMeasurements(std::move(tracked)), measurementGoals(std::move(goals)) {
    if (order) {
        measurementOrder = std::move(*order);
    } else {
        for (const auto t : trackedMeasurements) measurementOrder.push_back(storedName(t));
    }
}

BodyTrackingPreferences BodyTrackingPreferences::fromDictionary(const Json &map) {
    std::vector<BodyMeasurementType> tracked;
    for (const auto &key : tryCastList<std::string>(jsonAt(map, "tracked_measurements"))) {
        if (const auto t = tryFromString<BodyMeasurementType>(key)) tracked.push_back(*t);
    }
    std::optional<std::vector<QString>> order;
    const Json &storedOrder = jsonAt(map, "measurement_order");
    if (storedOrder.is_array()) {
        order.emplace();
        for (const auto &element : storedOrder) order->push_back(tryCast<QString>(element).value_or(QString()));
    }
    std::vector<std::pair<QString, double>> goals;
    const Json &storedGoals = jsonAt(map, "measurement_goals");
    if (storedGoals.is_object()) {
        for (auto it = storedGoals.begin(); it != storedGoals.end(); ++it) {
            if (it.value().is_number()) goals.emplace_back(QString::fromStdString(it.key()), it.value().get<double>());
        }
    }
    return BodyTrackingPreferences(std::move(tracked), std::move(goals), std::move(order));
}

Json BodyTrackingPreferences::dictionaryObject() const {
    Json tracked = Json::array();
    for (const auto t : trackedMeasurements) tracked.push_back(keyOf(t));
    Json order = Json::array();
    for (const auto &k : measurementOrder) order.push_back(k.toStdString());
    Json goals = Json::object();
    for (const auto &[k, v] : measurementGoals) goals[k.toStdString()] = v;
    Json map = Json::object();
    map["tracked_measurements"] = std::move(tracked);
    map["measurement_order"] = std::move(order);
    map["measurement_goals"] = std::move(goals);
    return map;
}

BodyTrackingPreferences BodyTrackingPreferences::copyWith(
    std::optional<std::vector<BodyMeasurementType>> tracked,
    std::optional<std::vector<std::pair<QString, double>>> goals) const {
    return BodyTrackingPreferences(tracked ? std::move(*tracked) : trackedMeasurements,
                                   goals ? std::move(*goals) : measurementGoals, measurementOrder);
}

std::optional<double> BodyTrackingPreferences::goalForType(BodyMeasurementType type) const {
    const QString key = storedName(type);
    for (const auto &[k, v] : measurementGoals) {
        if (k == key) return v;
    }
    return std::nullopt;
}

std::vector<BodyMeasurementType> BodyTrackingPreferences::orderedMeasurements() const {
    std::vector<BodyMeasurementType> out;
    auto contains = [](const auto &list, BodyMeasurementType t) {
        return std::find(list.begin(), list.end(), t) != list.end();
    };
    for (const auto &key : measurementOrder) {
        const auto t = BodyMeasurementTypeExtension::fromStoredKey(key);
        if (t && contains(trackedMeasurements, *t) && !contains(out, *t)) out.push_back(*t);
    }
    for (const auto t : trackedMeasurements) {
        if (!contains(out, t)) out.push_back(t);
    }
    return out;
}

// --- ProgressPhoto -------------------------------------------------------------------------------

ProgressPhoto ProgressPhoto::create(const QDateTime &dateTaken, const QString &localPath, PhotoPose pose) {
    ProgressPhoto p;
    p.id = appIdGenerator().newId();
    p.localPath = localPath;
    p.pose = pose;
    p.dateTaken = dateTaken;
    return p;
}

ProgressPhoto ProgressPhoto::fromDictionary(const Json &map) {
    ProgressPhoto p;
    p.id = tryCastAt<QString>(map, "id").value_or(appIdGenerator().newId());
    p.localPath = tryCastAt<QString>(map, "local_path").value_or(QString());
    p.pose = fromJson(jsonAt(map, "pose"), PhotoPose::front);
    p.dateTaken = dateOrNow(map, "date_taken");
    p.notes = tryCastAt<QString>(map, "notes");
    return p;
}

Json ProgressPhoto::dictionaryObject() const {
    Json map = Json::object();
    map["id"] = id.toStdString();
    map["local_path"] = localPath.toStdString();
    map["pose"] = std::string(toString(pose));
    map["date_taken"] = Constants::formatDatabaseDate(dateTaken).toStdString();
    map["notes"] = notes ? Json(notes->toStdString()) : Json();
    return removeNull(std::move(map));
}

}  // namespace korvella
