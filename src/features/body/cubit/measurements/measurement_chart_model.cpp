#include "features/body/cubit/measurements/measurement_chart_model.h"

#include "core/date_pattern_formatter.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "l10n/app_localizations.h"
#include "platform/apple/haptics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvella {

namespace measurement_chart {

namespace {
constexpr qint64 kDayMs = 86'400'000;
}  // namespace

std::vector<MeasurementEntry> filteredEntries(const std::vector<MeasurementEntry> &history, ChartPeriod period,
                                              const QDateTime &now) {
    if (period == ChartPeriod::all) return history;
    const qint64 days = period == ChartPeriod::thirtyDays ? 30 : 90;
    const QDateTime cutoff = now.addMSecs(-days * kDayMs);
    std::vector<MeasurementEntry> out;
    for (const MeasurementEntry &e : history)
        if (e.dateAdded > cutoff) out.push_back(e);
    return out;
}

ChartRange chartRange(const std::vector<double> &values) {
    ChartRange r;
    if (values.empty()) return r;
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    r.minY = *lo * 0.95;
    r.maxY = *hi * 1.05;
    r.step = (r.maxY - r.minY) / 4;
    return r;
}

std::vector<QPointF> weightOverlay(const std::vector<MeasurementEntry> &oldestFirst,
                                   const std::vector<TrackedValuePtr> &weights, UnitSystem unitSystem, double minY,
                                   double maxY) {
    std::vector<std::pair<int, double>> found;
    for (int i = 0; i < int(oldestFirst.size()); ++i) {
        const QDateTime at = oldestFirst[std::size_t(i)].dateAdded;
        const TrackedValuePtr *nearest = nullptr;
        qint64 nearestDays = std::numeric_limits<qint64>::max();
        for (const TrackedValuePtr &w : weights) {
            if (!w) continue;
            const QDateTime date = w->dateAdded.dateTime();
            if (!date.isValid()) continue;
            const qint64 days = std::abs(at.msecsTo(date) / kDayMs);
            if (days < nearestDays) {
                nearestDays = days;
                nearest = &w;
            }
        }
        if (!nearest || nearestDays > 14) continue;
        if (const std::optional<double> value = weightEntryValue(*nearest, unitSystem)) found.emplace_back(i, *value);
    }
    std::vector<QPointF> points;
    if (found.size() < 2) return points;
    const auto [lo, hi] = std::minmax_element(found.begin(), found.end(),
                                              [](const auto &a, const auto &b) { return a.second < b.second; });
    const double wMin = lo->second;
    const double span = hi->second == wMin ? 1.0 : hi->second - wMin;
    for (const auto &[i, w] : found) points.emplace_back(double(i), minY + (w - wMin) / span * (maxY - minY));
    return points;
}

int bottomLabelInterval(int count) {
    return std::max(1, std::min(100, int(std::ceil(count / 4.0))));
}

}  // namespace measurement_chart

using measurement_chart::ChartPeriod;

namespace {
const QColor kChartBackground(0x1E, 0x21, 0x3E);
const QColor kChartWeightOrange(0xFF, 0x95, 0x00);

QColor chartAlpha(QColor c, double a) {
    c.setAlphaF(float(a));
    return c;
}
}  // namespace

FullScreenMeasurementChartModel::FullScreenMeasurementChartModel(MeasurementCardData data, UnitSystem unitSystem,
                                                                 const AppLocalizations &texts, Services services,
                                                                 QObject *parent)
    : QObject(parent), data_(std::move(data)), unitSystem_(unitSystem), texts_(texts), services_(std::move(services)) {
    if (!services_.now.isValid()) services_.now = QDateTime::currentDateTime();
    chart_.setTooltipText([this](int series, int index) { return tooltipFor(series, index); });
    chart_.setTooltipLimits(16, 160);
    rebuild();
}

QString FullScreenMeasurementChartModel::title() const { return BodyMeasurementTypeExtension::translatedName(data_.type); }
QColor FullScreenMeasurementChartModel::backgroundColor() const { return kChartBackground; }
QString FullScreenMeasurementChartModel::latestText() const {
    return data_.latest ? data_.latest->displayString(unitSystem_) : QString();
}
QString FullScreenMeasurementChartModel::latestDateText() const {
    if (!data_.latest) return {};
    return texts_.latest_date(formatDateWithPattern(data_.latest->dateAdded, QStringLiteral("MMM d, yyyy")));
}
QString FullScreenMeasurementChartModel::placeholderText() const { return texts_.needAtLeast2ForChart(); }
QString FullScreenMeasurementChartModel::historyTitle() const { return texts_.history(); }
QString FullScreenMeasurementChartModel::countText() const { return texts_.nEntries(qint64(entries_.size())); }
QColor FullScreenMeasurementChartModel::tooltipColor() const { return chartAlpha(Qt::black, 0.87); }

