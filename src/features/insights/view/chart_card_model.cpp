#include "features/insights/view/chart_card_model.h"

#include "core/clock.h"
#include "core/extensions.h"
#include "core/locale_helpers.h"
#include "features/insights/view/charts/calorie_distribution_pie_chart_model.h"
#include "features/insights/view/charts/equipment_used_pie_chart_model.h"
#include "features/insights/view/charts/muscle_balance_radar_chart_model.h"
#include "features/insights/view/charts/muscle_heat_map_chart_model.h"
#include "features/insights/view/charts/workout_statistics_model.h"

namespace korvella {

namespace {

const QColor kChartCardBase(0x2D, 0x2D, 0x68);

}  // namespace

ChartCardModel::ChartCardModel(ChartCardRequest request, Services services, QObject *parent)
    : QObject(parent), request_(std::move(request)), services_(std::move(services)) {
    locale_ = services_.appLocale ? services_.appLocale() : returnCurrentLocale();
    controller_ = std::make_unique<ShareCardController>(analyticsEventOf(request_.chartType), services_.share);
    controller_->setShowLogo(!request_.compact);
    makeChart();
}

ChartCardModel::~ChartCardModel() = default;

QColor ChartCardModel::getBackgroundColor(ChartType type) {
    switch (type) {
    case ChartType::muscleHeatmap: return ColorBrightness::darken(QColor(0x44, 0x8A, 0xFF), 0.3);
    case ChartType::mainEquipmentUsed: return ColorBrightness::lighten(kChartCardBase, 0.4);
    case ChartType::workoutStatistics:
    case ChartType::muscleBalance:
    case ChartType::calorieDistribution: break;
    }
    return ColorBrightness::lighten(kChartCardBase, 0.1);
}

QColor ChartCardModel::textColorOf(ChartType type) {
    return type == ChartType::mainEquipmentUsed ? QColor(0x1E, 0x21, 0x3E) : QColor(Qt::white);
}

KVAnalyticsEvent ChartCardModel::analyticsEventOf(ChartType type) {
    switch (type) {
    case ChartType::workoutStatistics: return KVAnalyticsEvent::share_workout_statistics_card;
    case ChartType::muscleBalance: return KVAnalyticsEvent::share_muscle_balance_card;
    case ChartType::muscleHeatmap: return KVAnalyticsEvent::share_muscle_heatmap_card;
    case ChartType::mainEquipmentUsed: return KVAnalyticsEvent::share_main_equipment_used_card;
    case ChartType::calorieDistribution: break;
    }
    return KVAnalyticsEvent::share_calorie_distribution_card;
}

QString ChartCardModel::keyOf(ChartType type, const QString &cacheKey, bool compact, const QString &locale) {
    return QStringLiteral("share_card_") + toString(type) + QLatin1Char('_') + cacheKey + QLatin1Char('_') +
           (compact ? QStringLiteral("true") : QStringLiteral("false")) + QLatin1Char('_') + locale;
}

QUrl ChartCardModel::chartSourceOf(ChartType type) {
    const QString folder = QStringLiteral("qrc:/qt/qml/Korvella/features/insights/view/charts/");
    switch (type) {
    case ChartType::workoutStatistics: return QUrl(folder + QStringLiteral("WorkoutStatistics.qml"));
    case ChartType::muscleBalance: return QUrl(folder + QStringLiteral("MuscleBalanceRadarChart.qml"));
    case ChartType::muscleHeatmap: return QUrl(folder + QStringLiteral("MuscleHeatMapChart.qml"));
    case ChartType::mainEquipmentUsed: return QUrl(folder + QStringLiteral("EquipmentUsedPieChart.qml"));
    case ChartType::calorieDistribution: break;
    }
    return QUrl(folder + QStringLiteral("CalorieDistributionPieChart.qml"));
}

QString ChartCardModel::title() const { return ChartTypeExtension::returnLabel(request_.chartType); }

QString ChartCardModel::subtitle() const {
    const QDateTime now = (services_.clock ? *services_.clock : appClock()).now();
    return request_.chartRange.subtitle(now, locale_);
}

void ChartCardModel::setAppLocale(const QString &locale) {
    if (locale == locale_) return;
    locale_ = locale;
    makeChart();
    Q_EMIT keyChanged();
}

void ChartCardModel::makeChart() {
    InsightChartModel::Inputs in{request_.workoutSessions, request_.nutritionDayLogs, request_.cacheKey};
    const InsightChartModel::Services &s = services_.charts;
    switch (request_.chartType) {
    case ChartType::workoutStatistics: chart_ = new WorkoutStatisticsModel(in, s, this); break;
    case ChartType::muscleBalance: chart_ = new MuscleBalanceRadarChartModel(in, s, this); break;
    case ChartType::muscleHeatmap: chart_ = new MuscleHeatMapChartModel(in, s, this); break;
    case ChartType::mainEquipmentUsed: chart_ = new EquipmentUsedPieChartModel(in, s, this); break;
    case ChartType::calorieDistribution: chart_ = new CalorieDistributionPieChartModel(in, s, this); break;
    }
    chart_->setTextColor(textColor());
}

}  // namespace korvella
