#pragma once

// Body tracking: single body measurements, the user's measurement tracking
// settings and progress photos, with the stored keys, units, names and
// region colours of measurement types and photo poses.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "core/json.h"

#include <QColor>
#include <QDateTime>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace korvella {

namespace BodyMeasurementTypeExtension {
QString storedKey(BodyMeasurementType type);
std::optional<BodyMeasurementType> fromStoredKey(const QString &key);
BodyRegion region(BodyMeasurementType type);
// Percent for body fat; centimetres (metric) or inches otherwise.
const MeasurementUnit &unit(BodyMeasurementType type, UnitSystem unitSystem);
QString translatedName(BodyMeasurementType type);
QColor regionColor(BodyMeasurementType type);
}  // namespace BodyMeasurementTypeExtension

namespace PhotoPoseExtension {
QString storedKey(PhotoPose pose);
std::optional<PhotoPose> fromStoredKey(const QString &key);
QString translatedName(PhotoPose pose);
}  // namespace PhotoPoseExtension

class MeasurementEntry {
public:
    // A new entry of `value` in the type's unit, dated now.
    static MeasurementEntry create(BodyMeasurementType type, UnitSystem unitSystem, double value);
    // Never fails: unreadable values take the defaults (waist, 0 cm, now, a new id).
    static MeasurementEntry fromDictionary(const Json &map);
    Json dictionaryObject() const;

    // The value in the display unit of `unitSystem` (body fat as stored).
    double displayValue(UnitSystem unitSystem) const;
    QString displayString(UnitSystem unitSystem) const;

    bool operator==(const MeasurementEntry &other) const { return id == other.id; }

    QString id;
    BodyMeasurementType type = BodyMeasurementType::waist;
    Measurement measurement{0, UnitCentimeters::instance()};
    QDateTime dateAdded;
};

class BodyTrackingPreferences {
public:
    // The order defaults to the stored keys of the tracked types.
    explicit BodyTrackingPreferences(std::vector<BodyMeasurementType> trackedMeasurements,
                                     std::vector<std::pair<QString, double>> measurementGoals = {},
                                     std::optional<std::vector<QString>> measurementOrder = std::nullopt);
    static BodyTrackingPreferences empty() { return BodyTrackingPreferences({}); }
    static BodyTrackingPreferences fromDictionary(const Json &map);
    Json dictionaryObject() const;
    // The order always stays this record's.
    BodyTrackingPreferences copyWith(std::optional<std::vector<BodyMeasurementType>> trackedMeasurements = std::nullopt,
                                     std::optional<std::vector<std::pair<QString, double>>> measurementGoals =
                                         std::nullopt) const;

    std::optional<double> goalForType(BodyMeasurementType type) const;
    // The types named by the order that are tracked, then the other tracked types.
    std::vector<BodyMeasurementType> orderedMeasurements() const;

    // Same tracked types in the same order; order and goals take no part.
    bool operator==(const BodyTrackingPreferences &other) const {
        return trackedMeasurements == other.trackedMeasurements;
    }

    std::vector<BodyMeasurementType> trackedMeasurements;
    std::vector<QString> measurementOrder;
    std::vector<std::pair<QString, double>> measurementGoals;  // stored key -> goal, in order
};

class ProgressPhoto {
public:
    static ProgressPhoto create(const QDateTime &dateTaken, const QString &localPath, PhotoPose pose);
    // Never fails: unreadable values take the defaults (front, now, a new id).
    static ProgressPhoto fromDictionary(const Json &map);
    Json dictionaryObject() const;
    bool operator==(const ProgressPhoto &other) const { return id == other.id; }

    QString id;
    QString localPath;
    PhotoPose pose = PhotoPose::front;
    QDateTime dateTaken;
    std::optional<QString> notes;
};

}  // namespace korvella
