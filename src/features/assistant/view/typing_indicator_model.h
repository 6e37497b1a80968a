#pragma once

// The three dots of the typing indicator, each on its own timeline: dot i
// rests i × 200 ms, then grows from 0.6 to 1.0 of its size and fades from
// 40 % to full over 600 ms (ease in and out); the timeline then plays
// backward and forward for ever (periods 1.2 s, 1.6 s and 2.0 s). The view
// advances the time since the dots were shown.

#include "core/cubit.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

struct TypingIndicatorTime {
    double elapsedMs = 0;
    bool operator==(const TypingIndicatorTime &) const = default;
};

class TypingIndicatorModel : public Cubit<TypingIndicatorTime> {
    Q_OBJECT
    QML_ELEMENT
    // One map per dot: "scale" and "opacity".
    KORVELLA_STATE_PROPERTY(QVariantList, dots, dotsAt(s.elapsedMs))

public:
    static constexpr double kRestStepMs = 200;
    static constexpr double kGrowMs = 600;

    explicit TypingIndicatorModel(QObject *parent = nullptr) : Cubit(TypingIndicatorTime{}, parent) {}

    // How far dot `i` has grown (0 to 1, eased) `elapsedMs` after it was shown.
    static double growthAt(int i, double elapsedMs);
    static double scaleAt(int i, double elapsedMs) { return 0.6 + 0.4 * growthAt(i, elapsedMs); }
    static double opacityAt(int i, double elapsedMs) { return 0.4 + 0.6 * growthAt(i, elapsedMs); }
    static QVariantList dotsAt(double elapsedMs);

    Q_INVOKABLE void advance(double deltaMs) { emit({state().elapsedMs + std::max(0.0, deltaMs)}); }
};

}  // namespace korvella
