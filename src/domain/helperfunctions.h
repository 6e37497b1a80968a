#pragma once

// Helper functions over domain types: the unit system proposed for a new
// user, the weekly weight change of a calorie difference, and the value steps
// of the workout keyboard's plus and minus keys. (Locale facts, number
// formatters and duration texts are core's: core/locale_helpers.h,
// core/number_formatters.h, core/display_helpers.h.)

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/number_formatters.h"

#include <QString>

#include <span>

namespace korvella {

// Imperial when the app locale's text names an imperial region
// (proposesImperialUnits: "en_US" and "en_GB" do), else metric.
UnitSystem returnDefaultUnitSystem();

// The change of body weight per week, in pounds, of a daily calorie
// difference (passed without its sign): the difference truncated to a whole
// number n gives n * 7 / 3500 lb.
TrackedValuePtr calculateWeightChangePerWeek(double dailyCalorieDifference);

// The full weight ranges of the workout keyboard, ascending: kilograms for
// metric, pounds for any other system. Shared and read-only.
std::span<const double> returnDumbbellWeightRange(UnitSystem unitSystem);
std::span<const double> returnKettlebellWeightRange(UnitSystem unitSystem);
std::span<const double> returnMedicineBallWeightRange(UnitSystem unitSystem);

enum class StepDirection { up, down };
// The neighbour of `current` in `range`, counting `current` as a member of
// the range when no weight equals it; `current` itself at the top or the
// bottom. The range is read, never changed: an off-range value joins a copy
// for the lookup only.
double getNextWeight(StepDirection direction, std::span<const double> range, double current);

// The next value of a keyboard field, as text. The text is read with
// `format`; an empty text, a text that is not a number, and a value that is
// infinite or not a number count as 0 (other failures of the formatter are
// passed on). integer, resistance_band_strength, time and restTime add 1
// (written by integerNumberFormatter()); decimal and barbell_weight add
// `step`; the equipment kinds take the next heavier weight of their range;
// both written with `format`.
QString increment(const QString &text, const NumberFormatter &format, UnitSystem unitSystem,
                  WorkoutKeyboardEntryType entryType, double step);
// The previous value: integer kinds subtract 1 only from a value above 1,
// decimal and barbell_weight subtract `step` only from a value above it, the
// equipment kinds take the next lighter weight; otherwise the value stays.
QString decrement(const QString &text, WorkoutKeyboardEntryType entryType, const NumberFormatter &format,
                  UnitSystem unitSystem, double step);

}  // namespace korvella
