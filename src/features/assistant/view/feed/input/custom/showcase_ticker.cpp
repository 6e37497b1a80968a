#include "features/assistant/view/feed/input/custom/showcase_ticker.h"

#include "core/clock.h"

#include <QEasingCurve>
#include <QPointF>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace korvella {

namespace {

constexpr std::chrono::milliseconds kFrameGap(16);

}  // namespace

ShowcaseTicker::ShowcaseTicker(const ShowcaseServices &services, const char *screen, std::function<void()> onFrame)
    : services_(services), onFrame_(std::move(onFrame)), delays_(*[&] {
          if (!services.clock || !services.scheduler || !services.frames)
              throw std::invalid_argument(std::string(screen) + " needs a clock, a scheduler and a frame scheduler");
          return services.scheduler;
      }()) {
    startedAt_ = services_.clock->nowMs();
    requestFrame();
}

ShowcaseTicker::~ShowcaseTicker() { *alive_ = false; }

qint64 ShowcaseTicker::nowMs() const { return services_.clock->nowMs() - startedAt_; }

void ShowcaseTicker::requestFrame() {
    if (framePending_) return;
    framePending_ = true;
    services_.frames->addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto living = alive.lock();
        if (!living || !*living) return;
        framePending_ = false;
        elapsed_ = nowMs();
        if (onFrame_) onFrame_();
        // The frame's lights run for as long as the screen is shown.
        delays_.after(kFrameGap, [this] { requestFrame(); });
    });
}

namespace showcase_motion {

double progress(qint64 ms, qint64 delay, int duration) {
    if (duration <= 0) return ms >= delay ? 1.0 : 0.0;
    return std::clamp(double(ms - delay) / duration, 0.0, 1.0);
}

double repeating(qint64 ms, int period) {
    const qint64 phase = ((ms % period) + period) % period;
    return double(phase) / period;
}

double forthAndBack(qint64 ms, int period) {
    const qint64 phase = ((ms % (2 * period)) + 2 * period) % (2 * period);
    return phase < period ? double(phase) / period : double(2 * period - phase) / period;
}

double easeOut(double t) {
    static const QEasingCurve curve = [] {
        QEasingCurve c(QEasingCurve::BezierSpline);
        c.addCubicBezierSegment(QPointF(0, 0), QPointF(0.58, 1), QPointF(1, 1));
        return c;
    }();
    return curve.valueForProgress(std::clamp(t, 0.0, 1.0));
}

double easeOutCubic(double t) { return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(std::clamp(t, 0.0, 1.0)); }

double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    QEasingCurve elastic(QEasingCurve::OutElastic);
    elastic.setAmplitude(1.0);
    elastic.setPeriod(0.4);
    return elastic.valueForProgress(t);
}

}  // namespace showcase_motion

}  // namespace korvella
