#pragma once

// One confetti launch as the app describes it, in per-tick terms of a 60 Hz
// display (particles, launch angle and spread, start velocity, the share of
// speed kept per tick, gravity and sideways drift per tick, flat pieces or
// wobbling ones, the life in ticks, the origin as fractions of the screen,
// the scale and the colours), and the one conversion into ConfettiLayer's
// per-second terms:
// - the start velocity is each piece's largest speed; a piece starts between
//   half of it and all of it (the middle and how far either way it varies);
// - the decay is a friction of -ln(decay) * 60 per second;
// - the gravity (and the drift, sideways) is the speed the pieces settle to:
//   with that friction, an acceleration of value * 60 * friction;
// - the life is ticks / 60 s;
// - the launch angle (degrees counter-clockwise from the right) becomes the
//   emitter's direction clockwise from the right (y grows downwards), and
//   half the spread its variation.
// The pieces are spread evenly over the colours (and, within a colour, over
// the shapes), one emission each; the first take the remainder.

#include <QColor>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <vector>

namespace korvella {

struct ConfettiEmission {
    QString group;   // the particle group's name, unique in the burst
    QString shape;   // "star", "square" or "circle"
    QColor color;
    int count = 0;
    double size = 0;  // the piece's edge in pixels, its launch's scale applied
    bool operator==(const ConfettiEmission &) const = default;
};

struct ConfettiOptions {
    static constexpr int kTicksPerSecond = 60;
    static constexpr double kBaseSize = 10;  // a piece's edge at scale 1

    int particleCount = 50;
    double angle = 90;          // degrees, counter-clockwise from the right
    double spread = 45;         // degrees
    double startVelocity = 45;  // per tick
    double decay = 0.9;         // of the speed kept per tick
    double gravity = 1;         // per tick
    double drift = 0;           // per tick, positive to the right
    bool flat = false;          // flat pieces do not wobble
    int ticks = 200;
    double originX = 0.5;  // of the screen's width
    double originY = 0.5;  // of its height
    double scalar = 1;
    std::vector<QColor> colors;
    // The shapes each colour's pieces are spread over; none: squares and
    // circles by turns over the colours.
    std::vector<QString> shapes;
    // Prefixes the emissions' group names (unique names when two launches share a layer).
    QString groupPrefix = QStringLiteral("confetti");

    bool operator==(const ConfettiOptions &) const = default;
};

// ConfettiLayer's terms of one launch.
struct ConfettiLayerTerms {
    double originX = 0.5;
    double originY = 0.5;
    double emitterAngle = -90;
    double emitterAngleVariation = 0;
    double speed = 0;
    double speedVariation = 0;
    double friction = 0;
    double gravity = 0;
    double drift = 0;
    bool wobble = false;
    int lifeSpanMs = 0;
    std::vector<ConfettiEmission> emissions;

    static ConfettiLayerTerms of(const ConfettiOptions &options);
    int pieceCount() const;
    // The emissions as ConfettiLayer's `emissions`.
    QVariantList emissionMaps() const;
    // Every term under ConfettiLayer's property name.
    QVariantMap layerProperties() const;
};

}  // namespace korvella
