#include "features/assistant/view/feed/input/workout_completed/confetti_schedule.h"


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

ConfettiOptions ConfettiBurstValues::options(int side) {
    ConfettiOptions o;
    o.particleCount = kParticles;
    o.angle = side == 0 ? 60 : 120;
    o.spread = kSpread;
    o.startVelocity = kStartVelocity;
    o.decay = kDecay;
    o.gravity = kGravity;
    o.drift = kDrift;
    o.flat = kFlat;
    o.ticks = kTicks;
    o.originX = side == 0 ? 0.0 : 1.0;
    o.originY = 0.5;
    o.scalar = kScalar;
    o.colors = colors();
    return o;
}

namespace {

// The confetti facility's terms of the side bursts (the two sides differ in
// their direction and origin only).
const ConfettiLayerTerms &sideBurstTerms() {
    static const ConfettiLayerTerms t = ConfettiLayerTerms::of(ConfettiBurstValues::options(0));
    return t;
}

}  // namespace

double ConfettiSchedule::emitterAngleVariation() { return sideBurstTerms().emitterAngleVariation; }
double ConfettiSchedule::speed() { return sideBurstTerms().speed; }
double ConfettiSchedule::speedVariation() { return sideBurstTerms().speedVariation; }
double ConfettiSchedule::friction() { return sideBurstTerms().friction; }
double ConfettiSchedule::gravity() { return sideBurstTerms().gravity; }
int ConfettiSchedule::lifeSpanMs() { return sideBurstTerms().lifeSpanMs; }
QVariantList ConfettiSchedule::emissions() { return sideBurstTerms().emissionMaps(); }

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
