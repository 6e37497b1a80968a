#include "features/body/view/weight/rate_of_change_model.h"

#include "core/date_pattern_formatter.h"
#include "core/local_time.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace korvella {

namespace {

constexpr char32_t kTrendingUp = 0xE8E5;

struct WeekGroup {
    double sum = 0;
    int count = 0;
    QDateTime first;
};

}  // namespace

std::vector<WeeklyWeightChange> computeWeeklyChanges(const std::vector<TrendPoint> &points) {
    std::vector<WeeklyWeightChange> out;
    if (points.size() < 2) return out;
    std::map<std::pair<int, int>, WeekGroup> groups;  // ordered by year, then week
    for (const TrendPoint &p : points) {
        if (!std::isfinite(p.trend) || !p.date.isValid()) continue;
        // The local calendar day from the cached offsets: a conversion to
        // local time per point re-reads the system zone, and years of daily
        // points add up.
        const QDate date = LocalZone::localDateTime(p.date.toMSecsSinceEpoch()).first;
        const int d = int(QDate(date.year(), 1, 1).daysTo(date));
        const int w = date.dayOfWeek();
        const int week = int(std::floor(double(d - w + 10) / 7.0));
        WeekGroup &g = groups[{date.year(), week}];
        if (g.count == 0) g.first = p.date;
        g.sum += p.trend;
        ++g.count;
    }
    const WeekGroup *previous = nullptr;
    std::vector<QDateTime> firsts;
    for (const auto &[key, g] : groups) {
        if (previous) {
            out.push_back({.change = g.sum / g.count - previous->sum / previous->count,
                           .label = {}, .shortLabel = {}});
            firsts.push_back(g.first);
        }
        previous = &g;
    }
    if (out.size() > 12) {
        out.erase(out.begin(), out.end() - 12);
        firsts.erase(firsts.begin(), firsts.end() - 12);
    }
    // Labels only for the changes kept.
    for (std::size_t i = 0; i < out.size(); ++i) {
        out[i].label = formatDateWithPattern(firsts[i], QStringLiteral("MMM d"));
        out[i].shortLabel = formatDateWithPattern(firsts[i], QStringLiteral("M/d"));
    }
    return out;
}

BarChartContent rateOfChangeContent(const std::vector<WeeklyWeightChange> &changes, UnitSystem unitSystem) {
    BarChartContent c;
    if (changes.empty()) return c;
    double m = 0.1;
    for (const auto &ch : changes) m = std::max(m, std::abs(ch.change));
    c.minY = -1.2 * m;
    c.maxY = 1.2 * m;
    c.gridStep = 0.6 * m;
    const double n = double(changes.size());
    c.barWidth = std::max(4.0, 200.0 / n - 4.0);
    c.cornerRadius = 3;
    const QString unit = unitSystem == UnitSystem::metric ? QStringLiteral("kg") : QStringLiteral("lb");
    const bool evenOnly = changes.size() >= 9;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto &ch = changes[i];
        c.values.push_back(ch.change);
        const bool rise = ch.change >= 0;
        c.colors.push_back(rise ? QColor(0xE7, 0x4C, 0x3C, 179) : QColor(0x4A, 0xD9, 0xA0, 179));
        c.labels.push_back(!evenOnly || i % 2 == 0 ? ch.shortLabel : QString());
        QString amount = QString::number(ch.change, 'f', 2);
        if (rise && amount == QStringLiteral("-0.00")) amount = QStringLiteral("0.00");
        c.tooltips.push_back(ch.label + QLatin1Char('\n') + (rise ? QStringLiteral("+") : QString()) + amount +
                             QLatin1Char(' ') + unit + QStringLiteral("/wk"));
    }
    return c;
}

RateOfChangeModel::RateOfChangeModel(const AppLocalizations &texts, QObject *parent)
    : QObject(parent), texts_(texts) {}

void RateOfChangeModel::setInput(const std::vector<TrendPoint> &points, UnitSystem unitSystem) {
    changes_ = computeWeeklyChanges(points);
    chart_.setContent(rateOfChangeContent(changes_, unitSystem));
    Q_EMIT changed();
}

QString RateOfChangeModel::title() const { return texts_.weeklyRateOfChange(); }
QString RateOfChangeModel::lossText() const { return texts_.loss(); }
QString RateOfChangeModel::gainText() const { return texts_.gain(); }
IconGlyph RateOfChangeModel::titleIcon() const { return IconFonts::icon(IconStyle::material, kTrendingUp, 16); }

}  // namespace korvella
