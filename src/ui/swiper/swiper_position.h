#pragma once

// The card stack's position: where the finger grabbed the top card, how far
// the card is displaced, the screen it moves on and the index of the top card,
// with the values derived from them (relative offsets, tilt and its pivot).

#include "core/extensions.h"

#include <QObject>
#include <QPointF>
#include <QSizeF>
#include <QEasingCurve>

#include <optional>

namespace korvella {

// Which drag directions move the card: up is a negative vertical movement,
// down a positive one, left a negative horizontal one, right a positive one.
struct SwipeOptions {
    bool up = true;
    bool down = true;
    bool left = true;
    bool right = true;
    bool operator==(const SwipeOptions &) const = default;

    // The movement with every component in a disallowed direction zeroed.
    QPointF allowedPart(const QPointF &movement) const;
};

// The fixed values of the stack, as settings with their usual defaults.
struct SwiperSettings {
    int durationMs = 200;          // swipe, cancel and unswipe
    double maxAngle = 15;          // degrees of tilt at most
    double threshold = 50;         // logical pixels in one axis to swipe
    double scale = 0.9;            // of the first background card
    bool operator==(const SwiperSettings &) const = default;
};

class SwiperPosition : public QObject {
    Q_OBJECT
public:
    SwiperPosition(QSizeF screenSize, int index, const SwiperSettings &settings, QObject *parent = nullptr);

    std::optional<QPointF> grabPoint() const { return grabPoint_; }
    QPointF offset() const { return offset_; }
    QSizeF screenSize() const { return screenSize_; }
    int index() const { return index_; }

    void setGrabPoint(std::optional<QPointF> point);   // notifies
    void setGrabPointSilently(std::optional<QPointF> point) { grabPoint_ = point; }
    void setOffset(const QPointF &offset);             // notifies
    void setOffsetSilently(const QPointF &offset) { offset_ = offset; }
    void setIndex(int index);                          // notifies
    void setIndexSilently(int index) { index_ = index; }
    void setScreenSize(QSizeF size) { screenSize_ = size; }  // without a notification
    void setSettings(const SwiperSettings &settings) { settings_ = settings; }

    // The offset divided component-wise by the screen size.
    QPointF offsetRelativeToSize() const;
    // The offset divided by the swipe threshold in both axes.
    QPointF offsetRelativeToThreshold() const;
    // The grab point as an alignment ((-1, -1) top-left, (0, 0) centre); none
    // without a grab point.
    std::optional<QPointF> rotationAlignment() const;
    // sign × maxAngle × (horizontal offset / screen width), within ±maxAngle;
    // the sign is -1 when the grab point lies below the middle of the screen
    // height, +1 otherwise.
    double angle() const;
    double angleRadians() const { return angle() * 0.017453292519943295; }

    void notify() { Q_EMIT changed(); }

Q_SIGNALS:
    void changed();

private:
    std::optional<QPointF> grabPoint_;
    QPointF offset_;
    QSizeF screenSize_;
    int index_ = 0;
    SwiperSettings settings_;
};

// One animation of the top card: a tween of its offset from `start` to `end`.
struct SwiperActivity {
    enum class Kind { Swipe, CancelSwipe, Unswipe, DrivenActivity };
    Kind kind = Kind::CancelSwipe;
    QPointF start;
    QPointF end;
    int durationMs = 200;
    QEasingCurve curve = QEasingCurve(QEasingCurve::Linear);

    AxisDirection direction() const { return OffsetUtils::toAxisDirection(end - start); }
    QPointF valueAt(double t) const;   // t in 0..1, through the curve
};

QString swiperActivityName(SwiperActivity::Kind kind);

}  // namespace korvella
