#include "ui/sheet_drag_dismissal.h"

#include <QMetaObject>

#include <algorithm>
#include <cmath>

namespace korvella {

SheetDragDismissal::SheetDragDismissal(QObject *parent) : QObject(parent) {}

void SheetDragDismissal::setOffset(double offset) {
    if (!std::isfinite(offset)) return;
    offset = std::clamp(offset, 0.0, std::max(0.0, sheetHeight_));
    if (offset == offset_) return;
    offset_ = offset;
    Q_EMIT offsetChanged();
}

void SheetDragDismissal::setSheetHeight(double height) {
    height = std::max(0.0, height);
    if (height == sheetHeight_) return;
    sheetHeight_ = height;
    Q_EMIT sheetHeightChanged();
    setOffset(offset_);
}

void SheetDragDismissal::setNavigator(QObject *navigator) {
    if (navigator == navigator_) return;
    navigator_ = navigator;
    Q_EMIT navigatorChanged();
}

void SheetDragDismissal::dragBy(double dy) {
    if (closed_) return;
    if (settleTarget_ >= 0) settleTo(-1);
    setOffset(offset_ + dy);
}

void SheetDragDismissal::release(double velocity, double msSinceLastMove) {
    if (closed_) return;
    const bool flung = std::isfinite(velocity) && velocity > kFlingVelocity && msSinceLastMove <= kStillMs;
    const bool close = flung ||
                       (sheetHeight_ > 0 && offset_ > sheetHeight_ / 2);
    if (!close) {
        settleTo(offset_ > 0 ? 0 : -1);
        return;
    }
    closed_ = true;
    Q_EMIT closedChanged();
    if (navigator_) QMetaObject::invokeMethod(navigator_, "pop");
}

void SheetDragDismissal::settleFinished() {
    if (settleTarget_ < 0) return;
    setOffset(settleTarget_);
    settleTo(-1);
}

void SheetDragDismissal::settleTo(double target) {
    if (target == settleTarget_) return;
    settleTarget_ = target;
    Q_EMIT settleTargetChanged();
}

void SheetDragDismissal::close() {
    if (navigator_) QMetaObject::invokeMethod(navigator_, "pop");
}

}  // namespace korvella
