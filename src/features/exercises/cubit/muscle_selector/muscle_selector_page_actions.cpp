#include "features/exercises/cubit/muscle_selector/muscle_selector_page_actions.h"

#include "features/exercises/cubit/muscle_selector/muscle_selector_cubit.h"

namespace korvella {

MuscleSelectorPageActions::MuscleSelectorPageActions(MuscleSelectorCubit *cubit,
                                                     std::function<void(QVariant)> popRoute, QObject *parent)
    : QObject(parent), cubit_(cubit), popRoute_(std::move(popRoute)) {}

void MuscleSelectorPageActions::save() {
    if (!cubit_ || !popRoute_) return;
    popRoute_(QVariant(MuscleSelectorCubit::namesOf(cubit_->state().selectedMuscles)));
}

void MuscleSelectorPageActions::pop() {
    if (popRoute_) popRoute_(QVariant());
}

}  // namespace korvella
