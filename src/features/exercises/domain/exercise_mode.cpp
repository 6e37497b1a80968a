#include "features/exercises/domain/exercise_mode.h"

#include "l10n/translations.h"

namespace korvella {

QString ExerciseTableModeExtension::translatedString(ExerciseMode mode) {
    switch (mode) {
    case ExerciseMode::add_exercises: return Translations().add_exercises();
    case ExerciseMode::add_superset: return Translations().add_superset();
    case ExerciseMode::swap_exercise: return Translations().swap_exercise();
    }
    return QString();
}

}  // namespace korvella
