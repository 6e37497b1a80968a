#pragma once

// The workout list's scroll position as its holder drives it: the view
// reports whether it is attached and how far it can scroll, and runs the
// animations the holder asks for (scrollRequested).

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class WorkoutListScrollModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by WorkoutListCubit")
    Q_PROPERTY(QVariantList animationCurve READ animationCurve CONSTANT)

public:
    using QObject::QObject;

    // From the view.
    Q_INVOKABLE void attach(double maxExtent);
    Q_INVOKABLE void detach();
    Q_INVOKABLE void setMaxExtent(double maxExtent) { maxExtent_ = maxExtent; }
    bool isAttached() const { return attached_; }
    double maxExtent() const { return maxExtent_; }

    // Asks the view to animate to `offset` over `durationMs`.
    void animateTo(double offset, int durationMs);
    // The fast-out-slow-in cubic (0.4, 0.0, 0.2, 1.0) as Easing.BezierSpline points.
    static QVariantList animationCurve() { return {0.4, 0.0, 0.2, 1.0, 1.0, 1.0}; }

Q_SIGNALS:
    void scrollRequested(double offset, int durationMs);

private:
    bool attached_ = false;
    double maxExtent_ = 0;
};

}  // namespace korvella
