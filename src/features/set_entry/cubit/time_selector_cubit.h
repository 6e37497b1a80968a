#pragma once

// The keyboard's time panel for an exercise-time or rest-time field: a
// countdown picker (hours, minutes and seconds; minutes and seconds only for
// a rest time) that writes the chosen duration into the set at once. Every
// state the keyboard emits rebuilds the picker at the set's current value
// (the keyboard's +15 s / -15 s keys); placing the wheels writes nothing.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "features/set_entry/cubit/set_equality.h"
#include "core/cubit.h"

#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class WorkoutKeyboardCubit;

struct TimeSelectorState {
    ExerciseStandardSetPtr currentSet = {};
    std::optional<SetFieldType> setFieldType = {};
    WorkoutKeyboardMode keyboardMode = WorkoutKeyboardMode::neutral;
    int forceRebuildCount = 0;
    // The set's duration (seconds) when the picker was last built.
    int initialDuration = 0;

    bool operator==(const TimeSelectorState &o) const {
        return sameSetValue(currentSet, o.currentSet) && setFieldType == o.setFieldType && keyboardMode == o.keyboardMode &&
               forceRebuildCount == o.forceRebuildCount && initialDuration == o.initialDuration;
    }
};

class TimeSelectorCubit : public Cubit<TimeSelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout keyboard")
    // Hours are shown except for a rest time.
    KORVELLA_STATE_PROPERTY(bool, showsHours, s.setFieldType != SetFieldType::rest_time)
    // Changes whenever the picker must be built anew.
    KORVELLA_STATE_PROPERTY(QString, pickerKey, pickerKeyOf(s))
    // Where the wheels stand when built: the initial duration within the
    // picker's range (nearest end outside it).
    KORVELLA_STATE_PROPERTY(int, startHours, wheelsOf(s).hours)
    KORVELLA_STATE_PROPERTY(int, startMinutes, wheelsOf(s).minutes)
    KORVELLA_STATE_PROPERTY(int, startSeconds, wheelsOf(s).seconds)
    // The wheels' texts: 0-23 and 0-59 in the device locale's digits.
    Q_PROPERTY(QStringList hourItems READ hourItems CONSTANT)
    Q_PROPERTY(QStringList minuteItems READ minuteItems CONSTANT)

public:
    TimeSelectorCubit(ExerciseStandardSetPtr currentSet, std::optional<SetFieldType> setFieldType,
                      WorkoutKeyboardCubit &keyboard, WorkoutKeyboardMode keyboardMode, QObject *parent = nullptr);
    ~TimeSelectorCubit() override;

    // The set's exercise time for `time`, rest time for `rest_time`, else 0.
    int getInitialDuration() const { return durationOf(state()); }
    // A wheel moved to this duration (whole seconds).
    Q_INVOKABLE void timerDurationChanges(double seconds);
    Q_INVOKABLE void wheelsMoved(int hours, int minutes, int seconds);

    QStringList hourItems() const;
    QStringList minuteItems() const;

protected:
    void onClose() override;

private:
    struct Wheels {
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
    };
    static int durationOf(const TimeSelectorState &s);
    static Wheels wheelsOf(const TimeSelectorState &s);
    static QString pickerKeyOf(const TimeSelectorState &s);

    WorkoutKeyboardCubit &keyboard_;
    QMetaObject::Connection subscription_;
};

}  // namespace korvella
