#pragma once

// An amount with its unit. Converts only between units of the same kind,
// through each unit's fixed ratio to the base unit of the kind.

#include "domain/workout_plan/exercise_set/measurement_unit.h"

#include <QString>

#include <cstddef>
#include <optional>

namespace korvella {

class NumberFormatter;

class Measurement {
public:
    Measurement(double value, const MeasurementUnit &unit) : value(value), unit_(&unit) {}

    double value;
    const MeasurementUnit &unit() const { return *unit_; }
    void setUnit(const MeasurementUnit &unit) { unit_ = &unit; }

    // The amount in `target`: unchanged when the kinds differ or the unit is
    // already `target`; else value × (own ratio) ÷ (target's ratio).
    Measurement converted(const MeasurementUnit &target) const;
    // The same, in place.
    void convert(const MeasurementUnit &target);
    Measurement copyObject() const { return *this; }

    // Present only for a length (cm, in) or a mass (kg, lb).
    std::optional<double> toCmValue() const;
    std::optional<double> toInchesValue() const;
    std::optional<double> toKgValue() const;
    std::optional<double> toLbValue() const;

    // The value through `formatter`, a blank and the unit's symbol.
    QString returnString(const NumberFormatter &formatter) const;
    // Masses only: one decimal and the kilogram (pound) symbol.
    std::optional<QString> toKgString() const;
    std::optional<QString> toLbString() const;
    // Whole centimetres (kilocalories) and the symbol; callers pass lengths
    // (energies) only: another kind is written unconverted.
    QString toCmString() const;
    QString toKcalString() const;
    // Lengths only: whole feet and the rest in whole inches.
    std::optional<QString> feetAndInchesString() const;

    // Values equal as reals (NaN never, 0.0 equals -0.0) and units equal.
    bool operator==(const Measurement &other) const;
    std::size_t hashCode() const;

private:
    friend class OptionalMeasurement;
    Measurement() : value(0), unit_(nullptr) {}  // the empty OptionalMeasurement only

    const MeasurementUnit *unit_;
};

// A measurement or none, as std::optional<Measurement> reads and writes it,
// in the size of one Measurement: the absent unit marks "none". Tracked
// values hold one each, and loaded histories hold many tracked values.
class OptionalMeasurement {
public:
    OptionalMeasurement() = default;
    OptionalMeasurement(std::nullopt_t) {}
    OptionalMeasurement(const Measurement &measurement) : m_(measurement) {}

    bool has_value() const { return m_.unit_ != nullptr; }
    explicit operator bool() const { return has_value(); }
    Measurement *operator->() { return &m_; }
    const Measurement *operator->() const { return &m_; }
    Measurement &operator*() { return m_; }
    const Measurement &operator*() const { return m_; }
    void emplace(double value, const MeasurementUnit &unit) { m_ = Measurement(value, unit); }
    void reset() { m_ = Measurement(); }

    // Both absent, or both present and equal (as Measurement compares).
    bool operator==(const OptionalMeasurement &other) const {
        return has_value() == other.has_value() && (!has_value() || m_ == other.m_);
    }
    bool operator==(const Measurement &other) const { return has_value() && m_ == other; }

private:
    Measurement m_;
};

}  // namespace korvella
