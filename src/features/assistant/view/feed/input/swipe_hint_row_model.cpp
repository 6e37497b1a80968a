#include "features/assistant/view/feed/input/swipe_hint_row_model.h"

#include "l10n/translations.h"

#include <cmath>
#include <numbers>

namespace korvella {

SwipeHintRowModel::SwipeHintRowModel(bool loseWeight, Scheduler *scheduler, QObject *parent)
    : QObject(parent), loseWeight_(loseWeight), scheduler_(scheduler) {}

SwipeHintRowModel::~SwipeHintRowModel() = default;

double SwipeHintRowModel::offsetAt(double t, bool loseWeight) {
    const double s = std::sin(2 * std::numbers::pi * t);
    return loseWeight ? 12 * s : -12 * s;
}

double SwipeHintRowModel::opacityAt(double t) {
    const double s = std::sin(2 * std::numbers::pi * t);
    return 0.4 + 0.6 * (s + 1) / 2;
}

QString SwipeHintRowModel::text() const {
    return loseWeight_ ? Translations().swipe_hint_lose_weight() : Translations().swipe_hint_gain_weight();
}

IconGlyph SwipeHintRowModel::arrowIcon() const {
    // The rounded forward and back arrows.
    return IconFonts::icon(IconStyle::material, loseWeight_ ? 0xE5E1 : 0xE5E0, 32);
}

void SwipeHintRowModel::start() {
    if (task_) return;
    Scheduler &s = scheduler_ ? *scheduler_ : appScheduler();
    task_ = s.schedule(std::chrono::milliseconds(kTickMs), [this] { tick(); }, true);
    Q_EMIT runningChanged();
}

void SwipeHintRowModel::stop() {
    if (!task_) return;
    task_.reset();
    Q_EMIT runningChanged();
}

void SwipeHintRowModel::tick() {
    elapsedMs_ += kTickMs;
    Q_EMIT phaseChanged();
}

}  // namespace korvella
