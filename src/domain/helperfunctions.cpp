#include "domain/helperfunctions.h"

#include "domain/user/equipment_weight_ranges.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "core/constants.h"
#include "core/locale_helpers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace korvella {

UnitSystem returnDefaultUnitSystem() {
    return proposesImperialUnits(returnCurrentLocale()) ? UnitSystem::imperial : UnitSystem::metric;
}

TrackedValuePtr calculateWeightChangePerWeek(double dailyCalorieDifference) {
    const double n = std::trunc(dailyCalorieDifference);
    return TrackedValue::fromValueAndUnit(n * 7 / 3500, UnitPounds::instance());
}

std::span<const double> returnDumbbellWeightRange(UnitSystem unitSystem) {
    return unitSystem == UnitSystem::metric ? EquipmentWeightRanges::fullDumbbellRangeKg()
                                            : EquipmentWeightRanges::fullDumbbellRangeLb();
}

std::span<const double> returnKettlebellWeightRange(UnitSystem unitSystem) {
    return unitSystem == UnitSystem::metric ? EquipmentWeightRanges::fullKettlebellRangeKg()
                                            : EquipmentWeightRanges::fullKettlebellRangeLb();
}

std::span<const double> returnMedicineBallWeightRange(UnitSystem unitSystem) {
    return unitSystem == UnitSystem::metric ? EquipmentWeightRanges::fullMedicineBallRangeKg()
                                            : EquipmentWeightRanges::fullMedicineBallRangeLb();
}

double getNextWeight(StepDirection direction, std::span<const double> range, double current) {
    std::vector<double> weights(range.begin(), range.end());
    if (std::find(weights.begin(), weights.end(), current) == weights.end()) weights.push_back(current);
    std::sort(weights.begin(), weights.end());
    const auto at = std::find(weights.begin(), weights.end(), current) - weights.begin();
    const auto i = direction == StepDirection::up ? at + 1 : at - 1;
    if (i < 0 || i >= std::ptrdiff_t(weights.size())) return current;
    return weights[std::size_t(i)];
}

namespace {

// The keyboard text as a number: 0 for a text that is not one.
double keyboardValue(const QString &text, const NumberFormatter &format) {
    double value = 0;
    try {
        value = format.parse(text);
    } catch (const FormatError &) {
        return 0;
    }
    return std::isfinite(value) ? value : 0;
}

std::span<const double> rangeOf(WorkoutKeyboardEntryType entryType, UnitSystem unitSystem) {
    switch (entryType) {
    case WorkoutKeyboardEntryType::dumbbell_weight: return returnDumbbellWeightRange(unitSystem);
    case WorkoutKeyboardEntryType::kettlebell_weight: return returnKettlebellWeightRange(unitSystem);
    default: return returnMedicineBallWeightRange(unitSystem);
    }
}

QString keyboardStep(double value, const NumberFormatter &format, UnitSystem unitSystem,
                     WorkoutKeyboardEntryType entryType, double step, StepDirection direction) {
    using K = WorkoutKeyboardEntryType;
    const bool up = direction == StepDirection::up;
    switch (entryType) {
    case K::integer:
    case K::resistance_band_strength:
    case K::time:
    case K::restTime:
        return integerNumberFormatter().format(up ? value + 1 : (value > 1 ? value - 1 : value));
    case K::decimal:
    case K::barbell_weight: return format.format(up ? value + step : (value > step ? value - step : value));
    case K::dumbbell_weight:
    case K::kettlebell_weight:
    case K::medicine_ball_weight:
        return format.format(getNextWeight(direction, rangeOf(entryType, unitSystem), value));
    }
    return format.format(value);
}

}  // namespace

QString increment(const QString &text, const NumberFormatter &format, UnitSystem unitSystem,
                  WorkoutKeyboardEntryType entryType, double step) {
    const double value = text.isEmpty() ? 0 : keyboardValue(text, format);
    return keyboardStep(value, format, unitSystem, entryType, step, StepDirection::up);
}

QString decrement(const QString &text, WorkoutKeyboardEntryType entryType, const NumberFormatter &format,
                  UnitSystem unitSystem, double step) {
    return keyboardStep(keyboardValue(text, format), format, unitSystem, entryType, step, StepDirection::down);
}

}  // namespace korvella
