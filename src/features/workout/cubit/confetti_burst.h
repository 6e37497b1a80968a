#pragma once

// One confetti burst of the personal-record celebration, as the particle
// view draws it: two launches from the horizontal centre, 10 % down from the
// top, upwards over a half circle. The launch values are given per tick of a
// 60 Hz frame and turned here into the particle system's per-second ones:
// - the start speed (30 per tick) is each particle's largest; a particle
//   starts between half of it and all of it;
// - the decay (0.94 of the speed kept per tick) is a friction of
//   -ln(0.94) * 60 per second;
// - the gravity (6 per tick) is the falling speed the particles settle to:
//   with that friction, an acceleration of 6 * 60 * friction;
// - the life (50 ticks) is 50 / 60 s.
// The colours are spread evenly over the particles of each launch: one
// emission per launch and colour (and, for the default shapes, per shape).

#include <QColor>
#include <QString>
#include <QVariantList>

#include <vector>

namespace korvella {

struct ConfettiEmission {
    QString group;   // the particle group's name, unique in the burst
    QString shape;   // "star", "square" or "circle"
    QColor color;
    int count = 0;
    double size = 0;  // the particle's edge in pixels, its launch's scale applied
    bool operator==(const ConfettiEmission &) const = default;
};

struct ConfettiBurst {
    static constexpr int kTicksPerSecond = 60;
    static constexpr double kLaunchAngle = 90;   // degrees, counter-clockwise from the right: upwards
    static constexpr double kSpread = 180;       // degrees
    static constexpr double kStartVelocity = 30; // per tick
    static constexpr double kDecay = 0.94;       // of the speed kept per tick
    static constexpr double kGravity = 6;        // per tick
    static constexpr int kTicks = 50;
    static constexpr double kOriginX = 0.5;      // of the screen's width
    static constexpr double kOriginY = 0.1;      // of its height
    static constexpr double kBaseSize = 10;      // a particle's edge at scale 1

    static std::vector<QColor> colors();
    // The first launch: 40 stars at scale 1.2; the second: 10 squares and
    // circles at scale 0.75.
    static std::vector<ConfettiEmission> emissions();

    // In the particle system's terms: the emitter's direction (degrees
    // clockwise from the right, as y grows downwards) and its variation.
    static double emitterAngle() { return -kLaunchAngle; }
    static double emitterAngleVariation() { return kSpread / 2; }
    // Speeds in pixels per second: the middle of the start range and how far
    // either way it varies.
    static double speed() { return 0.75 * kStartVelocity * kTicksPerSecond; }
    static double speedVariation() { return 0.25 * kStartVelocity * kTicksPerSecond; }
    static double friction();
    static double gravityAcceleration();
    static int lifeSpanMs() { return kTicks * 1000 / kTicksPerSecond; }

    static QVariantList emissionMaps();
};

}  // namespace korvella
