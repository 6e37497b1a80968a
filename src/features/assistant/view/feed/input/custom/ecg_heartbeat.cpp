#include "features/assistant/view/feed/input/custom/ecg_heartbeat.h"

#include "core/clock.h"
#include "core/extensions.h"
#include "features/assistant/view/feed/input/custom/plain_dark_background_model.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <stdexcept>

namespace korvella {

namespace ecg {

namespace {

// 4u(1 − u): 0 at either end, 1 in the middle.
double hump(double u) { return 4 * u * (1 - u); }

}  // namespace

double beatOffset(int b) {
    const double t = b / kBeatWidth;
    // The ranges are closed at both ends and tried in this order.
    if (t >= 0.1 && t <= 0.2) return -hump((t - 0.1) / 0.1) * 8;  // P wave
    if (t >= 0.35 && t <= 0.55) {                                 // QRS complex
        const double u = (t - 0.35) / 0.2;
        if (u <= 0.2) return hump(u / 0.2) * 12;
        if (u <= 0.5) return -hump((u - 0.2) / 0.3) * 60;
        return hump((u - 0.5) / 0.5) * 20;
    }
    if (t >= 0.7 && t <= 0.85) return -hump((t - 0.7) / 0.15) * 12;  // T wave
    return 0;
}

std::vector<QPointF> tracePoints(double phase, double width, double height) {
    std::vector<QPointF> points;
    const int beats = int(std::ceil(width / kBeatWidth));
    const double middle = height / 2;
    points.reserve(std::size_t(beats + 4) * 121);
    for (int i = -1; i <= beats + 2; ++i) {
        const double start = i * kBeatWidth - phase * kBeatWidth;
        for (int b = 0; b <= int(kBeatWidth); ++b) {
            const double x = start + b;
            if (x < -kMargin || x > width + kMargin) continue;
            points.emplace_back(x, middle + beatOffset(b));
        }
    }
    return points;
}

int gridLineCount(double extent) { return extent <= 0 ? 0 : int(std::ceil(extent / kGridStep)); }

double phaseAt(qint64 ms) {
    const qint64 m = ((ms % kPhaseMs) + kPhaseMs) % kPhaseMs;
    return double(m) / kPhaseMs;
}

double pulseAt(qint64 ms) {
    const qint64 m = ((ms % (2 * kPulseMs)) + 2 * kPulseMs) % (2 * kPulseMs);
    const double t = m < kPulseMs ? double(m) / kPulseMs : double(2 * kPulseMs - m) / kPulseMs;
    return kPulseLow + (kPulseHigh - kPulseLow) * QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(t);
}

}  // namespace ecg

namespace {

QColor red(double alpha) {
    QColor c(0xF4, 0x43, 0x36);  // the material red the app's alerts use
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

}  // namespace

QColor ECGGridPainter::lineColor() { return red(0.1); }

void ECGGridPainter::paint(QPainter &painter, QSizeF size) {
    painter.save();
    painter.setPen(QPen(lineColor(), 0.5));
    const int columns = ecg::gridLineCount(size.width());
    const int rows = ecg::gridLineCount(size.height());
    for (int i = 0; i < columns; ++i) {
        const double x = i * ecg::kGridStep;
        painter.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    }
    for (int i = 0; i < rows; ++i) {
        const double y = i * ecg::kGridStep;
        painter.drawLine(QPointF(0, y), QPointF(size.width(), y));
    }
    painter.restore();
}

QColor ECGTracePainter::glowColor(double pulse) { return red(pulse * 0.4); }
QColor ECGTracePainter::lineColor() { return red(0.8); }

void ECGTracePainter::paint(QPainter &painter, QSizeF bandSize) const {
    const std::vector<QPointF> points = ecg::tracePoints(phase_, bandSize.width(), bandSize.height());
    if (points.empty()) return;
    QPainterPath path(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) path.lineTo(points[i]);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(glowColor(pulse_), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.setPen(QPen(lineColor(), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(path);
    painter.restore();
}

ECGHeartbeatItem::ECGHeartbeatItem(QQuickItem *parent) : QQuickPaintedItem(parent) {}

void ECGHeartbeatItem::setPhase(double phase) {
    if (phase == phase_) return;
    phase_ = phase;
    Q_EMIT phaseChanged();
    update();
}

void ECGHeartbeatItem::setPulse(double pulse) {
    if (pulse == pulse_) return;
    pulse_ = pulse;
    Q_EMIT pulseChanged();
    update();
}

void ECGHeartbeatItem::paintScreen(QPainter &painter, QSizeF size, double phase, double pulse) {
    ECGGridPainter::paint(painter, size);
    painter.save();
    painter.translate(0, size.height() * ecg::kBandTopFraction);
    ECGTracePainter(phase, pulse).paint(painter, QSizeF(size.width(), ecg::kBandHeight));
    painter.restore();
}

void ECGHeartbeatItem::paint(QPainter *painter) {
    if (painter) paintScreen(*painter, size(), phase_, pulse_);
}

ECGHeartbeatBackgroundModel::ECGHeartbeatBackgroundModel(ECGHeartbeatServices services, QObject *parent)
    : QObject(parent), services_(services), delays_(*services.scheduler) {
    if (!services_.clock || !services_.frames)
        throw std::invalid_argument("the heartbeat background needs a clock and a frame scheduler");
    // Both clocks repeat while the background is shown.
    ticks_ = std::make_unique<ScreenFrameTicks>(*services_.clock, *services_.frames, delays_, [this](qint64 ms) {
        elapsed_ = ms;
        Q_EMIT frameChanged();
    });
}

ECGHeartbeatBackgroundModel::~ECGHeartbeatBackgroundModel() = default;

QColor ECGHeartbeatBackgroundModel::gradientTop() { return tourDarkBackground(); }
QColor ECGHeartbeatBackgroundModel::gradientBottom() {
    return ColorBrightness::darken(tourDarkBackground(), kTourBackgroundDarkening);
}

}  // namespace korvella
