#include "ui/draggable_sheet_controller.h"

#include "ui/sheet_extent_listener.h"

#include <QQuickItem>

#include <algorithm>
#include <cmath>

namespace korvella {

DraggableSheetController::DraggableSheetController(QObject *parent) : QObject(parent) {}

double DraggableSheetController::clamp(double extent) const {
    if (!std::isfinite(extent)) return extent_;
    return std::min(std::max(extent, minExtent_), maxExtent_);
}

void DraggableSheetController::setExtent(double extent, bool report) {
    const double next = clamp(extent);
    if (next == extent_) return;
    const double before = sheetHeight();
    extent_ = next;
    Q_EMIT extentChanged();
    if (sheetHeight() != before) Q_EMIT sheetHeightChanged();
    if (report) dispatch(sheet_, extent_, minExtent_);
}

void DraggableSheetController::setInitialExtent(double extent) {
    if (extent == initialExtent_) return;
    initialExtent_ = extent;
    Q_EMIT initialExtentChanged();
    if (!dragged_) setExtent(initialExtent_, false);
}

void DraggableSheetController::setMinExtent(double extent) {
    if (extent == minExtent_) return;
    minExtent_ = extent;
    Q_EMIT minExtentChanged();
    setExtent(dragged_ ? extent_ : initialExtent_, false);
}

void DraggableSheetController::setMaxExtent(double extent) {
    if (extent == maxExtent_) return;
    maxExtent_ = extent;
    Q_EMIT maxExtentChanged();
    setExtent(dragged_ ? extent_ : initialExtent_, false);
}

void DraggableSheetController::setAvailableHeight(double height) {
    height = std::max(0.0, height);
    if (height == availableHeight_) return;
    availableHeight_ = height;
    Q_EMIT availableHeightChanged();
    Q_EMIT sheetHeightChanged();
}

void DraggableSheetController::setSheet(QQuickItem *sheet) {
    if (sheet == sheet_) return;
    sheet_ = sheet;
    Q_EMIT sheetChanged();
}

void DraggableSheetController::dragBy(double dy) {
    if (availableHeight_ <= 0 || !std::isfinite(dy)) return;
    dragged_ = true;
    setExtent(extent_ - dy / availableHeight_, true);
}

void DraggableSheetController::jumpTo(double extent) {
    dragged_ = true;
    setExtent(extent, true);
}

bool DraggableSheetController::dispatch(QQuickItem *from, double extent, double minExtent) {
    for (QQuickItem *item = from ? from->parentItem() : nullptr; item; item = item->parentItem()) {
        auto *listener = qobject_cast<SheetExtentListener *>(item->property("sheetExtentListener").value<QObject *>());
        if (listener && listener->onExtent(extent, minExtent)) return true;
    }
    return false;
}

}  // namespace korvella
