#include "features/insights/view/charts/muscle_heat_map_chart_model.h"

#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

MuscleHeatMapChartModel::MuscleHeatMapChartModel(Inputs inputs, Services services, QObject *parent)
    : InsightChartModel(std::move(inputs), std::move(services), parent) {}

DataAnalysisServiceProtocol::MuscleShares MuscleHeatMapChartModel::expandConsolidatedData(
    const DataAnalysisServiceProtocol::MuscleShares &map) {
    DataAnalysisServiceProtocol::MuscleShares out = map;
    const auto valueOf = [&map](SplitCategory group) -> std::optional<double> {
        auto it = std::find_if(map.begin(), map.end(), [group](const auto &e) { return e.first == group; });
        return it == map.end() ? std::nullopt : std::optional<double>(it->second);
    };
    const auto set = [&out](SplitCategory muscle, double value) {
        auto it = std::find_if(out.begin(), out.end(), [muscle](const auto &e) { return e.first == muscle; });
        if (it != out.end()) {
            it->second = value;
        } else {
            out.emplace_back(muscle, value);
        }
    };
    if (const auto back = valueOf(SplitCategory::back))
        for (SplitCategory m : {SplitCategory::lats, SplitCategory::lower_back, SplitCategory::middle_back}) set(m, *back);
    if (const auto legs = valueOf(SplitCategory::legs))
        for (SplitCategory m : {SplitCategory::glutes, SplitCategory::hamstrings, SplitCategory::quadriceps}) set(m, *legs);
    if (const auto core = valueOf(SplitCategory::core))
        for (SplitCategory m : {SplitCategory::abs, SplitCategory::obliques}) set(m, *core);
    return out;
}

void MuscleHeatMapChartModel::load() {
    const Inputs in = inputs();
    beginLoad(QStringLiteral("MuscleHeatMapChart.loadMuscleDistribution"), [this, in]() -> QCoro::Task<Apply> {
        if (!services().dataAnalysis) throw std::runtime_error("no data analysis service");
        DataAnalysisServiceProtocol::SessionList sessions = in.sessions ? *in.sessions : DataAnalysisServiceProtocol::SessionList{};
        const DataAnalysisServiceProtocol::MuscleShares shares =
            co_await services().dataAnalysis->calculateMuscleDistribution(in.cacheKey, services().generator, std::move(sessions));
        DataAnalysisServiceProtocol::MuscleShares expanded = expandConsolidatedData(shares);
        co_return [this, expanded = std::move(expanded)] {
            distribution_ = expanded;
            KorvellaLogger::log(QStringLiteral("Muscle heat map: ") + muscleSharesText(*distribution_));
            markLoaded();
            Q_EMIT distributionChanged();
        };
    });
}

QVariantList MuscleHeatMapChartModel::frequencies() const {
    QVariantList out;
    if (!distribution_) return out;
    for (const auto &[group, share] : *distribution_)
        out.push_back(QVariantList{QString::fromUtf8(toString(group).data()), share});
    return out;
}

QString MuscleHeatMapChartModel::frontKey() const {
    return QStringLiteral("heatmap_front_") + (distribution_ ? muscleSharesText(*distribution_) : QStringLiteral("null"));
}

QString MuscleHeatMapChartModel::backKey() const {
    return QStringLiteral("heatmap_back_") + (distribution_ ? muscleSharesText(*distribution_) : QStringLiteral("null"));
}

QColor MuscleHeatMapChartModel::muscleColor() { return ColorBrightness::darken(QColor(0x44, 0x8A, 0xFF), 0.3); }

QString MuscleHeatMapChartModel::leastWorked() const { return Translations().least_worked(); }

QString MuscleHeatMapChartModel::mostWorked() const { return Translations().most_worked(); }

}  // namespace korvella
