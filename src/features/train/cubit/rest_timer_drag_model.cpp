#include "features/train/cubit/rest_timer_drag_model.h"

#include <algorithm>
#include <cmath>

namespace korvella {

void RestTimerDragModel::layOut(double screenHeight, double bottomInset) {
    if (!(screenHeight > 0)) return;  // not laid out yet
    const double bottom = std::max(kTop, screenHeight - 95.0 - bottomInset - 110.0);
    if (bottom != bottomPosition_) {
        bottomPosition_ = bottom;
        Q_EMIT bottomPositionChanged();
    }
    if (!laidOut_) {
        laidOut_ = true;
        setDragPosition(bottom);
    } else {
        setDragPosition(std::clamp(dragPosition_, kTop, bottomPosition_));
    }
}

void RestTimerDragModel::dragUpdate(double dy) {
    if (!std::isfinite(dy)) return;
    setDragging(true);
    setDragPosition(std::clamp(dragPosition_ + dy, kTop, bottomPosition_));
}

double RestTimerDragModel::dragEnd(double velocity) {
    if (!std::isfinite(velocity)) velocity = 0;
    double target;
    if (std::abs(velocity) > kFlickSpeed) target = velocity > 0 ? bottomPosition_ : kTop;
    else target = dragPosition_ >= (bottomPosition_ + kTop) / 2.0 ? bottomPosition_ : kTop;
    setDragging(false);
    setDragPosition(target);
    return target;
}

void RestTimerDragModel::setDragPosition(double position) {
    if (position == dragPosition_) return;
    dragPosition_ = position;
    Q_EMIT dragPositionChanged();
}

void RestTimerDragModel::setDragging(bool dragging) {
    if (dragging == dragging_) return;
    dragging_ = dragging;
    Q_EMIT draggingChanged();
}

}  // namespace korvella
