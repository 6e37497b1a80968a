#include "features/body/view/weight/weight_chart_model.h"

#include "core/date_pattern_formatter.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

using namespace weight_style;

namespace {

constexpr char32_t kShowChart = 0xE6E1;  // Material "show_chart"
}  // namespace

QColor weightTrendDirectionColor(WeightTrendDirection direction) {
    switch (direction) {
    case WeightTrendDirection::towardGoal: return green;
    case WeightTrendDirection::awayFromGoal: return red;
    case WeightTrendDirection::neutral: break;
    }
    return blue;
}

std::vector<int> trendPointPositions(const std::vector<TrackedValuePtr> &history, std::size_t trendCount,
                                     UnitSystem unitSystem) {
    std::vector<int> out;
    out.reserve(std::min(trendCount, history.size()));
    for (std::size_t i = 0; i < history.size() && out.size() < trendCount; ++i)
        if (weightEntryValue(history[i], unitSystem)) out.push_back(int(i));
    return out;
}

std::vector<int> thinnedForDrawing(const std::vector<QPointF> &points, int columns) {
    std::vector<int> out;
    const std::size_t n = points.size();
    if (columns < 1 || n <= 2 * std::size_t(columns)) {
        out.resize(n);
        for (std::size_t i = 0; i < n; ++i) out[i] = int(i);
        return out;
    }
    out.reserve(2 * std::size_t(columns) + 2);
    const double first = points.front().x(), last = points.back().x();
    const double width = last > first ? (last - first) / columns : 1;
    out.push_back(0);
    std::size_t i = 1;
    while (i + 1 < n) {
        const int column = std::min(columns - 1, int((points[i].x() - first) / width));
        std::size_t low = i, high = i;
        for (; i + 1 < n && std::min(columns - 1, int((points[i].x() - first) / width)) == column; ++i) {
            if (points[i].y() < points[low].y()) low = i;
            if (points[i].y() > points[high].y()) high = i;
        }
        out.push_back(int(std::min(low, high)));
        if (low != high) out.push_back(int(std::max(low, high)));
    }
    out.push_back(int(n - 1));
    return out;
}

WeightChartData computeWeightChart(const WeightChartInput &in) {
    WeightChartData d;
    for (std::size_t i = 0; i < in.history.size(); ++i)
        if (const auto w = weightEntryValue(in.history[i], in.unitSystem)) d.readings.emplace_back(double(i), *w);
    d.trendIndexOfReading.assign(d.readings.size(), -1);
    d.placeholder = d.readings.size() < 2;
    if (d.placeholder) return d;

    if (in.trend.size() >= 3) {
        const std::vector<int> xs = trendPointPositions(in.history, in.trend.size(), in.unitSystem);
        // Readings are the valued entries in order, so reading k is the
        // entry of trend point k.
        for (std::size_t k = 0; k < xs.size(); ++k) {
            if (!std::isfinite(in.trend[k].trend)) continue;
            d.trend.emplace_back(double(xs[k]), in.trend[k].trend);
            d.trendIndexOfReading[k] = int(k);
        }
    }

    d.drawnReadingIndex = thinnedForDrawing(d.readings, kWeightChartColumns);
    d.drawnReadings.reserve(d.drawnReadingIndex.size());
    for (int k : d.drawnReadingIndex) d.drawnReadings.push_back(d.readings[std::size_t(k)]);
    for (int k : thinnedForDrawing(d.trend, kWeightChartColumns)) d.drawnTrend.push_back(d.trend[std::size_t(k)]);

    double low = d.readings.front().y(), high = low;
    for (const auto &p : d.readings) low = std::min(low, p.y()), high = std::max(high, p.y());
    for (const auto &p : d.trend) low = std::min(low, p.y()), high = std::max(high, p.y());
    const double span = high - low;
    if (span == 0) {
        // A flat line sits in the middle of a two-unit band.
        d.minY = low - 1;
        d.maxY = high + 1;
        d.gridStep = 1;
    } else {
        d.minY = low - 0.15 * span;
        d.maxY = high + 0.15 * span;
        d.gridStep = span <= 5 ? 1 : span <= 20 ? 5 : 10;
    }

    if (in.targetWeight) d.goal = weightEntryValue(in.targetWeight, in.unitSystem);
    double lastX = 0;
    for (const auto &p : d.readings) lastX = std::max(lastX, p.x());
    d.maxX = lastX;

    const bool project = in.trend.size() >= 3 && in.weeklyChange && std::isfinite(*in.weeklyChange) &&
                         *in.weeklyChange != 0 && d.goal && !d.trend.empty();
    if (project) {
        const QPointF start = d.trend.back();
        const double perDay = *in.weeklyChange / 7.0;
        double days = perDay == 0 ? 56.0 : std::abs((*d.goal - start.y()) / perDay);
        if (!std::isfinite(days)) days = 56;
        d.projectionDays = int(std::clamp(days, 7.0, 56.0));
        d.projection.push_back(start);
        for (int k = 1; k <= d.projectionDays; k += 7)
            d.projection.emplace_back(start.x() + k, start.y() + perDay * k);
        d.projection.emplace_back(start.x() + d.projectionDays, *d.goal);
        d.maxX = start.x() + d.projectionDays;
    }
    return d;
}

