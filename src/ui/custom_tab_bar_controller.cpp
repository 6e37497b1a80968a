#include "ui/custom_tab_bar_controller.h"

#include "core/clock.h"
#include "core/korvella_logger.h"
#include "core/real_text.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace korvella {

CustomTabBarController::CustomTabBarController(QObject *parent) : CustomTabBarController(nullptr, parent) {}

CustomTabBarController::CustomTabBarController(Scheduler *scheduler, QObject *parent)
    : QObject(parent), scheduler_(scheduler ? *scheduler : appScheduler()) {}

// Removal cancels the settle timer: no update after it.
CustomTabBarController::~CustomTabBarController() = default;

void CustomTabBarController::setCurrentIndex(double index) {
    if (currentIndex_ == index) return;
    currentIndex_ = index;
    Q_EMIT currentIndexChanged();
    // While the user is on the bar, the carousel's positions do not move it.
    if (!interacting_) moveTo(index, std::chrono::milliseconds(0), Curve::easeInOut);
}

void CustomTabBarController::setTabCount(int count) {
    count = std::max(1, count);
    if (tabCount_ == count) return;
    tabCount_ = count;
    Q_EMIT tabCountChanged();
    Q_EMIT geometryChanged();
    Q_EMIT highlightXChanged();
}

void CustomTabBarController::setAvailableWidth(double width) {
    if (availableWidth_ == width) return;
    availableWidth_ = width;
    Q_EMIT availableWidthChanged();
    Q_EMIT geometryChanged();
    Q_EMIT highlightXChanged();
}

void CustomTabBarController::setRightToLeft(bool rtl) {
    if (rightToLeft_ == rtl) return;
    rightToLeft_ = rtl;
    Q_EMIT rightToLeftChanged();
    Q_EMIT highlightXChanged();
}

int CustomTabBarController::selectedIndex() const { return int(std::lround(position_)); }

double CustomTabBarController::tabWidth() const { return std::max(0.0, (availableWidth_ - kInset) / tabCount_); }

double CustomTabBarController::highlightX() const {
    if (!rightToLeft_) return leadingOffset();
    return tabWidth() * tabCount_ - leadingOffset() - highlightWidth();
}

QVariantList CustomTabBarController::animationCurve() const {
    // Control points as Easing.BezierSpline takes them, ending at (1, 1).
    if (curve_ == Curve::easeOut) return {0.0, 0.0, 0.58, 1.0, 1.0, 1.0};
    return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0};
}

void CustomTabBarController::moveTo(double position, std::chrono::milliseconds duration, Curve curve) {
    const int ms = int(duration.count());
    if (animationMs_ != ms || curve_ != curve) {
        animationMs_ = ms;
        curve_ = curve;
        Q_EMIT animationChanged();
    }
    if (position_ == position) return;
    const int selected = selectedIndex();
    position_ = position;
    Q_EMIT positionChanged();
    Q_EMIT highlightXChanged();
    if (selectedIndex() != selected) Q_EMIT selectedIndexChanged();
}

void CustomTabBarController::setInteracting(bool interacting) {
    if (interacting_ == interacting) return;
    interacting_ = interacting;
    Q_EMIT interactingChanged();
}

void CustomTabBarController::restartSettleTimer() {
    settleTimer_ = scheduler_.schedule(kSettleWindow, [self = QPointer<CustomTabBarController>(this)] {
        if (self) self->setInteracting(false);
    });
}

void CustomTabBarController::tapTab(int index) {
    if (index < 0 || index >= tabCount_) return;
    settleTimer_.reset();
    setInteracting(true);
    moveTo(index, kSettleAnimation, Curve::easeInOut);
    Q_EMIT tabSelected(double(index));
    restartSettleTimer();
}

void CustomTabBarController::dragStarted(double x) {
    lastDragX_ = x;
    settleTimer_.reset();
    setInteracting(true);
    // Both animations stop where they are.
    moveTo(position_, std::chrono::milliseconds(0), Curve::none);
}

void CustomTabBarController::dragMoved(double x) {
    const double width = tabWidth();
    if (!(width > 0)) return;
    const double movement = rightToLeft_ ? lastDragX_ - x : x - lastDragX_;
    const double next = std::clamp(position_ + movement / width, 0.0, double(tabCount_ - 1));
    moveTo(next, std::chrono::milliseconds(0), Curve::none);
    lastDragX_ = x;
    Q_EMIT dragged(next);
}

void CustomTabBarController::dragEnded() {
    // Half away from zero, as std::round does.
    const double target = std::round(position_);
    KorvellaLogger::log(QStringLiteral("CustomTabBar drag end at ") + realText(position_));
    KorvellaLogger::log(QStringLiteral("CustomTabBar settles on ") + realText(target));
    moveTo(target, kSettleAnimation, Curve::easeOut);
    Q_EMIT tabSelected(target);
    settleTimer_.reset();
    restartSettleTimer();
}

}  // namespace korvella
