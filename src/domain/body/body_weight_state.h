#pragma once

// The weight page's state: every figure the page shows, computed from the
// current user's body metrics, and the chart range the user picked. A value
// record: the weight history it holds is the body metrics' own list, shared
// with the user service, never a copy.

#include "domain/body/weight_milestone.h"
#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

// The chart range of the weight page, in this order.
enum class WeightTimeRange { oneWeek, oneMonth, threeMonths, sixMonths, oneYear, all };
template <> struct EnumTraits<WeightTimeRange> {
    static constexpr std::string_view typeName = "WeightTimeRange";
    static constexpr std::array<WeightTimeRange, 6> values{WeightTimeRange::oneWeek,     WeightTimeRange::oneMonth,
                                                           WeightTimeRange::threeMonths, WeightTimeRange::sixMonths,
                                                           WeightTimeRange::oneYear,     WeightTimeRange::all};
    static constexpr std::array<std::string_view, 6> names{"oneWeek",   "oneMonth", "threeMonths",
                                                           "sixMonths", "oneYear",  "all"};
};

// The span of a range in seconds (exact 24-hour days); none for `all`.
std::optional<qint64> weightTimeRangeSpanSeconds(WeightTimeRange range);
// Where a range starts when it is asked for at `now`: `now` less the span,
// or 1 January 2000, 00:00 local time for `all`.
QDateTime weightTimeRangeStart(WeightTimeRange range, const QDateTime &now);

// The weight history as the state holds it: the list itself (kept alive by
// the body metrics that own it) and the revision at which the holder read
// it. Two are equal when they are the same list at the same revision, so an
// edit made in place shows as a new state once the revision moves.
struct WeightHistoryRef {
    std::shared_ptr<const std::vector<TrackedValuePtr>> list;  // null: empty
    std::uint64_t revision = 0;

    const std::vector<TrackedValuePtr> &entries() const;
    std::size_t size() const { return list ? list->size() : 0; }
    bool empty() const { return size() == 0; }
    bool operator==(const WeightHistoryRef &other) const {
        return list == other.list && revision == other.revision;
    }
};

struct BodyWeightState {
    bool isLoaded = false;
    TrackedValuePtr latestEntry;  // null: none
    TrackedValuePtr startEntry;   // null: none
    TrackedValuePtr goalEntry;    // null: none
    std::optional<double> highestWeight;
    std::optional<double> lowestWeight;
    std::optional<double> weeklyRate;
    std::optional<QString> projectedGoalDateText;
    WeightHistoryRef history;
    WeightTimeRange timeRange = WeightTimeRange::oneMonth;
    std::vector<TrendPoint> trendData;
    std::optional<double> currentTrend;
    std::optional<double> trendWeeklyRate;
    std::vector<WeightMilestone> milestones;
    int currentMilestoneIndex = 0;
    int weighInStreak = 0;
    bool isPlateau = false;
    int plateauSpanDays = 0;
    std::optional<QDateTime> projectedGoalDate;
    std::optional<int> lightestWeekday;  // 1 = Monday ... 7 = Sunday
    std::optional<int> heaviestWeekday;

    // Fields left unset keep their value; a nullable field is cleared with
    // an engaged empty value (`.weeklyRate = std::optional<double>()`).
    struct Changes {
        std::optional<bool> isLoaded = std::nullopt;
        std::optional<TrackedValuePtr> latestEntry = std::nullopt;
        std::optional<TrackedValuePtr> startEntry = std::nullopt;
        std::optional<TrackedValuePtr> goalEntry = std::nullopt;
        std::optional<std::optional<double>> highestWeight = std::nullopt;
        std::optional<std::optional<double>> lowestWeight = std::nullopt;
        std::optional<std::optional<double>> weeklyRate = std::nullopt;
        std::optional<std::optional<QString>> projectedGoalDateText = std::nullopt;
        std::optional<WeightHistoryRef> history = std::nullopt;
        std::optional<WeightTimeRange> timeRange = std::nullopt;
        std::optional<std::vector<TrendPoint>> trendData = std::nullopt;
        std::optional<std::optional<double>> currentTrend = std::nullopt;
        std::optional<std::optional<double>> trendWeeklyRate = std::nullopt;
        std::optional<std::vector<WeightMilestone>> milestones = std::nullopt;
        std::optional<int> currentMilestoneIndex = std::nullopt;
        std::optional<int> weighInStreak = std::nullopt;
        std::optional<bool> isPlateau = std::nullopt;
        std::optional<int> plateauSpanDays = std::nullopt;
        std::optional<std::optional<QDateTime>> projectedGoalDate = std::nullopt;
        std::optional<std::optional<int>> lightestWeekday = std::nullopt;
        std::optional<std::optional<int>> heaviestWeekday = std::nullopt;
    };
    BodyWeightState copyWith(const Changes &changes) const;

    // By value over all fields; the entries are compared as values too
    // (TrackedValue's own equality), the history as the same list at the
    // same revision.
    bool operator==(const BodyWeightState &other) const;
    std::size_t hashCode() const;
};

}  // namespace korvella
