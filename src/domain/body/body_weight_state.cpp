#include "domain/body/body_weight_state.h"

#include <QTime>

#include <functional>

namespace korvella {

namespace {

bool sameEntry(const TrackedValuePtr &a, const TrackedValuePtr &b) { return sameTrackedValue(a, b); }

bool sameMilestone(const WeightMilestone &a, const WeightMilestone &b) {
    return a.fromWeight == b.fromWeight && a.toWeight == b.toWeight && a.currentWeight == b.currentWeight &&
           a.estimatedDate == b.estimatedDate && a.isReached == b.isReached;
}

template <typename T, typename C>
void take(T &field, const std::optional<C> &change) {
    if (change) field = *change;
}

}  // namespace

std::optional<qint64> weightTimeRangeSpanSeconds(WeightTimeRange range) {
    switch (range) {
    case WeightTimeRange::oneWeek: return 604800;
    case WeightTimeRange::oneMonth: return 2592000;
    case WeightTimeRange::threeMonths: return 7776000;
    case WeightTimeRange::sixMonths: return 15552000;
    case WeightTimeRange::oneYear: return 31536000;
    case WeightTimeRange::all: return std::nullopt;
    }
    return std::nullopt;
}

QDateTime weightTimeRangeStart(WeightTimeRange range, const QDateTime &now) {
    if (const auto span = weightTimeRangeSpanSeconds(range)) return now.addSecs(-*span);
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0));
}

const std::vector<TrackedValuePtr> &WeightHistoryRef::entries() const {
    static const std::vector<TrackedValuePtr> none;
    return list ? *list : none;
}

BodyWeightState BodyWeightState::copyWith(const Changes &c) const {
    BodyWeightState s = *this;
    take(s.isLoaded, c.isLoaded);
    take(s.latestEntry, c.latestEntry);
    take(s.startEntry, c.startEntry);
    take(s.goalEntry, c.goalEntry);
    take(s.highestWeight, c.highestWeight);
    take(s.lowestWeight, c.lowestWeight);
    take(s.weeklyRate, c.weeklyRate);
    take(s.projectedGoalDateText, c.projectedGoalDateText);
    take(s.history, c.history);
    take(s.timeRange, c.timeRange);
    take(s.trendData, c.trendData);
    take(s.currentTrend, c.currentTrend);
    take(s.trendWeeklyRate, c.trendWeeklyRate);
    take(s.milestones, c.milestones);
    take(s.currentMilestoneIndex, c.currentMilestoneIndex);
    take(s.weighInStreak, c.weighInStreak);
    take(s.isPlateau, c.isPlateau);
    take(s.plateauSpanDays, c.plateauSpanDays);
    take(s.projectedGoalDate, c.projectedGoalDate);
    take(s.lightestWeekday, c.lightestWeekday);
    take(s.heaviestWeekday, c.heaviestWeekday);
    return s;
}

bool BodyWeightState::operator==(const BodyWeightState &o) const {
    return isLoaded == o.isLoaded && sameEntry(latestEntry, o.latestEntry) && sameEntry(startEntry, o.startEntry) &&
           sameEntry(goalEntry, o.goalEntry) && highestWeight == o.highestWeight && lowestWeight == o.lowestWeight &&
           weeklyRate == o.weeklyRate && projectedGoalDateText == o.projectedGoalDateText && history == o.history &&
           timeRange == o.timeRange && trendData == o.trendData && currentTrend == o.currentTrend &&
           trendWeeklyRate == o.trendWeeklyRate &&
           std::equal(milestones.begin(), milestones.end(), o.milestones.begin(), o.milestones.end(), sameMilestone) &&
           currentMilestoneIndex == o.currentMilestoneIndex && weighInStreak == o.weighInStreak &&
           isPlateau == o.isPlateau && plateauSpanDays == o.plateauSpanDays &&
           projectedGoalDate == o.projectedGoalDate && lightestWeekday == o.lightestWeekday &&
           heaviestWeekday == o.heaviestWeekday;
}

std::size_t BodyWeightState::hashCode() const {
    // Over fields that equal states share; enough to spread the usual ones.
    std::size_t h = isLoaded ? 1231 : 1237;
    const auto mix = [&h](std::size_t v) { h = h * 31 + v; };
    mix(std::hash<const void *>{}(history.list.get()));
    mix(std::hash<std::uint64_t>{}(history.revision));
    mix(std::size_t(timeRange));
    mix(trendData.size());
    mix(milestones.size());
    mix(std::size_t(currentMilestoneIndex));
    mix(std::size_t(weighInStreak));
    mix(std::size_t(plateauSpanDays));
    mix(isPlateau ? 1 : 0);
    return h;
}

}  // namespace korvella
