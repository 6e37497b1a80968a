#include "ui/checkmark_painter.h"

#include "ui/svg_path_text.h"

#include <array>

namespace korvella {

namespace {

// Whether the segment that leaves main point i is a curve (else a straight edge).
constexpr std::array<bool, 14> kCheckmarkCurveFrom = {
    true, true, true, true,  // round the left end
    false,                   // (0.204, 0.438) down to the inner corner
    false,                   // the inner corner straight up
    true, true, true, true,  // round the top end
    false,                   // (0.954, 0.296) straight down
    true, true,              // round the bottom
    false,                   // straight back to the start
};


}  // namespace

const QList<QPointF> &CheckmarkPainter::mainPoints() {
    static const QList<QPointF> points = {
        {0.044, 0.605}, {0.009, 0.524}, {0.041, 0.442}, {0.121, 0.406}, {0.204, 0.438},
        {0.402, 0.557}, {0.797, 0.128}, {0.882, 0.096}, {0.962, 0.134}, {0.991, 0.217},
        {0.954, 0.296}, {0.481, 0.873}, {0.400, 0.904}, {0.322, 0.872},
    };
    return points;
}

QList<CheckmarkPainter::Segment> CheckmarkPainter::outline(QSizeF size) {
    const QList<QPointF> &fractions = mainPoints();
    const qsizetype n = fractions.size();
    Q_ASSERT(size_t(n) == kCheckmarkCurveFrom.size());
    auto at = [&](qsizetype i) {
        const QPointF &f = fractions[((i % n) + n) % n];
        return QPointF(f.x() * size.width(), f.y() * size.height());
    };
    QList<Segment> segments;
    segments.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        Segment s;
        s.to = at(i + 1);
        s.curve = kCheckmarkCurveFrom[size_t(i)];
        if (s.curve) {
            // Catmull-Rom to Bézier: the tangent at a point runs from its
            // predecessor to its successor on the outline.
            s.control1 = at(i) + (at(i + 1) - at(i - 1)) / 6.0;
            s.control2 = at(i + 1) - (at(i + 2) - at(i)) / 6.0;
        }
        segments.append(s);
    }
    return segments;
}

QString CheckmarkPainter::svgPath(QSizeF size) {
    const QPointF start(mainPoints().first().x() * size.width(), mainPoints().first().y() * size.height());
    QString path = QStringLiteral("M %1 %2").arg(svgNumber(start.x()), svgNumber(start.y()));
    for (const Segment &s : outline(size)) {
        if (s.curve) {
            path += QStringLiteral(" C %1 %2 %3 %4 %5 %6")
                        .arg(svgNumber(s.control1.x()), svgNumber(s.control1.y()), svgNumber(s.control2.x()),
                             svgNumber(s.control2.y()), svgNumber(s.to.x()), svgNumber(s.to.y()));
        } else {
            path += QStringLiteral(" L %1 %2").arg(svgNumber(s.to.x()), svgNumber(s.to.y()));
        }
    }
    return path + QStringLiteral(" Z");
}

void CheckmarkPainter::setWidth(double width) {
    if (size_.width() == width) return;
    size_.setWidth(width);
    Q_EMIT pathChanged();
}

void CheckmarkPainter::setHeight(double height) {
    if (size_.height() == height) return;
    size_.setHeight(height);
    Q_EMIT pathChanged();
}

}  // namespace korvella
