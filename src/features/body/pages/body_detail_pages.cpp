#include "features/body/pages/body_detail_pages.h"

#include "core/clock.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/user/user_service_protocol.h"
#include "features/body/cubit/measurements/measurement_chart_model.h"
#include "features/body/cubit/measurements/measurement_comparison_model.h"
#include "features/body/cubit/measurements/measurement_settings_model.h"
#include "features/body/cubit/measurements/measurement_share_model.h"
#include "features/body/pages/body_pages.h"
#include "features/body/view/weight/reminder_settings_model.h"
#include "features/body/view/weight/weight_journey_share_model.h"
#include "features/body/view/weight/weight_milestone_share_model.h"
#include "l10n/translations.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args_body.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kChartRoute = "FullRouteMeasurementChartRoute";
constexpr const char *kDateComparisonRoute = "MeasurementDateComparisonRoute";
constexpr const char *kMeasurementShareRoute = "MeasurementShareJourneyRoute";
constexpr const char *kMeasurementSettingsRoute = "MeasurementSettingsRoute";
constexpr const char *kMilestoneShareRoute = "WeightMilestoneShareRoute";
constexpr const char *kJourneyShareRoute = "WeightJourneyShareRoute";

QUrl detailView(const char *path) {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/") + QLatin1String(path));
}

template <typename Model>
router::PageContent detailPage(Model *model, const char *source) {
    router::PageContent page;
    page.source = detailView(source);
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.keepAlive = std::shared_ptr<const void>(model, [](Model *m) { m->deleteLater(); });
    return page;
}

// A share page's model: the share step stops touching it once the page goes.
template <typename Model>
router::PageContent sharePage(Model *model, const char *source) {
    router::PageContent page;
    page.source = detailView(source);
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(model));
    page.keepAlive = std::shared_ptr<const void>(model, [](Model *m) {
        m->controller()->pageHidden();
        m->deleteLater();
    });
    return page;
}

BodyShareController::Services shareServices(const BodyPageServices &s) {
    return BodyShareController::Services{.share = s.share};
}

router::PageContent chartPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::FullRouteMeasurementChartRouteArgs>(data);
    UserServiceProtocol *users = &s.users;
    FullScreenMeasurementChartModel::Services services{
        .haptics = &s.haptics,
        .weights = [users]() -> std::vector<TrackedValuePtr> {
            const auto user = users->currentUser();
            if (!user || !user->bodyMetrics) return {};
            return user->bodyMetrics->weightHistory;
        },
        .now = appClock().now()};
    return detailPage(new FullScreenMeasurementChartModel(record.data.get(), record.unitSystem.get(), Translations(),
                                                          std::move(services)),
                      "measurements/FullScreenMeasurementChartPage.qml");
}

router::PageContent comparisonDetailPage(const router::RouteData &data) {
    const auto &record = router::recordOf<router::MeasurementDateComparisonRouteArgs>(data);
    return detailPage(new MeasurementDateComparisonModel(record.cards.get(), record.unitSystem.get(), Translations()),
                      "measurements/MeasurementDateComparisonPage.qml");
}

router::PageContent measurementSharePage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::MeasurementShareJourneyRouteArgs>(data);
    return sharePage(new MeasurementShareJourneyModel(record.cards.get(), record.unitSystem.get(), Translations(),
                                                      appClock().now(), shareServices(s)),
                     "measurements/MeasurementShareJourneyPage.qml");
}

class MeasurementSettingsObjects : public QObject {
public:
    MeasurementSettingsObjects(ReminderSettingsModel::Services reminderServices, BodyMeasurementsCubit *cubit)
        : reminder(ReminderSettingsKind::measurement(), std::move(reminderServices)), content(cubit, Translations()) {}
    ReminderSettingsModel reminder;
    MeasurementSettingsContentModel content;
};

router::PageContent measurementSettingsPage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::MeasurementSettingsRouteArgs>(data);
    std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    auto *objects = new MeasurementSettingsObjects(
        ReminderSettingsModel::Services{.prefs = router::requiredService(s.prefs, data),
                                        .notifications = router::requiredService(s.notifications, data),
                                        .clock = appClock(),
                                        .texts = Translations(),
                                        .sheets = [actions] { return actions->sheets(); },
                                        .close = [pop] { pop(QVariant()); }},
        record.measurementsCubit.get());
    router::PageContent page;
    page.source = detailView("measurements/MeasurementSettingsPage.qml");
    page.properties.insert(QStringLiteral("model"), QVariant::fromValue(&objects->reminder));
    page.properties.insert(QStringLiteral("settings"), QVariant::fromValue(&objects->content));
    page.keepAlive = std::shared_ptr<const void>(objects, [](MeasurementSettingsObjects *o) { o->deleteLater(); });
    return page;
}

router::PageContent milestoneSharePage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::WeightMilestoneShareRouteArgs>(data);
    return sharePage(new WeightMilestoneShareModel(record.milestones.get(), record.currentIndex.get(),
                                                   record.unitSystem.get(), Translations(), shareServices(s)),
                     "weight/WeightMilestoneSharePage.qml");
}

router::PageContent journeySharePage(const BodyPageServices &s, const router::RouteData &data) {
    const auto &record = router::recordOf<router::WeightJourneyShareRouteArgs>(data);
    return sharePage(new WeightJourneyShareModel(record.state.get(), record.unitSystem.get(), Translations(),
                                                 shareServices(s)),
                     "weight/WeightJourneySharePage.qml");
}

}  // namespace

QStringList bodyDetailPageRoutes() {
    return {QLatin1String(kChartRoute),         QLatin1String(kDateComparisonRoute),
            QLatin1String(kMeasurementShareRoute), QLatin1String(kMeasurementSettingsRoute),
            QLatin1String(kMilestoneShareRoute),   QLatin1String(kJourneyShareRoute)};
}

void registerBodyDetailPages(router::PageRegistry &pages, const BodyPageServices &services) {
    pages.registerPage(QLatin1String(kChartRoute),
                       [services](const router::RouteData &data) { return chartPage(services, data); });
    pages.registerPage(QLatin1String(kDateComparisonRoute),
                       [](const router::RouteData &data) { return comparisonDetailPage(data); });
    pages.registerPage(QLatin1String(kMeasurementShareRoute),
                       [services](const router::RouteData &data) { return measurementSharePage(services, data); });
    pages.registerPage(QLatin1String(kMeasurementSettingsRoute),
                       [services](const router::RouteData &data) { return measurementSettingsPage(services, data); });
    pages.registerPage(QLatin1String(kMilestoneShareRoute),
                       [services](const router::RouteData &data) { return milestoneSharePage(services, data); });
    pages.registerPage(QLatin1String(kJourneyShareRoute),
                       [services](const router::RouteData &data) { return journeySharePage(services, data); });
}

}  // namespace korvella
