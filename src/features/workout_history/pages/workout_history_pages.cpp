#include "features/workout_history/pages/workout_history_pages.h"

#include "features/feature_context.h"
#include "services/user/user_service.h"

#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_actions.h"
#include "navigation/route_args.h"
#include "navigation/route_args_workout.h"
#include "core/async.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/workout_history/cubit/add_past_workout_options_cubit.h"
#include "features/workout_history/cubit/recent_workout_options_cubit.h"
#include "features/workout_history/cubit/weekly_target_options.h"
#include "features/workout_history/cubit/workout_history_calendar_cubit.h"
#include "features/workout_history/cubit/workout_history_cubit.h"
#include "features/workout_history/cubit/workout_summary_cubit.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <stdexcept>

namespace korvella {

using router::PageContent;
using router::RouteData;
using router::recordOf;

RouterWorkoutHistoryNavigator::RouterWorkoutHistoryNavigator(std::shared_ptr<router::RouteActions> router,
                                                             QString ownRoute)
    : router_(router), ownRoute_(std::move(ownRoute)) {}

QCoro::Task<void> RouterWorkoutHistoryNavigator::openSummary(std::shared_ptr<WorkoutSessionItem> session,
                                                             std::shared_ptr<Workout> workout, bool isEditMode) {
    router::RouteValue route = router::makeRoute(router::WorkoutSummaryRouteArgs{
        .workoutSessionItem = std::move(session), .workout = std::move(workout), .isEditMode = isEditMode});
    auto pushed = router_->push(std::move(route));
    co_await std::move(pushed);
}

// Pushes `route` without waiting for the page to close; a failure is
// reported by the runner.
void RouterWorkoutHistoryNavigator::show(router::RouteValue route) {
    router_->pushWithoutWaiting(std::move(route), QStringLiteral("history push "));
}

void RouterWorkoutHistoryNavigator::openRecentWorkoutOptions(std::shared_ptr<WorkoutSessionItem> session) {
    show(router::makeRoute(router::RecentWorkoutOptionsRouteArgs{.workoutSession = std::move(session)}));
}

void RouterWorkoutHistoryNavigator::openAddPastWorkoutOptions() {
    show(router::makeRoute(router::AddPastWorkoutOptionsRouteArgs{}));
}

void RouterWorkoutHistoryNavigator::openCalendar() {
    show(router::RouteValue{QStringLiteral("WorkoutHistoryCalendarRoute"), nullptr, {}});
}

void RouterWorkoutHistoryNavigator::openWeeklyTargetOptions(int initialIndex, std::function<void(int)> onSelected) {
    show(router::makeRoute(
        router::WeeklyTargetOptionsRouteArgs{.initialIndex = initialIndex, .onSelected = std::move(onSelected)}));
}

void RouterWorkoutHistoryNavigator::closeSheet() { router_->popIfOnTop(ownRoute_); }

namespace {

constexpr const char *kViewFolder = "qrc:/qt/qml/Korvella/features/workout_history/view/";

// The objects one page's properties point at: its navigator and its state
// holder. The holder goes first, as it uses the navigator; the whole lot goes
// on the event loop, after the page's view has let go of it.
class PageObjects : public QObject {
public:
    PageObjects(std::shared_ptr<router::RouteActions> router, const QString &route)
        : navigator(std::make_unique<RouterWorkoutHistoryNavigator>(router, route)) {}
    ~PageObjects() override {
        const QObjectList owned = children();
        for (QObject *child : owned) delete child;
    }
    std::unique_ptr<RouterWorkoutHistoryNavigator> navigator;
};

std::unique_ptr<PageObjects> objectsFor(const RouteData &data) {
    std::shared_ptr<router::RouteActions> actions = router::routeActions(data);
    if (!actions->available() || actions->isTabs())
        throw router::RouterError(("The page of " + data.declaration.name() + " needs a stack router").toStdString());
    return std::make_unique<PageObjects>(std::move(actions), data.declaration.name());
}

PageContent pageOf(const QString &file, std::unique_ptr<PageObjects> objects = nullptr, const QString &property = {},
                   QObject *holder = nullptr) {
    PageContent page;
    page.source = QUrl(QLatin1String(kViewFolder) + file);
    if (holder) page.properties.insert(property, QVariant::fromValue(holder));
    if (objects) page.keepAlive = std::shared_ptr<const void>(objects.release(), [](PageObjects *o) { o->deleteLater(); });
    return page;
}

using Builder = std::function<PageContent(const RouteData &, const WorkoutHistoryPageServices &)>;

struct PageEntry {
    const char *route;
    Builder build;
};

const std::vector<PageEntry> &pageEntries() {
    static const std::vector<PageEntry> entries{
        {"WorkoutHistoryRoute",
         [](const RouteData &, const WorkoutHistoryPageServices &) {
             // The page only frames its nested router, which the host draws;
             // it may be a tab of the train hub.
             return pageOf(QStringLiteral("WorkoutHistoryPage.qml"));
         }},
        {"WorkoutHistoryContentRoute",
         [](const RouteData &data, const WorkoutHistoryPageServices &s) {
             auto objects = objectsFor(data);
             auto *cubit = new WorkoutHistoryCubit(s.alert, s.store, s.users, s.generator, s.running, *objects->navigator,
                                                   objects.get());
             return pageOf(QStringLiteral("WorkoutHistoryContentPage.qml"), std::move(objects), QStringLiteral("cubit"), cubit);
         }},
        {"WorkoutHistoryCalendarRoute",
         [](const RouteData &data, const WorkoutHistoryPageServices &s) {
             auto objects = objectsFor(data);
             auto *cubit = new WorkoutHistoryCalendarCubit(s.store, s.generator, s.users, s.running, s.alert,
                                                           *objects->navigator, {.haptics = &s.haptics}, objects.get());
             return pageOf(QStringLiteral("WorkoutHistoryCalendarPage.qml"), std::move(objects), QStringLiteral("cubit"), cubit);
         }},
        {"RecentWorkoutOptionsRoute",
         [](const RouteData &data, const WorkoutHistoryPageServices &s) {
             const auto &record = recordOf<router::RecentWorkoutOptionsRouteArgs>(data);
             auto objects = objectsFor(data);
             auto *cubit = new RecentWorkoutOptionsCubit(record.workoutSession.get(), s.alert, s.store,
                                                         *objects->navigator, objects.get());
             return pageOf(QStringLiteral("RecentWorkoutOptionsPage.qml"), std::move(objects), QStringLiteral("cubit"), cubit);
         }},
        {"WeeklyTargetOptionsRoute",
         [](const RouteData &data, const WorkoutHistoryPageServices &) {
             const auto &record = recordOf<router::WeeklyTargetOptionsRouteArgs>(data);
             auto objects = objectsFor(data);
             std::function<void(int)> onSelected = [callback = record.onSelected](int index) { callback(index); };
             auto *options = new WeeklyTargetOptions(std::move(onSelected), *objects->navigator, objects.get());
             return pageOf(QStringLiteral("WeeklyTargetOptionsPage.qml"), std::move(objects), QStringLiteral("options"), options);
         }},
        {"AddPastWorkoutOptionsRoute",
         [](const RouteData &data, const WorkoutHistoryPageServices &s) {
             auto objects = objectsFor(data);
             auto *cubit = new AddPastWorkoutOptionsCubit(s.users, s.generator, *objects->navigator, {}, objects.get());
             return pageOf(QStringLiteral("AddPastWorkoutOptionsPage.qml"), std::move(objects), QStringLiteral("cubit"), cubit);
         }},
        {"WorkoutSummaryRoute",
         [](const RouteData &data, const WorkoutHistoryPageServices &) {
             const auto &record = recordOf<router::WorkoutSummaryRouteArgs>(data);
             auto objects = objectsFor(data);
             auto *cubit =
                 new WorkoutSummaryCubit(record.workoutSessionItem, record.workout, record.isEditMode, objects.get());
             // Offered to the nested routes under the provided key.
             return pageOf(QStringLiteral("WorkoutSummaryPage.qml"), std::move(objects),
                           QLatin1String(kWorkoutSummaryProvidedKey), cubit);
         }},
    };
    return entries;
}

}  // namespace

QStringList workoutHistoryPageRoutes() {
    QStringList names;
    for (const PageEntry &entry : pageEntries()) names.append(QLatin1String(entry.route));
    return names;
}

void registerWorkoutHistoryPages(router::PageRegistry &pages, const WorkoutHistoryPageServices &services) {
    for (const PageEntry &entry : pageEntries()) {
        pages.registerPage(QLatin1String(entry.route),
                           [build = entry.build, services](const RouteData &data) { return build(data, services); });
    }
}

void registerWorkoutHistoryPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerWorkoutHistoryPages(pages, WorkoutHistoryPageServices{
                                           .alert = c.alert,
                                           .store = c.logs,
                                           .users = c.users,
                                           .generator = c.generator,
                                           .running = c.running,
                                           .haptics = c.haptics,
                                       });
}

void unregisterWorkoutHistoryPages(router::PageRegistry &pages) {
    for (const PageEntry &entry : pageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
