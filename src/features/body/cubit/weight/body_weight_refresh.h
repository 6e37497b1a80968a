#pragma once

// The weight page's figures, recomputed from the body metrics: what the
// holder's refresh emits, as one pure step over the metrics, the unit system
// and the time (the seeding of an empty history aside, which changes the
// metrics and tells its caller to save).

#include "domain/body/body_weight_state.h"
#include "domain/user/user_body_metrics.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <vector>

namespace korvella {

struct WeightRefreshInput {
    UserBodyMetricsPtr metrics = nullptr;  // not null
    UnitSystem unitSystem = UnitSystem::metric;
    WeightTimeRange keptRange = WeightTimeRange::oneMonth;  // the range the page shows now
    std::uint64_t revision = 0;
    QDateTime now = QDateTime();
    QString locale = QString();  // the projected date's locale; the app locale when empty
};

struct WeightRefreshResult {
    BodyWeightState state;
    // The empty history took the current weight as its first entry: the
    // user document is to be saved.
    bool seeded = false;
};

// An entry's weight in the user's unit: none for a missing entry, one
// without a measurement or with a unit that is not a mass, and for a value
// that is not finite. Every figure of the weight page reads entries so.
std::optional<double> weightEntryValue(const TrackedValuePtr &entry, UnitSystem unitSystem);

// The refresh's computation. The trend's weekly change reads appClock(),
// which is expected to agree with `input.now`.
WeightRefreshResult computeBodyWeightState(const WeightRefreshInput &input);

// The entries and trend points dated strictly after the range's start at `now`.
std::vector<TrackedValuePtr> filterWeightHistory(const std::vector<TrackedValuePtr> &history,
                                                 WeightTimeRange range, const QDateTime &now);
std::vector<TrendPoint> filterTrendPoints(const std::vector<TrendPoint> &points, WeightTimeRange range,
                                          const QDateTime &now);

}  // namespace korvella
