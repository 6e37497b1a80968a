#pragma once

// An amount with its unit. Converts only between units of the same kind,
// through each unit's fixed ratio to the base unit of the kind.

#include "app/models/workout_plan/exercise_set/measurement_unit.h"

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
    const MeasurementUnit *unit_;
};

}  // namespace korvella
