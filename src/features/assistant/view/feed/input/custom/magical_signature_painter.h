#pragma once

// The lifter's pact's signature pad state: it takes over the pad
// controller's start, move and end callbacks (calling the previous ones
// first), throws three gold sparks at the last recorded point on each move
// while a stroke is drawn, and moves every spark on each frame until its
// life runs out (50 frames). It also runs the highlight that sweeps over the
// drawn strokes and sparks every 2 s. `ParticlePainter` draws the sparks.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/display/screen_frame_ticker.h"

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <functional>
#include <memory>

namespace korvella {

class Clock;
class FrameScheduler;
class RandomSource;
class Scheduler;
class SignatureController;

struct Particle {
    QPointF position;
    QPointF velocity;
    double life = 1.0;
    double size = 0;  // the core's radius
    bool operator==(const Particle &) const = default;
};

namespace sparks {

inline constexpr int kPerMove = 3;
inline constexpr std::size_t kMaxSparks = 200;
inline constexpr int kHighlightPeriodMs = 2000;

// One frame of a spark: it moves, slows, shrinks and ages.
void advance(Particle &p);
// 255 × opacity, rounded.
int alphaOf(double opacity);
// Gold (1.0, 0.843, 0) at the core's (life × 0.8) and the glow's (life ×
// 0.3) opacity.
QColor coreColor(const Particle &p);
QColor glowColor(const Particle &p);
// The highlight's band from x = −2v to 2 − 2v of the pad's width.
std::pair<double, double> highlightSpan(double v);

}  // namespace sparks

struct SignatureSparkServices {
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    FrameScheduler *frames = nullptr;
    RandomSource *random = nullptr;  // none: the system's entropy
};

class MagicalSignaturePainter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the lifter's pact")
    // The highlight's phase, 0 to 1 every 2 s.
    Q_PROPERTY(double highlight READ highlight NOTIFY frameChanged)
    Q_PROPERTY(double highlightStart READ highlightStart NOTIFY frameChanged)
    Q_PROPERTY(double highlightEnd READ highlightEnd NOTIFY frameChanged)
    Q_PROPERTY(int sparkCount READ sparkCount NOTIFY frameChanged)

public:
    MagicalSignaturePainter(SignatureController &controller, std::function<void()> onStrokeStart,
                            SignatureSparkServices services, QObject *parent = nullptr);
    ~MagicalSignaturePainter() override;

    const std::deque<Particle> &particles() const { return particles_; }
    int sparkCount() const { return int(particles_.size()); }
    bool drawing() const { return drawing_; }
    double highlight() const { return highlight_; }
    double highlightStart() const { return sparks::highlightSpan(highlight_).first; }
    double highlightEnd() const { return sparks::highlightSpan(highlight_).second; }
    // One frame: every spark moves on; the dead ones go.
    void updateParticles();

Q_SIGNALS:
    void frameChanged();

private:
    void spawn();
    bool frame();

    QPointer<SignatureController> controller_;
    std::function<void()> onStrokeStart_;
    // The controller's callbacks from before this pad took them over.
    std::shared_ptr<std::function<void()>> previousStart_, previousMove_, previousEnd_;
    SignatureSparkServices services_;
    std::unique_ptr<RandomSource> ownRandom_;
    std::deque<Particle> particles_;
    bool drawing_ = false;
    double highlight_ = 0;
    qint64 startedAt_ = 0;
    ScreenBoundDelays delays_;
    ScreenFrameTicker ticker_;
};

// Draws a MagicalSignaturePainter's sparks: per spark a glow (a gold disc of
// 1.5 × its size, blurred with sigma 3: one blurred sprite scaled per spark)
// and its core disc. Takes no touches.
class ParticlePainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(korvella::MagicalSignaturePainter *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit ParticlePainter(QQuickItem *parent = nullptr);

    MagicalSignaturePainter *source() const { return source_; }
    void setSource(MagicalSignaturePainter *source);
    void paint(QPainter *painter) override;
    static void paintParticles(QPainter &painter, const std::deque<Particle> &particles);

Q_SIGNALS:
    void sourceChanged();

private:
    QPointer<MagicalSignaturePainter> source_;
    QMetaObject::Connection repaint_;
};

}  // namespace korvella
