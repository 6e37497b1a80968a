#include "features/insights/view/charts/muscle_balance_radar_chart_model.h"

#include "core/korvella_logger.h"
#include "domain/enums.h"
#include "l10n/translations.h"

#include <algorithm>

namespace korvella {

const std::array<SplitCategory, 9> &MuscleBalanceRadarChartModel::muscleGroups() {
    static const std::array<SplitCategory, 9> groups{SplitCategory::shoulders, SplitCategory::chest, SplitCategory::biceps,
                                                     SplitCategory::triceps,   SplitCategory::forearms, SplitCategory::core,
                                                     SplitCategory::back,      SplitCategory::legs,   SplitCategory::calves};
    return groups;
}

MuscleBalanceRadarChartModel::MuscleBalanceRadarChartModel(Inputs inputs, Services services, QObject *parent)
    : InsightChartModel(std::move(inputs), std::move(services), parent) {}

std::vector<double> MuscleBalanceRadarChartModel::axisValues(const DataAnalysisServiceProtocol::MuscleShares &distribution) {
    std::vector<double> out;
    for (SplitCategory group : muscleGroups()) {
        auto it = std::find_if(distribution.begin(), distribution.end(), [group](const auto &e) { return e.first == group; });
        out.push_back(it != distribution.end() ? it->second : 0.1);
    }
    return out;
}

void MuscleBalanceRadarChartModel::load() {
    const Inputs in = inputs();
    beginLoad(QStringLiteral("MuscleBalanceRadarChart.loadMuscleDistribution"), [this, in]() -> QCoro::Task<Apply> {
        if (!services().dataAnalysis) throw std::runtime_error("no data analysis service");
        DataAnalysisServiceProtocol::SessionList sessions = in.sessions ? *in.sessions : DataAnalysisServiceProtocol::SessionList{};
        DataAnalysisServiceProtocol::MuscleShares shares =
            co_await services().dataAnalysis->calculateMuscleDistribution(in.cacheKey, services().generator, std::move(sessions));
        KorvellaLogger::log(QStringLiteral("Muscle distribution: ") + muscleSharesText(shares));
        co_return [this, shares = std::move(shares)] {
            distribution_ = shares;
            if (distribution_->size() > 2) {
                shown_ = axisValues(*distribution_);
            } else {
                shown_.clear();
                for (std::size_t i = 0; i < muscleGroups().size(); ++i) shown_.push_back(randomReal(100));
            }
            markLoaded();
            Q_EMIT shownChanged();
        };
    });
}

QVariantList MuscleBalanceRadarChartModel::entries() const {
    QVariantList out;
    for (double v : shown_) out.push_back(v);
    return out;
}

QStringList MuscleBalanceRadarChartModel::titles() const {
    QStringList out;
    for (SplitCategory group : muscleGroups()) out << SplitCategoryExtension::translatedString(group);
    return out;
}

QString MuscleBalanceRadarChartModel::message() const {
    return showsPlaceholder() ? Translations().minimum_muscles_for_muscle_heatmap() : QString();
}

}  // namespace korvella
