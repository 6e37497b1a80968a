#pragma once

// One measured value and when it was taken: the weight or distance of a set,
// an elevation, a height, a body weight. Held by shared pointer: a set's
// planned and actual values may be the very object of its template value.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "core/json.h"
#include "core/local_time.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class TrackedValue;
using TrackedValuePtr = std::shared_ptr<TrackedValue>;

class TrackedValue {
public:
    // Reads "value", "unit" and "date_added" of `dictionary` (null: no map).
    // A unit the map does not name is `trackedUnit` with the value 0, or,
    // without `trackedUnit`, centimetres for a value from 150 to 220 and
    // kilograms otherwise. Never throws.
    explicit TrackedValue(const Json &dictionary = Json(), const MeasurementUnit *trackedUnit = nullptr);
    TrackedValue(double value, const MeasurementUnit &unit);  // dated now

    static TrackedValuePtr create(const Json &dictionary = Json(), const MeasurementUnit *trackedUnit = nullptr) {
        return std::make_shared<TrackedValue>(dictionary, trackedUnit);
    }
    static TrackedValuePtr fromValueAndUnit(double value, const MeasurementUnit &unit) {
        return std::make_shared<TrackedValue>(value, unit);
    }
    // create(dictionary), except that inside an open TrackedValueSharing
    // a value that writes exactly as one read before in the scope is that
    // same object (a value without a stored date is dated by the clock, and
    // shared with those of the same reading). For values that are never
    // edited in place (a set's planned and logged values): those that are
    // are made with create.
    static TrackedValuePtr createShared(const Json &dictionary);
    // create(first) and create(second) in one heap block: each is still an
    // object of its own (edited in place without the other), and the block
    // goes once neither is held. A set's template weight and elevation are
    // read together this way.
    static std::pair<TrackedValuePtr, TrackedValuePtr> createPair(const Json &first, const Json &second);
    // A set's template weight and elevation as read for a loaded record:
    // createPair(first, second), except that inside an open
    // TrackedValueSharing a pair that writes exactly as one read before in
    // the scope is that same pair. `shared` tells whether the pair may be
    // held by other sets: such values must be copied before an in-place
    // edit (ExerciseStandardSet::ownTemplateValues).
    static std::pair<TrackedValuePtr, TrackedValuePtr> createTemplatePair(const Json &first, const Json &second,
                                                                          bool &shared);

    OptionalMeasurement measurement;
    // A read date stays as its stored fields until dateAdded.dateTime().
    StoredDateTime dateAdded;

    // {"value": real, "unit": stored symbol, "date_added": stored date}.
    Json dictionaryObject() const;
    // The fields of dictionaryObject() to a record writer (record_writer.h).
    template <typename Writer>
    void writeFields(Writer &writer) const;
    // Through the map: the date is cut to the whole second.
    TrackedValuePtr copyObject() const;

    // Metric: lengths in cm, masses in kg; otherwise inches and pounds.
    // Absent for other kinds and without a measurement.
    std::optional<double> returnValue(UnitSystem unitSystem) const;
    std::optional<QString> returnString(UnitSystem unitSystem) const;

    bool operator==(const TrackedValue &other) const;
    std::size_t hashCode() const;
};

// While one is open (on this thread), TrackedValue::createShared hands out
// one object per distinct stored value; scopes nest, the outermost one's
// values are shared. A record's decoding opens one: a loaded log's sets
// mostly repeat their planned values, and each value held alone costs a heap
// block.
class TrackedValueSharing {
public:
    TrackedValueSharing();
    ~TrackedValueSharing();
    TrackedValueSharing(const TrackedValueSharing &) = delete;
    TrackedValueSharing &operator=(const TrackedValueSharing &) = delete;

private:
    friend class TrackedValue;
    TrackedValueSharing *outer_;
    std::vector<TrackedValuePtr> values_;
    // The template pairs of the sets read in the scope (createTemplatePair).
    std::vector<std::pair<TrackedValuePtr, TrackedValuePtr>> templatePairs_;
};

// Equality of two possibly absent tracked values (both absent: equal).
bool sameTrackedValue(const TrackedValuePtr &a, const TrackedValuePtr &b);

}  // namespace korvella
