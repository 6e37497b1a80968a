#include "features/assistant/view/photo_scan_model.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

double PhotoScanModel::sweepAt(double elapsedMs) {
    const double phase = std::fmod(std::max(0.0, elapsedMs), 2 * kSweepMs);
    return phase <= kSweepMs ? phase / kSweepMs : 2 - phase / kSweepMs;
}

QVariantList PhotoScanModel::bracketsOf(double side) {
    constexpr double size = 24;
    constexpr double inset = 12;
    const double far = side - inset - size;
    const auto bracket = [](double x, double y, double rotation) {
        return QVariantMap{{QStringLiteral("x"), x}, {QStringLiteral("y"), y}, {QStringLiteral("rotation"), rotation}};
    };
    // Top left, top right, bottom right, bottom left: 0 to 3 quarter turns.
    return {bracket(inset, inset, 0), bracket(far, inset, 90), bracket(far, far, 180), bracket(inset, far, 270)};
}

}  // namespace korvella
