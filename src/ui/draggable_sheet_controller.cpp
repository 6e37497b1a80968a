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

QVariantList DraggableSheetController::snapSizes() const {
    QVariantList out;
    for (double s : snapSizes_) out.append(s);
    return out;
}

void DraggableSheetController::setSnapSizes(const QVariantList &sizes) {
    std::vector<double> next;
    for (const QVariant &v : sizes) {
        bool ok = false;
        const double d = v.toDouble(&ok);
        if (ok && std::isfinite(d)) next.push_back(d);
    }
    std::sort(next.begin(), next.end());
    if (next == snapSizes_) return;
    snapSizes_ = std::move(next);
    Q_EMIT snapSizesChanged();
}

bool DraggableSheetController::animating() const { return animation_ && animation_->state() == QAbstractAnimation::Running; }

void DraggableSheetController::animateTo(double extent, int ms) {
    if (animation_) {
        animation_->stop();
        animation_->deleteLater();
    }
    const double target = clamp(extent);
    if (ms <= 0 || target == extent_) {
        setExtent(target, true);
        Q_EMIT animatingChanged();
        return;
    }
    dragged_ = true;
    auto *animation = new QVariantAnimation(this);
    animation_ = animation;
    animation->setStartValue(extent_);
    animation->setEndValue(target);
    animation->setDuration(ms);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { setExtent(v.toDouble(), true); });
    connect(animation, &QAbstractAnimation::finished, this, [this, animation] {
        animation->deleteLater();
        Q_EMIT animatingChanged();
    });
    animation->start();
    Q_EMIT animatingChanged();
}

double DraggableSheetController::nearestSnap(double extent) const {
    if (snapSizes_.empty()) return extent;
    double best = snapSizes_.front();
    for (double s : snapSizes_)
        if (std::abs(s - extent) < std::abs(best - extent)) best = s;
    return best;
}

void DraggableSheetController::settle() {
    if (snapSizes_.empty() || extent_ <= minExtent_) return;
    animateTo(nearestSnap(extent_), 200);
}

void DraggableSheetController::dragBy(double dy) {
    if (availableHeight_ <= 0 || !std::isfinite(dy)) return;
    if (animation_) animation_->stop();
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
