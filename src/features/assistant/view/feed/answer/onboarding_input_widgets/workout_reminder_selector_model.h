#pragma once

// The guided reminder question's answer: the chosen time of day on a large
// button that opens the time picker. Each picked time whose hour or minute
// differs becomes today at that time and is reported; Next is shown after
// the first frame, the preset time being a valid answer already.

#include "core/async.h"
#include "core/clock.h"
#include "core/cubit.h"

#include <QColor>
#include <QDateTime>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace korvella {

struct WorkoutReminderSelectorState {
    QDateTime current;
    bool picking = false;
    bool operator==(const WorkoutReminderSelectorState &) const = default;
};

// What the host hands the selector.
struct WorkoutReminderSelectorInputs {
    QDateTime initialTime{};
    // Each newly picked time.
    std::function<void(const QDateTime &time)> onChanged{};
    // The coach's Next button (AssistantCubit.showNextButton).
    std::function<void()> showNextButton{};
    // Opens the time picker at a time; none when it is cancelled.
    std::function<QCoro::Task<std::optional<QTime>>(QTime initial)> pickTime{};
};

class WorkoutReminderSelectorModel : public Cubit<WorkoutReminderSelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the guided input's host")
    KORVELLA_STATE_PROPERTY(QString, timeText, timeTextOf(s))
    KORVELLA_STATE_PROPERTY(bool, picking, s.picking)
    Q_PROPERTY(bool canPick READ canPick CONSTANT)
    Q_PROPERTY(QColor buttonColor READ buttonColor CONSTANT)

public:
    WorkoutReminderSelectorModel(WorkoutReminderSelectorInputs inputs, const Clock &clock, FrameScheduler &frames,
                                 QObject *parent = nullptr);

    QDateTime currentTime() const { return state().current; }
    QColor buttonColor() const;
    bool canPick() const { return bool(pickTime_); }
    // The time as "h:mm a" in the app's locale.
    static QString timeTextOf(const WorkoutReminderSelectorState &s);

    // The view is first shown: Next after its first frame.
    Q_INVOKABLE void shown();
    // The view is gone: later answers of the picker change nothing.
    Q_INVOKABLE void hidden();
    // The button: opens the picker (once at a time).
    Q_INVOKABLE void pick();

private:
    GuardedTask runPick(QTime initial);
    void picked(std::optional<QTime> time);

    std::function<void(const QDateTime &)> onChanged_;
    std::function<void()> showNextButton_;
    std::function<QCoro::Task<std::optional<QTime>>(QTime)> pickTime_;
    const Clock &clock_;
    FrameScheduler &frames_;
    bool shown_ = false;
    bool gone_ = false;
};

}  // namespace korvella
