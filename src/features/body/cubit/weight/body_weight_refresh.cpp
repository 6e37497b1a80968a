#include "features/body/cubit/weight/body_weight_refresh.h"

#include "core/date_pattern_formatter.h"

#include <QDate>
#include <QSet>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace korvella {

namespace {

constexpr qint64 kWeightDayMs = 86400000;
constexpr qint64 kWeightRecentSpanMs = 2419200LL * 1000;  // 28 days

// Whole days from `from` to `to`, truncated toward zero.
qint64 weightWholeDays(qint64 fromMs, qint64 toMs) { return (toMs - fromMs) / kWeightDayMs; }

struct WeightEntryFacts {
    qint64 ms = 0;
    QDate localDate;
    std::optional<double> value;
};

}  // namespace

std::optional<double> weightEntryValue(const TrackedValuePtr &entry, UnitSystem unitSystem) {
    if (!entry || !entry->measurement || entry->measurement->unit().type() != UnitType::mass) return std::nullopt;
    const std::optional<double> value = entry->returnValue(unitSystem);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

WeightRefreshResult computeBodyWeightState(const WeightRefreshInput &input) {
    WeightRefreshResult result;
    UserBodyMetrics &metrics = *input.metrics;
    std::vector<TrackedValuePtr> &history = metrics.weightHistory;
    const UnitSystem unit = input.unitSystem;

    // Seeding: the current weight becomes the first entry.
    if (history.empty() && metrics.weight && metrics.weight->measurement) {
        history.push_back(metrics.weight);
        result.seeded = true;
    }

    BodyWeightState &s = result.state;
    s.isLoaded = true;
    if (history.empty()) return result;  // the initial figures, range oneMonth

    s.history = {std::shared_ptr<const std::vector<TrackedValuePtr>>(input.metrics, &history), input.revision};
    s.timeRange = input.keptRange;
    s.latestEntry = history.back();
    s.startEntry = history.front();
    s.goalEntry = metrics.targetWeight;

    // One pass over the list: each entry's instant, local day and value.
    std::vector<WeightEntryFacts> entries;
    entries.reserve(history.size());
    std::vector<TrackedValuePtr> weighed;  // the entries the trend reads
    weighed.reserve(history.size());
    std::vector<QDateTime> weighedInstants;  // their dates as UTC instants
    weighedInstants.reserve(history.size());
    for (const TrackedValuePtr &entry : history) {
        WeightEntryFacts e;
        if (entry) {
            const QDateTime date = entry->dateAdded.dateTime();
            if (date.isValid()) {
                e.ms = date.toMSecsSinceEpoch();
                // A stored date is a local one already: its own day, with no
                // second look-up of the zone.
                e.localDate = date.timeSpec() == Qt::LocalTime ? date.date() : date.toLocalTime().date();
            }
        }
        e.value = weightEntryValue(entry, unit);
        if (e.value) {
            weighed.push_back(entry);
            weighedInstants.push_back(e.ms || e.localDate.isValid() ? QDateTime::fromMSecsSinceEpoch(e.ms, Qt::UTC)
                                                                    : QDateTime());
        }
        entries.push_back(e);
    }

    for (const WeightEntryFacts &e : entries) {
        if (!e.value) continue;
        if (!s.highestWeight || *e.value > *s.highestWeight) s.highestWeight = e.value;
        if (!s.lowestWeight || *e.value < *s.lowestWeight) s.lowestWeight = e.value;
    }

    // The logged values' change per week over the last 28 days.
    const qint64 nowMs = input.now.toMSecsSinceEpoch();
    if (entries.size() >= 2) {
        const WeightEntryFacts *first = nullptr;
        const WeightEntryFacts *last = nullptr;
        int recent = 0;
        for (const WeightEntryFacts &e : entries) {
            if (e.ms <= nowMs - kWeightRecentSpanMs) continue;
            if (!first) first = &e;
            last = &e;
            ++recent;
        }
        if (recent >= 2 && first->value && last->value) {
            const qint64 days = weightWholeDays(first->ms, last->ms);
            if (days > 0) s.weeklyRate = (*last->value - *first->value) / (double(days) / 7.0);
        }
    }

    s.trendData = WeightTrendCalculator::compute(weighed, unit);
    // The same instants in UTC: every later comparison of a local date-time
    // would look its zone up again.
    if (s.trendData.size() == weighedInstants.size())
        for (std::size_t i = 0; i < s.trendData.size(); ++i) s.trendData[i].date = weighedInstants[i];
    if (!s.trendData.empty()) s.currentTrend = s.trendData.back().trend;
    s.trendWeeklyRate = WeightTrendCalculator::weeklyChange(s.trendData);
    const std::optional<double> rate = s.trendWeeklyRate ? s.trendWeeklyRate : s.weeklyRate;

    const std::optional<double> current = s.currentTrend ? s.currentTrend : weightEntryValue(s.latestEntry, unit);
    const std::optional<double> goal = weightEntryValue(s.goalEntry, unit);
    if (s.goalEntry && rate && *rate != 0 && current && goal) {
        const double diff = *goal - *current;
        if ((diff > 0 && *rate > 0) || (diff < 0 && *rate < 0)) {
            const double days = std::round(std::abs(diff / *rate) * 7.0);  // halves away from zero
            // A date past what a date-time holds is no date.
            if (std::isfinite(days) && days < 3.0e6) {
                const QDateTime date = input.now.addMSecs(qint64(days) * kWeightDayMs);
                s.projectedGoalDate = date;
                s.projectedGoalDateText = formatDateWithSkeleton(date, QStringLiteral("yMMMd"), input.locale);
            }
        }
    }

    const std::optional<double> start = weightEntryValue(s.startEntry, unit);
    if (s.goalEntry && start && goal && current) {
        s.milestones = WeightMilestone::calculate(unit == UnitSystem::metric, rate, *start, *goal, *current);
        s.currentMilestoneIndex = s.milestones.empty() ? 0 : int(s.milestones.size()) - 1;
        for (std::size_t i = 0; i < s.milestones.size(); ++i) {
            if (!s.milestones[i].isReached) {
                s.currentMilestoneIndex = int(i);
                break;
            }
        }
    }

    // Consecutive local calendar days with an entry, back from today.
    QSet<QDate> days;
    for (const WeightEntryFacts &e : entries)
        if (e.localDate.isValid()) days.insert(e.localDate);
    for (QDate day = input.now.toLocalTime().date(); days.contains(day); day = day.addDays(-1)) ++s.weighInStreak;

    if (s.trendData.size() >= 7) {
        const std::size_t from = s.trendData.size() < 14 ? 0 : s.trendData.size() - 14;
        double lowest = std::numeric_limits<double>::infinity();
        double highest = -std::numeric_limits<double>::infinity();
        for (std::size_t i = from; i < s.trendData.size(); ++i) {
            lowest = std::min(lowest, s.trendData[i].trend);
            highest = std::max(highest, s.trendData[i].trend);
        }
        if (highest - lowest < (unit == UnitSystem::metric ? 0.5 : 1.0)) {
            s.isPlateau = true;
            s.plateauSpanDays = int(weightWholeDays(s.trendData[from].date.toMSecsSinceEpoch(),
                                              s.trendData.back().date.toMSecsSinceEpoch()));
        }
    }

    if (entries.size() >= 7) {
        std::array<double, 8> sums{};
        std::array<int, 8> counts{};
        std::vector<int> order;  // weekdays in the order first met
        for (const WeightEntryFacts &e : entries) {
            if (!e.value || !e.localDate.isValid()) continue;
            const int weekday = e.localDate.dayOfWeek();
            if (counts[weekday] == 0) order.push_back(weekday);
            sums[weekday] += *e.value;
            ++counts[weekday];
        }
        std::vector<int> qualifying;
        for (const int weekday : order)
            if (counts[weekday] >= 2) qualifying.push_back(weekday);
        if (qualifying.size() >= 2) {
            const auto average = [&](int weekday) { return sums[weekday] / counts[weekday]; };
            int lightest = qualifying.front();
            int heaviest = qualifying.front();
            for (const int weekday : qualifying) {
                if (average(weekday) < average(lightest)) lightest = weekday;
                if (average(weekday) > average(heaviest)) heaviest = weekday;
            }
            s.lightestWeekday = lightest;
            s.heaviestWeekday = heaviest;
        }
    }
    return result;
}

std::vector<TrackedValuePtr> filterWeightHistory(const std::vector<TrackedValuePtr> &history, WeightTimeRange range,
                                                 const QDateTime &now) {
    const qint64 startMs = weightTimeRangeStart(range, now).toMSecsSinceEpoch();
    std::vector<TrackedValuePtr> kept;
    for (const TrackedValuePtr &entry : history) {
        if (!entry) continue;
        const QDateTime date = entry->dateAdded.dateTime();
        if (date.isValid() && date.toMSecsSinceEpoch() > startMs) kept.push_back(entry);
    }
    return kept;
}

std::vector<TrendPoint> filterTrendPoints(const std::vector<TrendPoint> &points, WeightTimeRange range,
                                          const QDateTime &now) {
    const qint64 startMs = weightTimeRangeStart(range, now).toMSecsSinceEpoch();
    std::vector<TrendPoint> kept;
    for (const TrendPoint &point : points)
        if (point.date.isValid() && point.date.toMSecsSinceEpoch() > startMs) kept.push_back(point);
    return kept;
}

}  // namespace korvella
