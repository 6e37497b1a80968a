#include "features/insights/pages/insights_pages.h"

#include "core/clock.h"
#include "features/feature_context.h"
#include "features/insights/cubit/insights_charts_cubit.h"
#include "features/insights/cubit/insights_cubit.h"
#include "features/insights/cubit/insights_range_options.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args.h"
#include "navigation/route_args_insights.h"
#include "ui/date_range_picker.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kInsightsRoute = "InsightsRoute";
constexpr const char *kChartsRoute = "ChartsRoute";
constexpr const char *kRecoveryRoute = "RecoveryRoute";
constexpr const char *kRangeOptionsRoute = "InsightsRangeOptionsRoute";

QUrl view(const char *file) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/insights/view/") + QLatin1String(file));
}

Clock &clockOf(const InsightsPageServices &s) { return s.clock ? *s.clock : appClock(); }

// A holder that goes with its route: closed first, then deleted once the
// view has let go of it.
template <typename Holder>
std::shared_ptr<const void> keep(Holder *holder) {
    return std::shared_ptr<const void>(holder, [](Holder *h) {
        h->close();
        h->deleteLater();
    });
}

router::PageContent insightsPage(const InsightsPageServices &s) {
    auto *cubit = new InsightsCubit();
    router::PageContent page;
    page.source = view("InsightsPage.qml");
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    page.properties.insert(QStringLiteral("navigation"), QVariant::fromValue<QObject *>(s.navigationHolder));
    page.properties.insert(QStringLiteral("hostsTabs"), true);
    page.tabs = {router::RouteValue{QLatin1String(kChartsRoute), nullptr, {}},
                 router::RouteValue{QLatin1String(kRecoveryRoute), nullptr, {}}};
    page.initialTab = 0;
    page.keepAlive = keep(cubit);
    return page;
}

router::PageContent chartsPage(const InsightsPageServices &s, const router::RouteData &data) {
    DataAnalysisServiceProtocol &service = router::requiredService(s.dataAnalysis, data);
    std::shared_ptr<router::RouteActions> root = router::routeActions(data)->root();
    InsightsChartsCubit::Services services{
        .dataAnalysis = service,
        .clock = clockOf(s),
        .chartCards = s.chartCards,
        .openRangeOptions = [root](ChartRange current, std::function<void(ChartRange)> onSelected) {
            root->pushWithoutWaiting(router::makeRoute(router::InsightsRangeOptionsRouteArgs{
                                         .currentRange = std::move(current), .onRangeSelected = std::move(onSelected)}),
                                     QStringLiteral("insights range sheet "));
        }};
    auto *cubit = new InsightsChartsCubit(std::move(services));
    router::PageContent page;
    page.source = view("ChartsPage.qml");
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    page.keepAlive = keep(cubit);
    return page;
}

router::PageContent recoveryPage() {
    router::PageContent page;
    page.source = view("RecoveryPage.qml");
    return page;
}

router::PageContent rangeOptionsPage(const InsightsPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::InsightsRangeOptionsRouteArgs>(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    std::shared_ptr<ModalSheetPresenterProtocol> sheets = router::routeActions(data)->root()->sheets();
    InsightsRangeOptions::Services services{
        .clock = clockOf(s),
        .close = [pop] { pop(QVariant()); },
        .pickRange = [sheets](QDate first, QDate last, QDate start, QDate end) {
            return showDateRangePicker(sheets, first, last, start, end);
        }};
    const router::UncomparedCallback<void(ChartRange)> callback = record.onRangeSelected;
    auto *options = new InsightsRangeOptions(
        record.currentRange.get(), [callback](ChartRange range) { callback(std::move(range)); }, std::move(services));
    router::PageContent page;
    page.source = view("InsightsRangeOptionsPage.qml");
    page.properties.insert(QStringLiteral("options"), QVariant::fromValue(options));
    page.keepAlive = std::shared_ptr<const void>(options, [](InsightsRangeOptions *o) { o->deleteLater(); });
    return page;
}

}  // namespace

QStringList insightsPageRoutes() {
    return {QLatin1String(kInsightsRoute), QLatin1String(kChartsRoute), QLatin1String(kRecoveryRoute),
            QLatin1String(kRangeOptionsRoute)};
}

void registerInsightsPages(router::PageRegistry &pages, const InsightsPageServices &services) {
    pages.registerPage(QLatin1String(kInsightsRoute), [services](const router::RouteData &) { return insightsPage(services); });
    pages.registerPage(QLatin1String(kChartsRoute),
                       [services](const router::RouteData &data) { return chartsPage(services, data); });
    pages.registerPage(QLatin1String(kRecoveryRoute), [](const router::RouteData &) { return recoveryPage(); });
    pages.registerPage(QLatin1String(kRangeOptionsRoute),
                       [services](const router::RouteData &data) { return rangeOptionsPage(services, data); });
}

void registerInsightsPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerInsightsPages(pages, InsightsPageServices{.dataAnalysis = c.dataAnalysis,
                                                      .chartCards = c.chartCards,
                                                      .navigationHolder = c.navigationHolder});
}

void unregisterInsightsPages(router::PageRegistry &pages) {
    for (const QString &route : insightsPageRoutes()) pages.unregisterPage(route);
}

}  // namespace korvella
