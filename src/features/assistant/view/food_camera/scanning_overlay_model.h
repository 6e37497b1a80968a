#pragma once

// The food camera's scanning drawing over a submitted photo: a veil, a scan
// band sweeping down every 2 s (restarting from the top), three pulsing
// detection points and four corner brackets. The view advances the time
// since it was first shown; every value and place drawn is computed here.

#include "core/cubit.h"

#include <QRectF>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct ScanningOverlayState {
    double elapsedMs = 0;
    double width = 0;
    double height = 0;
    bool operator==(const ScanningOverlayState &) const = default;
};

class ScanningOverlayModel : public Cubit<ScanningOverlayState> {
    Q_OBJECT
    QML_ELEMENT
    // 0 to 1, eased in and out, restarting every 2 s.
    KORVELLA_STATE_PROPERTY(double, scan, scanAt(s.elapsedMs))
    // 0.8 to 1.2 and back, eased, 800 ms each way.
    KORVELLA_STATE_PROPERTY(double, pulse, pulseAt(s.elapsedMs))
    // The band's top: scan × height − 2.
    KORVELLA_STATE_PROPERTY(double, bandTop, scanAt(s.elapsedMs) * s.height - 2)
    // One map per point: x, y (its centre), size, scale.
    KORVELLA_STATE_PROPERTY(QVariantList, points, pointsOf(s))
    // One rect per bracket: top-left, top-right, bottom-left, bottom-right.
    KORVELLA_STATE_PROPERTY(QVariantList, brackets, bracketsOf(s))
    Q_PROPERTY(double veilOpacity READ veilOpacity CONSTANT)
    Q_PROPERTY(double bandHeight READ bandHeight CONSTANT)

public:
    explicit ScanningOverlayModel(QObject *parent = nullptr);

    double veilOpacity() const { return 0.3; }
    double bandHeight() const { return 4; }

    static double scanAt(double elapsedMs);
    static double pulseAt(double elapsedMs);
    static QVariantList pointsOf(const ScanningOverlayState &s);
    static QVariantList bracketsOf(const ScanningOverlayState &s);

    Q_INVOKABLE void advance(double deltaMs);
    Q_INVOKABLE void setElapsed(double elapsedMs);
    Q_INVOKABLE void setSize(double width, double height);
};

}  // namespace korvella
