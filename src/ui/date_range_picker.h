#pragma once

// The kit's date-range picker as a task: a month grid between `firstDate`
// and `lastDate` on a modal sheet, opening on the range from `initialStart`
// to `initialEnd`. It completes when the sheet has closed, with the
// confirmed pair of dates (earlier first), or none when it was cancelled or
// dismissed.

#include "ui/modal_sheet_presenter.h"

#include <QDate>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <utility>

namespace korvella {

using DateRange = std::pair<QDate, QDate>;

QCoro::Task<std::optional<DateRange>> showDateRangePicker(std::shared_ptr<ModalSheetPresenterProtocol> context,
                                                          QDate firstDate, QDate lastDate, QDate initialStart,
                                                          QDate initialEnd);

}  // namespace korvella
