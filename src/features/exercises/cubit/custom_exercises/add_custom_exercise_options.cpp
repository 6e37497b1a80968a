#include "features/exercises/cubit/custom_exercises/add_custom_exercise_options.h"

#include "features/exercises/cubit/custom_exercises/custom_exercise_navigator.h"

namespace korvella {

AddCustomExerciseOptions::AddCustomExerciseOptions(CustomExerciseNavigatorProtocol &navigator, QObject *parent)
    : QObject(parent), navigator_(navigator) {}

// Material add.
IconGlyph AddCustomExerciseOptions::plusIcon() const { return IconFonts::icon(IconStyle::material, 0xE145, 20); }

void AddCustomExerciseOptions::addManually() {
    runGuarded(this, QStringLiteral("AddCustomExerciseOptions.addManually"),
               &AddCustomExerciseOptions::openFormThenClose);
}

// Guarded: once this sheet is gone, nothing more runs.
GuardedTask AddCustomExerciseOptions::openFormThenClose() {
    auto closed = navigator_.openCustomExerciseForm();
    co_await std::move(closed);
    navigator_.closeSheet();
}

void AddCustomExerciseOptions::pop() { navigator_.closeSheet(); }

}  // namespace korvella
