#include "features/assistant/view/feed/input/custom/korvella_vs_trainer_comparison_model.h"

#include "core/clock.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

// Between two frames of the chart: about 60 a second.
constexpr std::chrono::milliseconds kFrameGap(16);

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(std::clamp(alpha, 0.0, 1.0)));
    return c;
}

}  // namespace

namespace comparison_chart {

const Series &korvellaSeries() {
    static const Series s{QPointF(0, 15), QPointF(1, 35), QPointF(2, 60), QPointF(3, 80), QPointF(4, 95)};
    return s;
}

const Series &trainerSeries() {
    static const Series s{QPointF(0, 8), QPointF(1, 18), QPointF(2, 35), QPointF(3, 50), QPointF(4, 65)};
    return s;
}

std::vector<QPointF> partialSeries(const Series &series, double t) {
    std::vector<QPointF> out;
    if (!(t > 0)) return out;
    const double p = series.size() * t;
    const double whole = std::floor(p);
    if (whole >= double(series.size())) return {series.begin(), series.end()};
    const auto k = size_t(whole);
    out.assign(series.begin(), series.begin() + std::ptrdiff_t(k));
    const double part = p - whole;
    if (part > 0) {
        const QPointF b = series[k];
        const QPointF a = k == 0 ? QPointF(b.x(), 0) : series[k - 1];
        out.push_back(a + (b - a) * part);
    }
    return out;
}

}  // namespace comparison_chart

using comparison_chart::Animation;

KorvellaVsTrainerComparisonModel::KorvellaVsTrainerComparisonModel(ComparisonServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), chart_(new SeriesChartModel(this)), delays_(*services_.scheduler) {
    dots_.curve.setPeriod(0.4);
    chart_->setContent(content());
    startStaggered();
}

ScreenTask KorvellaVsTrainerComparisonModel::startStaggered() {
    co_await delays_.wait(std::chrono::milliseconds(kShowChartMs));
    chartShown_ = true;
    Q_EMIT chartShownChanged();
    start(container_);
    co_await delays_.wait(std::chrono::milliseconds(kStartSeriesMs));
    start(trainer_);
    start(korvella_);
    co_await delays_.wait(std::chrono::milliseconds(kStartDotsMs));
    start(dots_);
    co_await delays_.wait(std::chrono::milliseconds(kShowNextMs));
    if (services_.showNextButton) services_.showNextButton();
}

void KorvellaVsTrainerComparisonModel::start(Animation &animation) {
    animation.startedAt = services_.clock->nowMs();
    animation.value = 0;
    requestFrame();
}

void KorvellaVsTrainerComparisonModel::requestFrame() {
    if (framePending_) return;
    framePending_ = true;
    services_.frames->addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto living = alive.lock();
        if (!living || !*living) return;
        framePending_ = false;
        tick();
    });
}

void KorvellaVsTrainerComparisonModel::tick() {
    const qint64 now = services_.clock->nowMs();
    bool running = false;
    for (Animation *a : {&container_, &korvella_, &trainer_, &dots_}) {
        if (a->startedAt < 0) continue;
        const double linear = a->durationMs > 0 ? std::clamp(double(now - a->startedAt) / a->durationMs, 0.0, 1.0) : 1.0;
        a->value = linear >= 1 ? 1.0 : a->curve.valueForProgress(linear);
        running = running || linear < 1;
    }
    chart_->setContent(content());
    Q_EMIT frameChanged();
    if (running) delays_.after(kFrameGap, [this] { requestFrame(); });
}

double KorvellaVsTrainerComparisonModel::chartOpacity() const { return std::clamp(container_.value, 0.0, 1.0); }
double KorvellaVsTrainerComparisonModel::chartScale() const { return container_.value * 0.2 + 0.8; }

ComparisonMarkers KorvellaVsTrainerComparisonModel::markersFor(double dots) {
    ComparisonMarkers m;
    m.shown = dots > 0.1;
    if (!m.shown) return m;
    const double d = std::clamp(dots * 1.2, 0.0, 1.0);
    m.d = d;
    m.korvellaRadius = 5 * d;
    m.korvellaOpacity = d;
    m.korvellaStrokeWidth = 3 * d;
    m.trainerRadius = 4 * d;
    m.trainerStrokeOpacity = 0.8 * d;
    m.trainerStrokeWidth = 2 * d;
    m.trainerFillOpacity = 0.9 * d;
    return m;
}

SeriesChartContent KorvellaVsTrainerComparisonModel::content() const {
    const ComparisonMarkers m = markers();
    ChartSeries app{.points = comparison_chart::partialSeries(comparison_chart::korvellaSeries(), korvella_.value),
                    .smoothness = 0.35,
                    .color = greenCyan(),
                    .width = 4,
                    .roundCaps = true,
                    .dots = m.shown ? ChartDots::all : ChartDots::none,
                    .dotRadius = m.korvellaRadius,
                    .dotColor = withAlpha(Qt::white, m.korvellaOpacity),
                    .dotRimColor = withAlpha(cyan(), m.korvellaOpacity),
                    .dotRimWidth = m.korvellaStrokeWidth,
                    .areaTopColor = withAlpha(cyan(), 0.3),
                    .strokeEndColor = cyan()};
    ChartSeries trainer{.points = comparison_chart::partialSeries(comparison_chart::trainerSeries(), trainer_.value),
                        .smoothness = 0.35,
                        .color = grey(),
                        .width = 3,
                        .dash = {8, 4},
                        .roundCaps = true,
                        .dots = m.shown ? ChartDots::all : ChartDots::none,
                        .dotRadius = m.trainerRadius,
                        .dotColor = withAlpha(Qt::white, m.trainerFillOpacity),
                        .dotRimColor = withAlpha(grey(), m.trainerStrokeOpacity),
                        .dotRimWidth = m.trainerStrokeWidth,
                        .areaTopColor = withAlpha(grey(), 0.1)};
    // The trainer's line below the app's.
    return SeriesChartContent{.series = {std::move(trainer), std::move(app)},
                              .minX = 0,
                              .maxX = 4,
                              .minY = 0,
                              .maxY = 100,
                              .gridStepY = 20,
                              .margins = {}};
}

QString KorvellaVsTrainerComparisonModel::progressLabel() const { return Translations().progress(); }
QString KorvellaVsTrainerComparisonModel::timeLabel() const { return Translations().time(); }
QString KorvellaVsTrainerComparisonModel::korvellaLabel() const { return Translations().korvellaUsers(); }
QString KorvellaVsTrainerComparisonModel::trainerLabel() const { return Translations().personalTrainer(); }
QColor KorvellaVsTrainerComparisonModel::cyan() { return QColor(0x00, 0xBC, 0xD4); }
QColor KorvellaVsTrainerComparisonModel::greenCyan() { return QColor(0x1D, 0xE9, 0xB6); }
QColor KorvellaVsTrainerComparisonModel::grey() { return QColor(0x9E, 0x9E, 0x9E); }
QColor KorvellaVsTrainerComparisonModel::gridColor() { return withAlpha(Qt::white, 0.1); }
QColor KorvellaVsTrainerComparisonModel::cardGlow() { return withAlpha(cyan(), 0.18); }
QColor KorvellaVsTrainerComparisonModel::legendGlow() { return withAlpha(cyan(), 0.5); }

}  // namespace korvella
