#include "features/train/pages/train_pages.h"

#include "features/exercises/domain/exercise_page_params.h"
#include "features/feature_context.h"
#include "features/train/cubit/rest_timer_display_cubit.h"
#include "features/train/cubit/train_cubit.h"
#include "features/workout/cubit/workout_session/rest_timer_session_protocol.h"
#include "navigation/app_navigation_protocol.h"
#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_exercises.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kTrainRoute = "TrainRoute";

class TrainPageObjects : public QObject {
public:
    TrainPageObjects(RestTimerSessionProtocol &rest, Haptics &haptics) : display(rest, &haptics) {}
    ~TrainPageObjects() override {
        train.close();
        display.close();
    }
    TrainCubit train;
    RestTimerDisplayCubit display;
};

// The hub's tabs: the history, the Workout tab (first shown) and the
// exercises catalogue for adding exercises.
std::vector<router::RouteValue> trainTabs() {
    auto params = std::make_shared<ExercisePageParams>();
    params->mode = ExerciseMode::add_exercises;
    return {router::RouteValue{QStringLiteral("WorkoutHistoryRoute"), nullptr, {}},
            router::RouteValue{QStringLiteral("WorkoutRoute"), nullptr, {}},
            router::makeRoute(router::ExercisesRouteArgs{.params = std::move(params)})};
}

router::PageContent trainPage(const TrainPageServices &s) {
    auto *objects = new TrainPageObjects(s.restTimer, s.haptics);
    TrainCubit *train = &objects->train;
    train->setInSectionBase(s.navigation.current().isInSectionBase);
    s.navigation.listen(objects, [train](const AppNavigationReport &state) {
        train->setInSectionBase(state.isInSectionBase);
    });
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/train/view/TrainPage.qml"));
    page.properties.insert(QStringLiteral("trainCubit"), QVariant::fromValue(train));
    page.properties.insert(QStringLiteral("restCubit"), QVariant::fromValue(&objects->display));
    page.properties.insert(QStringLiteral("navigation"), QVariant::fromValue<QObject *>(s.navigationHolder));
    page.properties.insert(QStringLiteral("hostsTabs"), true);
    page.tabs = trainTabs();
    page.initialTab = 1;
    page.keepAlive = std::shared_ptr<const void>(objects, [](TrainPageObjects *o) {
        o->train.close();
        o->display.close();
        o->deleteLater();
    });
    return page;
}

}  // namespace

QStringList trainPageRoutes() { return {QLatin1String(kTrainRoute)}; }

void registerTrainPages(router::PageRegistry &pages, const TrainPageServices &services) {
    pages.registerPage(QLatin1String(kTrainRoute), [services](const router::RouteData &) { return trainPage(services); });
}

void registerTrainPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerTrainPages(pages, TrainPageServices{
                                  .navigation = c.navigation, .restTimer = c.restTimer, .haptics = c.haptics, .navigationHolder = c.navigationHolder});
}

void unregisterTrainPages(router::PageRegistry &pages) { pages.unregisterPage(QLatin1String(kTrainRoute)); }

}  // namespace korvella
