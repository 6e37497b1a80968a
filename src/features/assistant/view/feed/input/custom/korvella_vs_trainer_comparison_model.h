#pragma once

// The tour's second screen: a line chart of progress over time for the
// app's users against a personal trainer's clients, built up in a staggered
// animation. The four animation values (the chart's entrance, each series'
// drawing and the point markers) run on the frame scheduler against the
// clock; each frame the chart's opacity and scale, both series' partial
// points and the markers are laid out here. The host's Next button is
// revealed at the end, 2050 ms after the model is made, while it lives.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "ui/charts/series_chart_model.h"

#include <QColor>
#include <QEasingCurve>
#include <QObject>
#include <QPointF>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>
#include <vector>

namespace korvella {

class Clock;
class FrameScheduler;
class Scheduler;

namespace comparison_chart {

using Series = std::array<QPointF, 5>;
// (0, 15) ... (4, 95) and (0, 8) ... (4, 65), on 0..4 by 0..100.
const Series &korvellaSeries();
const Series &trainerSeries();
// The series drawn to animation value t: the first k = ⌊5t⌋ points, then one
// point between point k − 1 and point k (for k = 0 from (x₀, 0)) at 5t − k.
std::vector<QPointF> partialSeries(const Series &series, double t);

// One of the screen's animations: 0 to 1 over its duration along its curve,
// from the moment it is started.
struct Animation {
    int durationMs = 0;
    QEasingCurve curve;
    qint64 startedAt = -1;  // clock ms; -1: not started
    double value = 0;
    bool running() const { return startedAt >= 0 && value < 1; }
};

}  // namespace comparison_chart

struct ComparisonMarkers {
    bool shown = false;
    double d = 0;  // the dots value × 1.2, clamped to 0..1
    double korvellaRadius = 0, korvellaOpacity = 0, korvellaStrokeWidth = 0;
    double trainerRadius = 0, trainerStrokeOpacity = 0, trainerStrokeWidth = 0, trainerFillOpacity = 0;
};

struct ComparisonServices {
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    FrameScheduler *frames = nullptr;
    // The host's Next button; none: nothing is asked for.
    std::function<void()> showNextButton{};
};

class KorvellaVsTrainerComparisonModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(korvella::SeriesChartModel *chart READ chart CONSTANT)
    // False until 150 ms: a spinner stands in the chart's place.
    Q_PROPERTY(bool chartShown READ chartShown NOTIFY chartShownChanged)
    Q_PROPERTY(double chartOpacity READ chartOpacity NOTIFY frameChanged)
    Q_PROPERTY(double chartScale READ chartScale NOTIFY frameChanged)
    Q_PROPERTY(QString progressLabel READ progressLabel CONSTANT)
    Q_PROPERTY(QString timeLabel READ timeLabel CONSTANT)
    Q_PROPERTY(QString korvellaLabel READ korvellaLabel CONSTANT)
    Q_PROPERTY(QString trainerLabel READ trainerLabel CONSTANT)
    Q_PROPERTY(QColor cyan READ cyan CONSTANT)
    Q_PROPERTY(QColor greenCyan READ greenCyan CONSTANT)
    Q_PROPERTY(QColor grey READ grey CONSTANT)
    Q_PROPERTY(QColor gridColor READ gridColor CONSTANT)
    // The card's soft cyan glow, and the app's legend dot's.
    Q_PROPERTY(QColor cardGlow READ cardGlow CONSTANT)
    Q_PROPERTY(QColor legendGlow READ legendGlow CONSTANT)

public:
    static constexpr int kShowChartMs = 150;
    static constexpr int kStartSeriesMs = 300;
    static constexpr int kStartDotsMs = 1200;
    static constexpr int kShowNextMs = 400;

    KorvellaVsTrainerComparisonModel(ComparisonServices services, QObject *parent = nullptr);

    SeriesChartModel *chart() const { return chart_; }
    bool chartShown() const { return chartShown_; }
    double chartOpacity() const;
    double chartScale() const;
    QString progressLabel() const;
    QString timeLabel() const;
    QString korvellaLabel() const;
    QString trainerLabel() const;
    static QColor cyan();
    static QColor greenCyan();
    static QColor grey();
    static QColor gridColor();
    static QColor cardGlow();
    static QColor legendGlow();

    double containerValue() const { return container_.value; }
    double korvellaValue() const { return korvella_.value; }
    double trainerValue() const { return trainer_.value; }
    double dotsValue() const { return dots_.value; }
    ComparisonMarkers markers() const { return markersFor(dots_.value); }
    static ComparisonMarkers markersFor(double dots);
    // The content the chart shows this frame.
    SeriesChartContent content() const;

Q_SIGNALS:
    void chartShownChanged();
    void frameChanged();

private:
    ScreenTask startStaggered();
    void start(comparison_chart::Animation &animation);
    void requestFrame();
    void tick();

    ComparisonServices services_;
    SeriesChartModel *chart_;
    bool chartShown_ = false;
    bool framePending_ = false;
    comparison_chart::Animation container_{500, QEasingCurve::OutBack};
    comparison_chart::Animation korvella_{1600, QEasingCurve::OutQuart};
    comparison_chart::Animation trainer_{2000, QEasingCurve::InOutSine};
    comparison_chart::Animation dots_{400, QEasingCurve::OutElastic};
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ScreenBoundDelays delays_;
};

}  // namespace korvella
