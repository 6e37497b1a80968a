#pragma once

// The workout-completed view's confetti: a 41 ms timer whose ticks 1 to 47
// each fire one burst from the middle of either side edge (the left towards
// 60 degrees, the right towards 120, 90 being straight up) and whose tick 48
// stops it, about two seconds in all. Tick 1 makes one layer per side; a
// layer whose particles are all gone is removed only once the timer has
// stopped (before that it is kept for the next bursts).

#include "core/clock.h"
#include "ui/confetti/confetti_options.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

namespace korvella {

// One burst's values, per frame of a 60 Hz display, as the confetti
// facility's options; the drawing takes the facility's conversion of them.
struct ConfettiBurstValues {
    static constexpr int kParticles = 6;
    static constexpr double kSpread = 55;        // degrees
    static constexpr double kStartVelocity = 45; // per frame
    static constexpr double kDecay = 0.9;        // of the speed kept per frame
    static constexpr double kGravity = 1;        // per frame
    static constexpr double kDrift = 0;
    static constexpr bool kFlat = false;
    static constexpr int kTicks = 200;           // frames of life
    static constexpr double kScalar = 1;
    static constexpr int kFramesPerSecond = 60;
    static constexpr double kBaseSize = 10;      // a particle's edge at scale 1
    static std::vector<QColor> colors();         // green, blue, yellow, pink, cyan, white
    // The burst of a side (0 left, 1 right).
    static ConfettiOptions options(int side);
};

class ConfettiSchedule : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workout-completed view's holder")
    Q_PROPERTY(int tick READ tick NOTIFY tickChanged)
    Q_PROPERTY(bool running READ running NOTIFY runningChanged)
    Q_PROPERTY(bool leftLayer READ leftLayer NOTIFY layersChanged)
    Q_PROPERTY(bool rightLayer READ rightLayer NOTIFY layersChanged)
    // {x, y, angle} of each side's origin: x and y as fractions of the
    // screen, the angle counter-clockwise from the right.
    Q_PROPERTY(QVariantMap leftOrigin READ leftOrigin CONSTANT)
    Q_PROPERTY(QVariantMap rightOrigin READ rightOrigin CONSTANT)
    Q_PROPERTY(QVariantList colors READ colorList CONSTANT)
    // The drawing's terms: emitter directions in degrees clockwise from the
    // right (y grows downwards) and their variation, speeds in pixels per
    // second (the middle of the start range and how far either way it
    // varies), friction and gravity per second, the life in milliseconds,
    // and one emission per colour ({group, shape, color, count, size}).
    Q_PROPERTY(double leftEmitterAngle READ leftEmitterAngle CONSTANT)
    Q_PROPERTY(double rightEmitterAngle READ rightEmitterAngle CONSTANT)
    Q_PROPERTY(double emitterAngleVariation READ emitterAngleVariation CONSTANT)
    Q_PROPERTY(double speed READ speed CONSTANT)
    Q_PROPERTY(double speedVariation READ speedVariation CONSTANT)
    Q_PROPERTY(double friction READ friction CONSTANT)
    Q_PROPERTY(double gravity READ gravity CONSTANT)
    Q_PROPERTY(int lifeSpanMs READ lifeSpanMs CONSTANT)
    Q_PROPERTY(QVariantList emissions READ emissions CONSTANT)

public:
    static constexpr int kIntervalMs = 41;
    static constexpr int kLastBurstTick = 47;
    static constexpr int kStopTick = 48;

    explicit ConfettiSchedule(Scheduler *scheduler = nullptr, QObject *parent = nullptr);
    ~ConfettiSchedule() override;

    int tick() const { return tick_; }
    bool running() const { return running_; }
    bool leftLayer() const { return left_; }
    bool rightLayer() const { return right_; }
    static QVariantMap leftOrigin();
    static QVariantMap rightOrigin();
    static QVariantList colorList();
    static double leftEmitterAngle() { return -60; }
    static double rightEmitterAngle() { return -120; }
    static double emitterAngleVariation();
    static double speed();
    static double speedVariation();
    static double friction();
    static double gravity();
    static int lifeSpanMs();
    // Six particles a burst: one of each colour.
    static QVariantList emissions();

    // Starts the timer once; later calls do nothing.
    void start();
    // A side's origin (fractions of the screen) and emitter direction (0 left, 1 right).
    Q_INVOKABLE double originX(int side) const { return side == 0 ? 0.0 : 1.0; }
    Q_INVOKABLE double originY(int) const { return 0.5; }
    Q_INVOKABLE double emitterAngleOf(int side) const { return side == 0 ? leftEmitterAngle() : rightEmitterAngle(); }
    // The side's layer has no particles left (0 left, 1 right).
    Q_INVOKABLE void layerEmptied(int side);

Q_SIGNALS:
    void tickChanged();
    void runningChanged();
    void layersChanged();
    // Each side fires one burst on its layer.
    void burst();

private:
    void onTick();

    Scheduler *scheduler_;
    std::unique_ptr<ScheduledTask> timer_;
    bool started_ = false;
    bool running_ = false;
    int tick_ = 0;
    bool left_ = false;
    bool right_ = false;
};

}  // namespace korvella
