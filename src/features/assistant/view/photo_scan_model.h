#pragma once

// The scan drawn over a photo being analysed: a black veil at 30 %, a band
// (transparent, the accent blue at 80 % in the middle, transparent) as large
// as the photo, shifted by S / 2 − S × t with t running 0 → 1 in 2000 ms
// and back, and four corner brackets of 24, 12 in from the corners, turned
// by 0, 1, 2 and 3 quarter turns. The view advances the time.

#include "core/cubit.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct PhotoScanState {
    double elapsedMs = 0;
    double side = 0;  // S, the photo's side
    bool operator==(const PhotoScanState &) const = default;
};

class PhotoScanModel : public Cubit<PhotoScanState> {
    Q_OBJECT
    QML_ELEMENT
    KORVELLA_STATE_PROPERTY(double, sweep, sweepAt(s.elapsedMs))
    KORVELLA_STATE_PROPERTY(double, bandOffset, s.side / 2 - s.side * sweepAt(s.elapsedMs))
    // One map per bracket: x, y (its top left), rotation (degrees).
    KORVELLA_STATE_PROPERTY(QVariantList, brackets, bracketsOf(s.side))
    Q_PROPERTY(double veilOpacity READ veilOpacity CONSTANT)
    Q_PROPERTY(double bracketSize READ bracketSize CONSTANT)

public:
    static constexpr double kSweepMs = 2000;
    explicit PhotoScanModel(QObject *parent = nullptr) : Cubit(PhotoScanState{}, parent) {}

    double veilOpacity() const { return 0.3; }
    double bracketSize() const { return 24; }
    // t: 0 → 1 over 2000 ms, then back, repeating.
    static double sweepAt(double elapsedMs);
    static QVariantList bracketsOf(double side);

    Q_INVOKABLE void advance(double deltaMs) { emit({state().elapsedMs + std::max(0.0, deltaMs), state().side}); }
    Q_INVOKABLE void setSide(double side) { emit({state().elapsedMs, side}); }
};

}  // namespace korvella
