#include "features/workout/cubit/workout_edit/duration_sheets.h"

#include "core/display_helpers.h"
#include "core/number_formatters.h"

#include <algorithm>

namespace korvella {

WorkoutDurationSelection::WorkoutDurationSelection(std::function<void(QVariant)> close, QObject *parent)
    : QObject(parent), close_(std::move(close)) {}

const std::vector<int> &WorkoutDurationSelection::durations() {
    static const std::vector<int> minutes{15, 20, 30, 45, 60, 90};
    return minutes;
}

QStringList WorkoutDurationSelection::labels() const {
    QStringList out;
    for (int m : durations()) out << secondsToHoursMinutesString(static_cast<long long>(m) * 60);
    return out;
}

void WorkoutDurationSelection::select(int index) {
    if (index < 0 || index >= int(durations().size()) || !close_) return;
    close_(QVariant(durations()[std::size_t(index)]));
}

void WorkoutDurationSelection::pop() {
    if (close_) close_(QVariant());
}

DurationPickerModel::DurationPickerModel(std::chrono::seconds initial,
                                         std::function<void(std::chrono::seconds)> onDurationChanged,
                                         std::function<void()> close, QObject *parent)
    : QObject(parent),
      close_(std::move(close)),
      initial_(std::clamp(initial, std::chrono::seconds(0), std::chrono::seconds(23 * 3600 + 59 * 60 + 59))),
      onDurationChanged_(std::move(onDurationChanged)) {}

QStringList DurationPickerModel::hourItems() const {
    const NumberFormatter integer = integerNumberFormatter();
    QStringList out;
    for (int h = 0; h < 24; ++h) out << integer.format(static_cast<long long>(h));
    return out;
}

QStringList DurationPickerModel::minuteItems() const {
    const NumberFormatter integer = integerNumberFormatter();
    QStringList out;
    for (int m = 0; m < 60; ++m) out << integer.format(static_cast<long long>(m));
    return out;
}

void DurationPickerModel::pop() {
    if (close_) close_();
}

void DurationPickerModel::changed(int hours, int minutes, int seconds) {
    if (onDurationChanged_) onDurationChanged_(std::chrono::seconds(hours * 3600 + minutes * 60 + seconds));
}

}  // namespace korvella
