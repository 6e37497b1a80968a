#include "features/workout/cubit/scheduled_workout/choose_workout_day_options.h"

namespace korvella {

ChooseWorkoutDayOptions::ChooseWorkoutDayOptions(WeekDay firstDay, std::function<void(WeekDay)> close, QObject *parent)
    : QObject(parent), days_(WeekDayExtension::returnOrderedWeek(firstDay)), close_(std::move(close)) {}

QStringList ChooseWorkoutDayOptions::dayNames() const {
    QStringList names;
    for (const WeekDay day : days_) names << WeekDayExtension::translatedString(day);
    return names;
}

void ChooseWorkoutDayOptions::choose(int index) {
    if (index < 0 || index >= int(days_.size()) || !close_) return;
    close_(days_[std::size_t(index)]);
}

}  // namespace korvella
