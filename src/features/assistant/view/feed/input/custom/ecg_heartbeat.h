#pragma once

// The watch step's background: a heartbeat trace scrolling left over a fine
// red grid, on the tour's darkened blue. The trace and the grid are pure
// functions of the band's size, the scroll phase and the pulse; the model
// runs the two clocks on the frame scheduler; ECGHeartbeatItem paints the
// grid and the trace each frame.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/custom/screen_frame_ticks.h"

#include <QColor>
#include <QObject>
#include <QPointF>
#include <QQuickPaintedItem>
#include <QSizeF>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <vector>

class QPainter;

namespace korvella {

class Clock;
class FrameScheduler;
class Scheduler;

namespace ecg {

inline constexpr double kBeatWidth = 120;
inline constexpr double kBandHeight = 120;
inline constexpr double kBandTopFraction = 0.31;  // of the screen's height
inline constexpr double kMargin = 50;             // drawn beyond either edge
inline constexpr double kGridStep = 20;
inline constexpr int kPhaseMs = 2000;
inline constexpr int kPulseMs = 800;
inline constexpr double kPulseLow = 0.3;
inline constexpr double kPulseHigh = 1.0;

// The offset of point b (0 to 120) of a beat above (negative) or below the
// band's middle line.
double beatOffset(int b);
// The trace in a band of `width` × `height` at scroll `phase` (0..1): beats −1
// to ⌈width ÷ 120⌉ + 2, 121 points each, those with x outside
// [−50, width + 50] left out; one connected polyline in the band's
// coordinates.
std::vector<QPointF> tracePoints(double phase, double width, double height);
// The number of grid lines across `extent`: one at 0, 20, 40, … below it.
int gridLineCount(double extent);
// The scroll phase at `ms`: 0 to 1 every 2 s, linear.
double phaseAt(qint64 ms);
// The glow's strength at `ms`: 0.3 to 1.0 and back, 800 ms each way, ease-in-out.
double pulseAt(qint64 ms);

}  // namespace ecg

// The grid over the whole area: red lines at 10 %, 0.5 wide.
class ECGGridPainter {
public:
    static QColor lineColor();
    static void paint(QPainter &painter, QSizeF size);
};

// The trace stroked twice with round caps: a glow (red at pulse × 0.4, 6
// wide), then the line (red at 80 %, 2 wide).
class ECGTracePainter {
public:
    ECGTracePainter(double phase, double pulse) : phase_(phase), pulse_(pulse) {}
    static QColor glowColor(double pulse);
    static QColor lineColor();
    void paint(QPainter &painter, QSizeF bandSize) const;
    // It repaints when the phase or the pulse differ from the last painter's.
    bool shouldRepaint(const ECGTracePainter &previous) const {
        return phase_ != previous.phase_ || pulse_ != previous.pulse_;
    }

private:
    double phase_;
    double pulse_;
};

// Paints the grid over the whole item and the trace in its band (120 high,
// its top at 31 % of the item's height).
class ECGHeartbeatItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double phase READ phase WRITE setPhase NOTIFY phaseChanged)
    Q_PROPERTY(double pulse READ pulse WRITE setPulse NOTIFY pulseChanged)

public:
    explicit ECGHeartbeatItem(QQuickItem *parent = nullptr);
    double phase() const { return phase_; }
    double pulse() const { return pulse_; }
    void setPhase(double phase);
    void setPulse(double pulse);
    void paint(QPainter *painter) override;
    // Grid and trace for a screen of `size`, as paint() draws them.
    static void paintScreen(QPainter &painter, QSizeF size, double phase, double pulse);

Q_SIGNALS:
    void phaseChanged();
    void pulseChanged();

private:
    double phase_ = 0;
    double pulse_ = ecg::kPulseLow;
};

struct ECGHeartbeatServices {
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    FrameScheduler *frames = nullptr;
    // The fade-in the coach gives the background: its delay and length.
    int backgroundDelayMs = 500;
    int backgroundFadeMs = 500;
};

// The background's model: the two clocks, read each frame, the gradient and
// the fade the coach gives the background.
class ECGHeartbeatBackgroundModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(double phase READ phase NOTIFY frameChanged)
    Q_PROPERTY(double pulse READ pulse NOTIFY frameChanged)
    Q_PROPERTY(QColor gradientTop READ gradientTop CONSTANT)
    Q_PROPERTY(QColor gradientBottom READ gradientBottom CONSTANT)
    Q_PROPERTY(int backgroundDelayMs READ backgroundDelayMs CONSTANT)
    Q_PROPERTY(int backgroundFadeMs READ backgroundFadeMs CONSTANT)

public:
    explicit ECGHeartbeatBackgroundModel(ECGHeartbeatServices services, QObject *parent = nullptr);
    ~ECGHeartbeatBackgroundModel() override;

    qint64 elapsedMs() const { return elapsed_; }
    double phase() const { return ecg::phaseAt(elapsed_); }
    double pulse() const { return ecg::pulseAt(elapsed_); }
    static QColor gradientTop();
    static QColor gradientBottom();
    int backgroundDelayMs() const { return services_.backgroundDelayMs; }
    int backgroundFadeMs() const { return services_.backgroundFadeMs; }

Q_SIGNALS:
    void frameChanged();

private:
    ECGHeartbeatServices services_;
    qint64 elapsed_ = 0;
    ScreenBoundDelays delays_;
    std::unique_ptr<ScreenFrameTicks> ticks_;  // after the delays it waits on
};

}  // namespace korvella
