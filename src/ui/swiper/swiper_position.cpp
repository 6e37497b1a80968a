#include "ui/swiper/swiper_position.h"

#include <algorithm>

namespace korvella {

QPointF SwipeOptions::allowedPart(const QPointF &m) const {
    const double dy = (m.y() < 0 && up) || (m.y() > 0 && down) ? m.y() : 0.0;
    const double dx = (m.x() < 0 && left) || (m.x() > 0 && right) ? m.x() : 0.0;
    return {dx, dy};
}

SwiperPosition::SwiperPosition(QSizeF screenSize, int index, const SwiperSettings &settings, QObject *parent)
    : QObject(parent), screenSize_(screenSize), index_(index), settings_(settings) {}

void SwiperPosition::setGrabPoint(std::optional<QPointF> point) {
    grabPoint_ = point;
    notify();
}

void SwiperPosition::setOffset(const QPointF &offset) {
    offset_ = offset;
    notify();
}

void SwiperPosition::setIndex(int index) {
    index_ = index;
    notify();
}

QPointF SwiperPosition::offsetRelativeToSize() const {
    const double w = screenSize_.width();
    const double h = screenSize_.height();
    return {w > 0 ? offset_.x() / w : 0.0, h > 0 ? offset_.y() / h : 0.0};
}

QPointF SwiperPosition::offsetRelativeToThreshold() const {
    return offset_ / settings_.threshold;
}

std::optional<QPointF> SwiperPosition::rotationAlignment() const {
    if (!grabPoint_ || screenSize_.isEmpty()) return std::nullopt;
    return OffsetUtils::toAlignment(*grabPoint_, screenSize_);
}

double SwiperPosition::angle() const {
    const auto alignment = rotationAlignment();
    const double sign = alignment && alignment->y() > 0 ? -1.0 : 1.0;
    const double w = screenSize_.width();
    const double raw = w > 0 ? sign * settings_.maxAngle * (offset_.x() / w) : 0.0;
    return std::clamp(raw, -settings_.maxAngle, settings_.maxAngle);
}

QPointF SwiperActivity::valueAt(double t) const {
    const double p = curve.valueForProgress(std::clamp(t, 0.0, 1.0));
    return start + (end - start) * p;
}

QString swiperActivityName(SwiperActivity::Kind kind) {
    switch (kind) {
    case SwiperActivity::Kind::Swipe: return QStringLiteral("swipe");
    case SwiperActivity::Kind::CancelSwipe: return QStringLiteral("cancelSwipe");
    case SwiperActivity::Kind::Unswipe: return QStringLiteral("unswipe");
    case SwiperActivity::Kind::DrivenActivity: return QStringLiteral("driven");
    }
    return {};
}

}  // namespace korvella
