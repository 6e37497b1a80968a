#include "features/insights/view/charts/calorie_distribution_pie_chart_model.h"

#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/random_source.h"
#include "domain/nutrition/meal_log_item.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <cmath>

namespace korvella {

namespace {

double mealCalories(const MealLogItemPtr &meal) {
    if (!meal) return 0;
    const double c = meal->getCalories();
    return std::isfinite(c) && c > 0 ? c : 0.0;
}

}  // namespace

CalorieDistributionPieChartModel::CalorieDistributionPieChartModel(Inputs inputs, Services services, QObject *parent)
    : InsightChartModel(std::move(inputs), std::move(services), parent) {}

CalorieDistributionPieChartModel::Entries CalorieDistributionPieChartModel::mealSharesOf(
    const DataAnalysisServiceProtocol::DayLogList &dayLogs) {
    const AppLocalizations &l10n = Translations();
    Entries map{{l10n.breakfast(), 0}, {l10n.lunch(), 0}, {l10n.dinner(), 0}, {l10n.snacks(), 0}};
    for (const auto &log : dayLogs) {
        if (!log) continue;
        map[0].second += mealCalories(log->breakfast);
        map[1].second += mealCalories(log->lunch);
        map[2].second += mealCalories(log->dinner);
        map[3].second += mealCalories(log->snacks);
    }
    Entries out;
    double total = 0;
    for (const auto &e : map) {
        if (e.second == 0) continue;
        out.push_back(e);
        total += e.second;
    }
    if (total > 0)
        for (auto &e : out) e.second = e.second / total * 100;
    return out;
}

QString CalorieDistributionPieChartModel::badgeText(const QString &label, double percent) {
    return label + QLatin1Char(' ') + QString::number(std::llround(percent)) + QLatin1Char('%');
}

void CalorieDistributionPieChartModel::load() {
    const Inputs in = inputs();
    beginLoad(QStringLiteral("CalorieDistributionPieChart.loadCalorieDistribution"), [this, in]() -> QCoro::Task<Apply> {
        Entries shares = mealSharesOf(in.dayLogs ? *in.dayLogs : DataAnalysisServiceProtocol::DayLogList{});
        std::vector<QColor> colors = shuffledPalette();
        QStringList parts;
        for (const auto &[label, percent] : shares) parts << label + QStringLiteral(": ") + QString::number(percent);
        KorvellaLogger::log(QStringLiteral("Calorie distribution: {") + parts.join(QStringLiteral(", ")) + QLatin1Char('}'));
        co_return [this, shares = std::move(shares), colors = std::move(colors)] {
            colors_ = colors;
            shares_ = shares;
            shown_ = shares_->empty() ? randomCalorieDistribution() : *shares_;
            radii_.clear();
            for (std::size_t i = 0; i < shown_.size(); ++i) radii_.push_back(40.0 + random().nextInt(21));
            markLoaded();
            Q_EMIT shownChanged();
        };
    });
}

CalorieDistributionPieChartModel::Entries CalorieDistributionPieChartModel::randomCalorieDistribution() {
    const AppLocalizations &l10n = Translations();
    Entries out{{l10n.breakfast(), randomReal(1)}, {l10n.lunch(), randomReal(1)}, {l10n.dinner(), randomReal(1)},
                {l10n.snacks(), randomReal(1)}};
    double total = 0;
    for (const auto &e : out) total += e.second;
    for (auto &e : out) e.second = total > 0 ? e.second / total * 100 : 25.0;
    std::vector<QColor> palette = shuffledPalette();
    colors_.assign(palette.begin(), palette.begin() + 4);
    return out;
}

QVariantList CalorieDistributionPieChartModel::sections() const {
    QVariantList out;
    for (std::size_t i = 0; i < shown_.size(); ++i) {
        out.push_back(QVariantMap{{QStringLiteral("value"), shown_[i].second},
                                  {QStringLiteral("radius"), i < radii_.size() ? radii_[i] : 40.0},
                                  {QStringLiteral("color"), colors_.empty() ? QColor() : colors_[i % colors_.size()]},
                                  {QStringLiteral("badge"), badgeText(shown_[i].first, shown_[i].second)}});
    }
    return out;
}

QString CalorieDistributionPieChartModel::message() const {
    return showsPlaceholder() ? Translations().minimum_calories_for_calorie_pie() : QString();
}

QColor CalorieDistributionPieChartModel::badgeColor() { return ColorBrightness::lighten(QColor(0x2D, 0x2D, 0x68), 0.1); }

}  // namespace korvella
