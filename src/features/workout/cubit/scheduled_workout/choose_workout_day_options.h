#pragma once

// The weekday chooser: the seven weekdays from the user's first day of the
// week, wrapping after Saturday; a choice closes the sheet with that day.

#include "domain/enums.h"

#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class ChooseWorkoutDayOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weekday chooser's route")
    Q_PROPERTY(QStringList dayNames READ dayNames CONSTANT)

public:
    // `close` ends the sheet with the chosen day.
    ChooseWorkoutDayOptions(WeekDay firstDay, std::function<void(WeekDay)> close, QObject *parent = nullptr);

    const std::vector<WeekDay> &days() const { return days_; }
    QStringList dayNames() const;
    Q_INVOKABLE void choose(int index);

private:
    std::vector<WeekDay> days_;
    std::function<void(WeekDay)> close_;
};

}  // namespace korvella
