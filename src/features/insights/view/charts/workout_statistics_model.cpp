#include "features/insights/view/charts/workout_statistics_model.h"

#include "core/display_helpers.h"
#include "core/extensions.h"
#include "core/number_formatters.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <cmath>

namespace korvella {

WorkoutStatisticsModel::WorkoutStatisticsModel(Inputs inputs, Services services, QObject *parent)
    : InsightChartModel(std::move(inputs), std::move(services), parent) {}

void WorkoutStatisticsModel::load() {
    const Inputs in = inputs();
    const DataAnalysisServiceProtocol::SessionList sessions = in.sessions ? *in.sessions : DataAnalysisServiceProtocol::SessionList{};
    // The same sessions (element by element) under the same key: nothing to do.
    if (statistics_ && lastSessions_ == sessions && lastCacheKey_ == in.cacheKey) return;
    lastSessions_ = sessions;
    lastCacheKey_ = in.cacheKey;
    beginLoad(QStringLiteral("WorkoutStatistics.loadStatistics"), [this, in, sessions]() -> QCoro::Task<Apply> {
        if (!services().dataAnalysis || !services().generator) throw std::runtime_error("no data analysis service");
        ++computations_;
        const std::shared_ptr<KorvellaUser> user = services().currentUser ? services().currentUser() : nullptr;
        WorkoutStatisticsSummary summary =
            services().dataAnalysis->calculateWorkoutStatistics(in.cacheKey, user, sessions, *services().generator);
        co_return [this, summary] {
            statistics_ = summary;
            markLoaded();
            Q_EMIT statisticsChanged();
        };
    });
}

QString WorkoutStatisticsModel::volumeText(const Measurement &volume) const {
    const TrackedValue value(volume.value, volume.unit());
    return value.returnString(unitSystem()).value_or(QString());
}

QVariantList WorkoutStatisticsModel::boxes() const {
    const AppLocalizations &l10n = Translations();
    const auto tile = [](const QString &label, const QString &value, const QString &today) {
        return QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("todayValue"), today}};
    };
    const auto calories = [](const Measurement &m) {
        return formattedInt(std::isfinite(m.value) ? static_cast<long long>(std::trunc(m.value)) : 0);
    };
    if (!statistics_) {
        return {tile(l10n.volume(), QString(), QString()), tile(l10n.calories_burned(), formattedInt(0), formattedInt(0)),
                tile(l10n.workout_time(), secondsToHoursMinutesSecondsString(0), secondsToHoursMinutesSecondsString(0)),
                tile(l10n.sessions(), formattedInt(0), formattedInt(0))};
    }
    const WorkoutStatisticsSummary &s = *statistics_;
    return {tile(l10n.volume(), volumeText(s.totalVolume), volumeText(s.todayVolume)),
            tile(l10n.calories_burned(), calories(s.totalCalories), calories(s.todayCalories)),
            tile(l10n.workout_time(), secondsToHoursMinutesSecondsString(s.totalDuration),
                 secondsToHoursMinutesSecondsString(s.todayDuration)),
            tile(l10n.sessions(), formattedInt(s.totalWorkouts), formattedInt(s.todayWorkouts))};
}

QString WorkoutStatisticsModel::todayLabel() const { return Translations().today(); }

QColor WorkoutStatisticsModel::boxColor() { return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.2); }

}  // namespace korvella
