#pragma once

// What the user sees of the domain enumerations: each value's display text,
// read from the current catalogue (Translations()) at every call so that a
// change of language shows at once, and the tables that belong with the
// enumerations (diet-style ratios, default units, times of day, set-field
// formatters, equipment groups, the full-body muscle list, ordered weeks).
// A value without a label shows the empty text.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "core/number_formatters.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <utility>
#include <vector>

namespace korvella {

namespace GoalTypeExtension {
// Goals without a key of their own (chest_and_arms ...) show their value name
// title-cased, "Chest And Arms", in every language.
QString translatedString(GoalType goal);
}  // namespace GoalTypeExtension

namespace SplitCategoryExtension {
QString translatedString(SplitCategory category);
// triceps, quadriceps, chest, glutes, shoulders, abs, biceps, lats,
// middle_back, hamstrings, abs, hamstrings, quadriceps, glutes: 14 entries,
// repeats kept. The default target muscles of plan settings.
const std::vector<SplitCategory> &fullBodyMuscles();
}  // namespace SplitCategoryExtension

namespace NutritionNutrientRatioExtension {
QString translatedString(NutritionNutrientRatio diet);
QString translatedDescription(NutritionNutrientRatio diet);
// Fractions of daily energy: carbohydrate, protein, fat; all 0 for none.
std::array<double, 3> ratio(NutritionNutrientRatio diet);
}  // namespace NutritionNutrientRatioExtension

namespace ActivityLevelExtension {
QString translatedString(ActivityLevel level);
QString translatedSubtitle(ActivityLevel level);
}  // namespace ActivityLevelExtension

namespace TrainerPersonalityExtension {
QString displayName(TrainerPersonality personality);
QString sampleQuote(TrainerPersonality personality);
QString shortDescription(TrainerPersonality personality);
}  // namespace TrainerPersonalityExtension

namespace ExeperienceLevelExtension {
QString translatedString(ExperienceLevel level);
}
namespace NutritionGoalTypeExtension {
QString translatedString(NutritionGoalType goal);
}
namespace BodyTypeExtension {
QString translatedString(BodyType type);
}
namespace UserGenderExtenstion {
QString translatedString(UserGender gender);
}
namespace WorkoutLocationExtension {
QString translatedString(WorkoutLocation location);
}
namespace ResistanceBandStrengthExtension {
QString returnLabel(ResistanceBandStrength strength);
}
namespace OnboardingEquipmentExtension {
QString translatedString(OnboardingEquipment equipment);
}

namespace UnitSystemExtension {
QString translatedString(UnitSystem system);
QString translatedSubtitleString(UnitSystem system);
// Imperial gives the imperial unit, any other system the metric one.
using korvella::defaultEnergyUnit;
using korvella::defaultHeightUnit;
using korvella::defaultLongDistanceUnit;
using korvella::defaultMassUnit;
using korvella::defaultShortDistanceUnit;
using korvella::defaultSwimmingDistanceUnit;
}  // namespace UnitSystemExtension

namespace SetFieldTypeExtension {
// The three distance fields share the label "distance".
QString translatedString(SetFieldType field);
// The formatter the field is shown and typed in: decimalNumberFormatter()
// for weights, distances, elevation, resistance and incline, else
// integerNumberFormatter().
NumberFormatter returnNumberFormatter(SetFieldType field);
}  // namespace SetFieldTypeExtension

namespace ExerciseCounterTypeExtension {
QString translatedString(ExerciseCounterType type);
}

namespace EquipmentExtension {
// The first 42 kinds show the message named as the kind (EZ_bar_attachment
// shows ez_bar_attachment); chest_fly_machine and every kind after machines
// show the empty text.
QString returnLabel(Equipment kind);
// The equipment groups, in order: free weights, cardio machines, weighted
// machines, other gym equipment (plate is in two). The grouping is fixed; the
// titles are read in the language of the call.
std::vector<std::pair<QString, std::vector<Equipment>>> equipmentArray();
}  // namespace EquipmentExtension

namespace WorkoutTimeOfDayExtension {
// Today (the app clock's local date) at 08:00, 12:00 or 18:00 local time.
QDateTime getTime(WorkoutTimeOfDay timeOfDay);
}

namespace WeekDayExtension {
// "sunday" ... "saturday" from the catalogue, first letter upper-cased.
QString translatedString(WeekDay day);
// The abbreviated and one-letter names of the app's base language from the
// CLDR date-formatting data.
QString translatedShortString(WeekDay day);
QString translatedNarrowString(WeekDay day);
// The seven days starting at `first`, wrapping after saturday.
std::vector<WeekDay> returnOrderedWeek(WeekDay first);
// The weekday of a date, and a weekday as Qt numbers it (Monday 1 ... Sunday
// 7, as QDate::dayOfWeek answers), while WeekDay counts from Sunday 0.
WeekDay fromDate(const QDate &date);
int qtDayOfWeek(WeekDay day);
}  // namespace WeekDayExtension

namespace MonthExtension {
QString translatedNarrowString(Month month);
}

}  // namespace korvella
