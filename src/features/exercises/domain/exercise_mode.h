#pragma once

// What the exercises page was opened for, and its label.

#include <QString>

namespace korvella {

enum class ExerciseMode {
    add_exercises,  // each picked exercise joins the workout (or the target superset)
    add_superset,   // the picked exercises become one new superset
    swap_exercise,  // the tapped exercise replaces the one being swapped
};

namespace ExerciseTableModeExtension {
// "Add Exercises", "Add Superset", "Swap Exercise" in the current language;
// empty for any other value.
QString translatedString(ExerciseMode mode);
}  // namespace ExerciseTableModeExtension

}  // namespace korvella
