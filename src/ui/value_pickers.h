#pragma once

// The wheel pickers of the helper functions: each shows its sheet through
// `context` and completes when the sheet closes, with the last value chosen
// or, when no wheel moved, the value handed in.

#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "ui/modal_sheet_presenter.h"

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

#include <qcoro/qcorotask.h>

#include <memory>

namespace korvella {

using ModalSheetPresenterPtr = std::shared_ptr<ModalSheetPresenterProtocol>;

// A date on day, month and year wheels; the latest year offered is the year
// of `today` minus 13.
QCoro::Task<QDate> showTheDatePicker(ModalSheetPresenterPtr context, QDate initialDate, QString title, QDate today);
// A date from `firstDate` to `lastDate` on the same wheels, with a confirm
// button: the shown date when it was pressed, none when the sheet was closed
// otherwise.
QCoro::Task<std::optional<QDate>> showTheDatePicker(ModalSheetPresenterPtr context, QDate initialDate, QString title,
                                                    QDate firstDate, QDate lastDate);
// A time of day typed into hour and minute fields, with AM and PM where the
// app's locale writes times that way; none when cancelled or closed.
QCoro::Task<std::optional<QTime>> showTimeOfDayPicker(ModalSheetPresenterPtr context, QTime initialTime, QString title);
// A body weight in the unit system's mass unit, on whole and tenth wheels.
QCoro::Task<TrackedValuePtr> showWeightPicker(ModalSheetPresenterPtr context, TrackedValuePtr weight,
                                              UnitSystem unitSystem);
// A body height in the unit system's height unit, on one wheel.
QCoro::Task<TrackedValuePtr> showHeightPicker(ModalSheetPresenterPtr context, TrackedValuePtr height,
                                              UnitSystem unitSystem);

}  // namespace korvella
