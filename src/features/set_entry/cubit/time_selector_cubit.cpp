#include "features/set_entry/cubit/time_selector_cubit.h"

#include "core/number_formatters.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {
QStringList numbersUpTo(int last) {
    const NumberFormatter digits = integerNumberFormatter();
    QStringList out;
    for (long long i = 0; i <= last; ++i) out.append(digits.format(i));
    return out;
}
}  // namespace

TimeSelectorCubit::TimeSelectorCubit(ExerciseStandardSetPtr currentSet, std::optional<SetFieldType> setFieldType,
                                     WorkoutKeyboardCubit &keyboard, WorkoutKeyboardMode keyboardMode, QObject *parent)
    : Cubit(TimeSelectorState{.currentSet = std::move(currentSet),
                              .setFieldType = setFieldType,
                              .keyboardMode = keyboardMode,
                              .forceRebuildCount = 0,
                              .initialDuration = 0},
            parent),
      keyboard_(keyboard) {
    TimeSelectorState initial = state();
    initial.initialDuration = durationOf(initial);
    safeEmit(initial);
    subscription_ = keyboard_.listen(this, [this](const WorkoutKeyboardState &) {
        TimeSelectorState next = state();
        next.forceRebuildCount += 1;
        next.initialDuration = durationOf(next);
        safeEmit(next);
    });
}

TimeSelectorCubit::~TimeSelectorCubit() {
    if (!isClosed()) close();
}

int TimeSelectorCubit::durationOf(const TimeSelectorState &s) {
    if (!s.currentSet) return 0;
    if (s.setFieldType == SetFieldType::time) return s.currentSet->exerciseTime;
    if (s.setFieldType == SetFieldType::rest_time) return s.currentSet->restTime;
    return 0;
}

TimeSelectorCubit::Wheels TimeSelectorCubit::wheelsOf(const TimeSelectorState &s) {
    const bool hours = s.setFieldType != SetFieldType::rest_time;
    const int top = hours ? 23 * 3600 + 59 * 60 + 59 : 59 * 60 + 59;
    const int total = std::clamp(s.initialDuration, 0, top);
    return Wheels{.hours = total / 3600, .minutes = (hours ? total % 3600 : total) / 60, .seconds = total % 60};
}

QString TimeSelectorCubit::pickerKeyOf(const TimeSelectorState &s) {
    const QString item = s.currentSet ? s.currentSet->itemId : QString();
    return item + QStringLiteral("_time_selector_") + QString::number(s.initialDuration) + QStringLiteral("_") +
           QString::number(s.forceRebuildCount);
}

void TimeSelectorCubit::timerDurationChanges(double duration) {
    const ExerciseStandardSetPtr set = state().currentSet;
    if (isClosed() || !set || !std::isfinite(duration)) return;
    const int seconds = int(std::trunc(duration));
    if (state().setFieldType == SetFieldType::rest_time) set->setRestTime(seconds);
    else if (state().setFieldType == SetFieldType::time) set->setExerciseTime(seconds);
    keyboard_.updateTextField();
    safeEmit(state());
}

void TimeSelectorCubit::wheelsMoved(int hours, int minutes, int seconds) {
    timerDurationChanges((state().setFieldType == SetFieldType::rest_time ? 0 : hours * 3600) + minutes * 60 + seconds);
}

QStringList TimeSelectorCubit::hourItems() const { return numbersUpTo(23); }
QStringList TimeSelectorCubit::minuteItems() const { return numbersUpTo(59); }

void TimeSelectorCubit::onClose() { QObject::disconnect(subscription_); }

}  // namespace korvella
