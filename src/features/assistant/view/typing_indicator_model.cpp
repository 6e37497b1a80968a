#include "features/assistant/view/typing_indicator_model.h"

#include <QEasingCurve>
#include <QPointF>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace typing_indicator_model_detail {

double easeInOut(double t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

}  // namespace typing_indicator_model_detail

using namespace typing_indicator_model_detail;

double TypingIndicatorModel::growthAt(int i, double elapsedMs) {
    const double rest = i * kRestStepMs;
    const double run = rest + kGrowMs;  // one way of the timeline
    const double phase = std::fmod(std::max(0.0, elapsedMs), 2 * run);
    const double along = phase <= run ? phase : 2 * run - phase;  // backward on the way back
    if (along <= rest) return 0;
    return easeInOut((along - rest) / kGrowMs);
}

QVariantList TypingIndicatorModel::dotsAt(double elapsedMs) {
    QVariantList out;
    for (int i = 0; i < 3; ++i)
        out << QVariantMap{{QStringLiteral("scale"), scaleAt(i, elapsedMs)},
                           {QStringLiteral("opacity"), opacityAt(i, elapsedMs)}};
    return out;
}

}  // namespace korvella