QVariantList FullScreenMeasurementChartModel::chips() const {
    const QColor region = BodyMeasurementTypeExtension::regionColor(data_.type);
    const auto chip = [](const QString &label, bool selected, const QColor &color, bool isWeight) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("selected"), selected},
                           {QStringLiteral("color"), color},
                           {QStringLiteral("fill"), selected ? chartAlpha(color, 0.2) : chartAlpha(Qt::white, 0.06)},
                           {QStringLiteral("border"), selected ? chartAlpha(color, 0.4) : QColor(Qt::transparent)},
                           {QStringLiteral("textColor"), selected ? QColor(Qt::white) : chartAlpha(Qt::white, 0.5)},
                           {QStringLiteral("isWeight"), isWeight}};
    };
    return {chip(texts_.thirtyDayShort(), period_ == ChartPeriod::thirtyDays, region, false),
            chip(texts_.ninetyDayShort(), period_ == ChartPeriod::ninetyDays, region, false),
            chip(texts_.all(), period_ == ChartPeriod::all, region, false),
            chip(texts_.plusWeight(), showWeight_, kChartWeightOrange, true)};
}

QVariantList FullScreenMeasurementChartModel::rows() const {
    QVariantList out;
    for (std::size_t i = 0; i < entries_.size(); ++i)
        out.append(QVariantMap{
            {QStringLiteral("date"), formatDateWithPattern(entries_[i].dateAdded, QStringLiteral("MMM d, yyyy"))},
            {QStringLiteral("value"), entries_[i].displayString(unitSystem_)},
            {QStringLiteral("first"), i == 0}});
    return out;
}

void FullScreenMeasurementChartModel::tapChip(int chip) {
    if (chip < thirtyDaysChip || chip > weightChip) return;
    if (services_.haptics) services_.haptics->selectionClick();
    switch (chip) {
    case thirtyDaysChip: period_ = ChartPeriod::thirtyDays; break;
    case ninetyDaysChip: period_ = ChartPeriod::ninetyDays; break;
    case allChip: period_ = ChartPeriod::all; break;
    default: showWeight_ = !showWeight_; break;
    }
    rebuild();
}

QString FullScreenMeasurementChartModel::tooltipFor(int series, int index) const {
    int entry = index;
    if (series == 1) entry = index >= 0 && index < int(overlayEntries_.size()) ? overlayEntries_[std::size_t(index)] : -1;
    if (entry < 0 || entry >= int(oldestFirst_.size())) return {};
    const MeasurementEntry &e = oldestFirst_[std::size_t(entry)];
    return e.displayString(unitSystem_) + QLatin1Char('\n') + formatDateWithPattern(e.dateAdded, QStringLiteral("MMM d"));
}

void FullScreenMeasurementChartModel::rebuild() {
    entries_ = measurement_chart::filteredEntries(data_.history, period_, services_.now);
    oldestFirst_.assign(entries_.rbegin(), entries_.rend());
    overlayEntries_.clear();
    overlayShown_ = false;
    SeriesChartContent content;
    if (oldestFirst_.size() >= 2) {
        const QColor region = BodyMeasurementTypeExtension::regionColor(data_.type);
        std::vector<double> values;
        ChartSeries line{.smoothness = 0.3, .color = region, .width = 2.5, .roundCaps = true,
                         .dots = ChartDots::all, .dotRadius = 3, .dotColor = region,
                         .areaTopColor = chartAlpha(region, 0.2)};
        for (std::size_t i = 0; i < oldestFirst_.size(); ++i) {
            const double y = oldestFirst_[i].displayValue(unitSystem_);
            values.push_back(y);
            line.points.emplace_back(double(i), y);
        }
        const measurement_chart::ChartRange range = measurement_chart::chartRange(values);
        content.series.push_back(std::move(line));
        if (showWeight_ && services_.weights) {
            const std::vector<TrackedValuePtr> weights = services_.weights();
            std::vector<QPointF> overlay =
                measurement_chart::weightOverlay(oldestFirst_, weights, unitSystem_, range.minY, range.maxY);
            if (overlay.size() >= 2) {
                for (const QPointF &p : overlay) overlayEntries_.push_back(int(p.x()));
                content.series.push_back(ChartSeries{.points = std::move(overlay), .smoothness = 0.3,
                                                     .color = chartAlpha(kChartWeightOrange, 0.5), .width = 1.5,
                                                     .dash = {6, 4}, .roundCaps = true, .dots = ChartDots::none});
                overlayShown_ = true;
            }
        }
        const int n = int(oldestFirst_.size());
        content.minX = 0;
        content.maxX = n - 1;
        content.minY = range.minY;
        content.maxY = range.maxY;
        content.gridStepY = range.step;
        content.leftLabels = true;
        content.leftLabelDecimals = 1;
        content.margins = ChartMargins{.left = 40, .top = 8, .right = 8, .bottom = 22};
        const int interval = measurement_chart::bottomLabelInterval(n);
        for (int x = 0; x < n; x += interval)
            content.bottomLabels.emplace_back(double(x), formatDateWithPattern(oldestFirst_[std::size_t(x)].dateAdded,
                                                                                QStringLiteral("M/d")));
    }
    chart_.setContent(std::move(content));
    Q_EMIT changed();
}

}  // namespace korvella
