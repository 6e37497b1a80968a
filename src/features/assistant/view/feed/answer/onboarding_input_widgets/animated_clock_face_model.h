#pragma once

// The slowly turning backdrop of the workout-length question: three
// concentric clock dials, each turning at its own constant speed, the stack
// fading in after a pause. The view advances the time since it was first
// shown; everything drawn is computed from that time here.

#include "core/cubit.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct AnimatedClockFaceState {
    double elapsedMs = 0;  // since the view was first shown
    bool operator==(const AnimatedClockFaceState &) const = default;
};

class AnimatedClockFaceModel : public Cubit<AnimatedClockFaceState> {
    Q_OBJECT
    QML_ELEMENT
    KORVELLA_STATE_PROPERTY(double, elapsedMs, s.elapsedMs)
    // The stack's opacity: 0 until the fade starts, 0.3 once it has ended.
    KORVELLA_STATE_PROPERTY(double, stackOpacity, stackOpacityAt(s.elapsedMs))
    // Each dial's turn in degrees (clockwise positive), inner dial first.
    KORVELLA_STATE_PROPERTY(QVariantList, dialAngles, dialAnglesAt(s.elapsedMs))
    Q_PROPERTY(int dialCount READ dialCount CONSTANT)
    Q_PROPERTY(QVariantList dialRadii READ dialRadii CONSTANT)
    Q_PROPERTY(QVariantList dialOpacities READ dialOpacities CONSTANT)
    // The mask: fully visible down to this share of the height, gone at the next.
    Q_PROPERTY(double maskVisibleUntil READ maskVisibleUntil CONSTANT)
    Q_PROPERTY(double maskGoneAt READ maskGoneAt CONSTANT)

public:
    static constexpr int kDials = 3;
    static constexpr double kFadeDelayMs = 700;
    static constexpr double kFadeMs = 2000;
    static constexpr double kStackOpacity = 0.3;

    explicit AnimatedClockFaceModel(QObject *parent = nullptr);

    int dialCount() const { return kDials; }
    QVariantList dialRadii() const;
    QVariantList dialOpacities() const;
    double maskVisibleUntil() const { return 0.8; }
    double maskGoneAt() const { return 0.9; }

    static double dialRadius(int dial);
    static double dialPeriodMs(int dial);
    static double dialOpacity(int dial);
    // The turn of a dial in radians at a time: 0 to 2π for even dials, 0 to
    // −2π for odd ones, restarting after each period.
    static double dialAngle(int dial, double elapsedMs);
    static double stackOpacityAt(double elapsedMs);
    static QVariantList dialAnglesAt(double elapsedMs);

    // The view's frame clock: the time since it was first shown.
    Q_INVOKABLE void advance(double deltaMs);
    Q_INVOKABLE void setElapsed(double elapsedMs);
};

}  // namespace korvella
