#include "features/assistant/view/feed/answer/onboarding_input_widgets/workout_reminder_selector_model.h"

#include "core/date_pattern_formatter.h"
#include "core/extensions.h"

#include <QPointer>

namespace korvella {

WorkoutReminderSelectorModel::WorkoutReminderSelectorModel(WorkoutReminderSelectorInputs inputs, const Clock &clock,
                                                           FrameScheduler &frames, QObject *parent)
    : Cubit(WorkoutReminderSelectorState{inputs.initialTime, false}, parent),
      onChanged_(std::move(inputs.onChanged)),
      showNextButton_(std::move(inputs.showNextButton)),
      pickTime_(std::move(inputs.pickTime)),
      clock_(clock),
      frames_(frames) {}

QColor WorkoutReminderSelectorModel::buttonColor() const {
    return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.2);
}

QString WorkoutReminderSelectorModel::timeTextOf(const WorkoutReminderSelectorState &s) {
    return formatDateWithPattern(s.current, QStringLiteral("h:mm a"));
}

void WorkoutReminderSelectorModel::shown() {
    if (shown_) return;
    shown_ = true;
    const QPointer<WorkoutReminderSelectorModel> alive(this);
    frames_.addPostFrameCallback([alive] {
        if (alive && !alive->isClosed() && !alive->gone_ && alive->showNextButton_) alive->showNextButton_();
    });
}

void WorkoutReminderSelectorModel::hidden() { gone_ = true; }

void WorkoutReminderSelectorModel::pick() {
    if (isClosed() || gone_ || !pickTime_ || state().picking) return;
    safeEmit({state().current, true});
    runGuarded(this, QStringLiteral("WorkoutReminderSelectorModel.pick"), &WorkoutReminderSelectorModel::runPick,
               state().current.time());
}

GuardedTask WorkoutReminderSelectorModel::runPick(QTime initial) {
    auto answer = pickTime_(initial);
    const std::optional<QTime> time = co_await std::move(answer);
    picked(time);
}

void WorkoutReminderSelectorModel::picked(std::optional<QTime> time) {
    // A picker that closes after the view has gone changes nothing.
    if (isClosed() || gone_) return;
    const QDateTime before = state().current;
    const bool differs = time && time->isValid() &&
                         (time->hour() != before.time().hour() || time->minute() != before.time().minute());
    if (!differs) {
        safeEmit({before, false});
        return;
    }
    const QDateTime next(clock_.now().date(), QTime(time->hour(), time->minute(), 0));
    safeEmit({next, false});
    if (onChanged_) onChanged_(next);
}

}  // namespace korvella