SeriesChartContent weightChartContent(const WeightChartData &d, WeightTrendDirection direction,
                                      const AppLocalizations &texts) {
    SeriesChartContent c;
    if (d.placeholder) return c;
    const bool trend = d.hasTrend();
    ChartSeries readings;
    readings.points = d.drawnReadings;
    readings.smoothness = 0.25;
    readings.color = trend ? withAlpha(blue, 0.35) : blue;
    readings.width = trend ? 1.5 : 2.5;
    if (!trend) {
        readings.dots = ChartDots::last;
        readings.dotRadius = 4;
        readings.dotColor = blue;
        readings.dotRimColor = Qt::white;
        readings.dotRimWidth = 2;
    }
    c.series.push_back(readings);
    if (trend) {
        ChartSeries t;
        t.points = d.drawnTrend;
        t.smoothness = 0.3;
        t.width = 3;
        const QColor colour = weightTrendDirectionColor(direction);
        t.color = colour;
        t.areaTopColor = withAlpha(colour, 0.2);
        t.dots = ChartDots::last;
        t.dotRadius = 5;
        t.dotColor = colour;
        t.dotRimColor = Qt::white;
        t.dotRimWidth = 2.5;
        c.series.push_back(t);
    }
    if (!d.projection.empty()) {
        ChartSeries p;
        p.points = d.projection;
        p.smoothness = 0;
        p.width = 1.5;
        p.dash = {4, 4};
        p.color = withAlpha(green, 0.3);
        p.dots = ChartDots::last;
        p.dotRadius = 4;
        p.dotColor = withAlpha(green, 0.5);
        p.dotRimColor = green;
        p.dotRimWidth = 1.5;
        c.series.push_back(p);
    }
    if (d.goal)
        c.references.push_back({.value = *d.goal,
                                .color = withAlpha(green, 0.5),
                                .width = 1,
                                .dash = {6, 4},
                                .label = texts.goal(),
                                .labelColor = green,
                                .labelGap = 6});
    c.minX = d.minX;
    c.maxX = d.maxX;
    c.minY = d.minY;
    c.maxY = d.maxY;
    c.gridStepY = d.gridStep;
    c.leftLabels = true;
    c.margins = {.left = 30, .top = 0, .right = 0, .bottom = 0};
    return c;
}

WeightChartTooltip weightChartTooltip(const WeightChartInput &in, const WeightChartData &d, int series, int index,
                                      const AppLocalizations &texts) {
    WeightChartTooltip tip;
    if (series != 0 || index < 0 || index >= int(d.drawnReadingIndex.size())) return tip;
    index = d.drawnReadingIndex[std::size_t(index)];
    if (index < 0 || index >= int(d.readings.size())) return tip;
    const QPointF point = d.readings[std::size_t(index)];
    const auto position = std::size_t(point.x());
    const QString date = position < in.history.size() && in.history[position]
                             ? formatDateWithPattern(in.history[position]->dateAdded.dateTime(), QStringLiteral("MMM d"))
                             : QString();
    const QString unit = unitLabel(in.unitSystem);
    const int trendIndex = d.trendIndexOfReading[std::size_t(index)];
    if (in.trend.size() >= 3 && trendIndex >= 0 && trendIndex < int(in.trend.size())) {
        tip.fontSize = 11;
        tip.text = texts.scaleWeight() + QStringLiteral(": ") + oneDecimal(point.y()) + QLatin1Char(' ') + unit +
                   QLatin1Char('\n') + texts.trendWeight() + QStringLiteral(": ") +
                   oneDecimal(in.trend[std::size_t(trendIndex)].trend) + QLatin1Char(' ') + unit + QLatin1Char('\n') +
                   date;
    } else {
        tip.fontSize = 12;
        tip.text = oneDecimal(point.y()) + QLatin1Char(' ') + unit + QLatin1Char('\n') + date;
    }
    return tip;
}

WeightChartModel::WeightChartModel(Haptics &haptics, const AppLocalizations &texts, QObject *parent)
    : QObject(parent), texts_(texts) {
    chart_.setHaptics(&haptics);
    chart_.setTouchThreshold(10);
    chart_.setTooltipLimits(16, 120);
    chart_.setTooltipText([this](int series, int index) {
        return weightChartTooltip(input_, data_, series, index, texts_).text;
    });
    connect(&chart_, &SeriesChartModel::touchedChanged, this, &WeightChartModel::tooltipChanged);
}

void WeightChartModel::setInput(WeightChartInput input) {
    input_ = std::move(input);
    data_ = computeWeightChart(input_);
    chart_.setContent(weightChartContent(data_, input_.direction, texts_));
    Q_EMIT changed();
}

QString WeightChartModel::placeholderText() const { return texts_.logMoreToSeeTrend(); }

IconGlyph WeightChartModel::placeholderIcon() const { return IconFonts::icon(IconStyle::material, kShowChart, 20); }

qreal WeightChartModel::tooltipFontSize() const {
    return weightChartTooltip(input_, data_, chart_.touchedSeries(), chart_.touchedIndex(), texts_).fontSize;
}

}  // namespace korvella
