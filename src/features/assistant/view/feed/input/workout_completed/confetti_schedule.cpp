#include "features/assistant/view/feed/input/workout_completed/confetti_schedule.h"

#include <cmath>

namespace korvella {

std::vector<QColor> ConfettiBurstValues::colors() {
    return {QColor(0x4C, 0xAF, 0x50), QColor(0x21, 0x96, 0xF3), QColor(0xFF, 0xEB, 0x3B),
            QColor(0xE9, 0x1E, 0x63), QColor(0x00, 0xBC, 0xD4), QColor(0xFF, 0xFF, 0xFF)};
}

ConfettiSchedule::ConfettiSchedule(Scheduler *scheduler, QObject *parent)
    : QObject(parent), scheduler_(scheduler ? scheduler : &appScheduler()) {}

ConfettiSchedule::~ConfettiSchedule() = default;

QVariantMap ConfettiSchedule::leftOrigin() {
    return {{QStringLiteral("x"), 0.0}, {QStringLiteral("y"), 0.5}, {QStringLiteral("angle"), 60.0}};
}

QVariantMap ConfettiSchedule::rightOrigin() {
    return {{QStringLiteral("x"), 1.0}, {QStringLiteral("y"), 0.5}, {QStringLiteral("angle"), 120.0}};
}

QVariantList ConfettiSchedule::colorList() {
    QVariantList out;
    for (const QColor &c : ConfettiBurstValues::colors()) out.append(c);
    return out;
}

// Per frame of a 60 Hz display, as the values are given, turned into the
// particle system's per-second terms: a particle starts between half of the
// start velocity and all of it; the decay is a friction of -ln(decay) * 60;
// the gravity is the falling speed the particles settle to with that friction.
double ConfettiSchedule::speed() {
    return 0.75 * ConfettiBurstValues::kStartVelocity * ConfettiBurstValues::kFramesPerSecond;
}
double ConfettiSchedule::speedVariation() {
    return 0.25 * ConfettiBurstValues::kStartVelocity * ConfettiBurstValues::kFramesPerSecond;
}
double ConfettiSchedule::friction() {
    return -std::log(ConfettiBurstValues::kDecay) * ConfettiBurstValues::kFramesPerSecond;
}
double ConfettiSchedule::gravity() {
    return ConfettiBurstValues::kGravity * ConfettiBurstValues::kFramesPerSecond * friction();
}
int ConfettiSchedule::lifeSpanMs() {
    return ConfettiBurstValues::kTicks * 1000 / ConfettiBurstValues::kFramesPerSecond;
}

QVariantList ConfettiSchedule::emissions() {
    QVariantList out;
    const auto colors = ConfettiBurstValues::colors();
    const int each = ConfettiBurstValues::kParticles / int(colors.size());
    for (std::size_t i = 0; i < colors.size(); ++i) {
        out.append(QVariantMap{{QStringLiteral("group"), QStringLiteral("confetti%1").arg(i)},
                               {QStringLiteral("shape"), i % 2 ? QStringLiteral("circle") : QStringLiteral("square")},
                               {QStringLiteral("color"), colors[i]},
                               {QStringLiteral("count"), each},
                               {QStringLiteral("size"), ConfettiBurstValues::kBaseSize * ConfettiBurstValues::kScalar}});
    }
    return out;
}

void ConfettiSchedule::start() {
    if (started_) return;
    started_ = true;
    running_ = true;
    timer_ = scheduler_->schedule(std::chrono::milliseconds(kIntervalMs), [this] { onTick(); }, true);
    Q_EMIT runningChanged();
}

void ConfettiSchedule::onTick() {
    ++tick_;
    Q_EMIT tickChanged();
    if (tick_ >= kStopTick) {
        // Stopped, not destroyed: this runs inside the timer's own callback.
        timer_->cancel();
        running_ = false;
        Q_EMIT runningChanged();
        return;
    }
    if (tick_ == 1) {
        left_ = true;
        right_ = true;
        Q_EMIT layersChanged();
    }
    if (tick_ <= kLastBurstTick) Q_EMIT burst();
}

void ConfettiSchedule::layerEmptied(int side) {
    if (running()) return;  // later bursts still use the layer
    bool &layer = side == 0 ? left_ : right_;
    if (!layer) return;
    layer = false;
    Q_EMIT layersChanged();
}

}  // namespace korvella
