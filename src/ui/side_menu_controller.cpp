#include "ui/side_menu_controller.h"

#include <algorithm>
#include <cmath>

namespace korvella {

SideMenuController::SideMenuController(QObject *parent) : QObject(parent) {}

void SideMenuController::setValue(double value) {
    const double next = std::isnan(value) ? value_ : std::clamp(value, 0.0, 1.0);
    if (next == value_) return;
    value_ = next;
    Q_EMIT valueChanged();
}

void SideMenuController::setWidth(double width) {
    if (width == width_) return;
    width_ = width;
    Q_EMIT widthChanged();
}

void SideMenuController::setNavigator(QObject *navigator) {
    if (navigator == navigator_) return;
    navigator_ = navigator;
    Q_EMIT navigatorChanged();
}

int SideMenuController::settleMs() const {
    if (settleTarget_ < 0) return 0;
    return int(std::lround(kDurationMs * std::abs(settleTarget_ - value_)));
}

void SideMenuController::dragBy(double dx) {
    if (closed_ || !(width_ > 0)) return;
    settleTo(-1);   // the finger takes over from a running animation
    setValue(value_ - dx / width_);
}

void SideMenuController::endDrag() {
    if (closed_) return;
    settleTo(value_ > kCloseThreshold ? 1.0 : 0.0);
}

void SideMenuController::tap() {
    if (closed_) return;
    settleTo(1.0);
}

void SideMenuController::settleFinished() {
    if (settleTarget_ < 0) return;
    const double target = settleTarget_;
    setValue(target);
    settleTo(-1);
    if (target < 1.0 || closed_) return;
    closed_ = true;
    if (navigator_) QMetaObject::invokeMethod(navigator_, "pop");
    Q_EMIT closed();
}

void SideMenuController::settleTo(double target) {
    if (target == settleTarget_) return;
    settleTarget_ = target;
    Q_EMIT settleTargetChanged();
}

}  // namespace korvella
