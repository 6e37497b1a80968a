#pragma once

// The pickers the session summary header opens: a date between two bounds,
// a time of day, and the duration picker route. Each completes once its
// sheet has closed; a picker closed without a value gives none.

#include <qcoro/qcorotask.h>

#include <QDate>
#include <QTime>

#include <chrono>
#include <functional>
#include <optional>

namespace korvella {

class WorkoutSummaryHeaderNavigatorProtocol {
public:
    virtual ~WorkoutSummaryHeaderNavigatorProtocol() = default;
    virtual QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) = 0;
    virtual QCoro::Task<std::optional<QTime>> pickTime(QTime initial) = 0;
    // The duration picker: `onDurationChanged` with every movement; done
    // when the sheet is closed.
    virtual QCoro::Task<void> pushDurationPicker(std::chrono::seconds initialDuration,
                                                 std::function<void(std::chrono::seconds)> onDurationChanged) = 0;
};

}  // namespace korvella
