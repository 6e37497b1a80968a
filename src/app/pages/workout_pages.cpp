#include "app/pages/workout_pages.h"

#include "app/navigation/navigation_cubit.h"
#include "app/router/route.h"
#include "app/router/route_args.h"
#include "app/router/route_args_exercises.h"
#include "app/router/route_args_workout.h"
#include "app/state/app_cubit.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/exercises/domain/exercise_page_params.h"
#include "app/pages/page_route_actions.h"
#include "features/set_entry/cubit/notes_editor.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "features/train/cubit/rest_timer_display_cubit.h"
#include "features/train/cubit/train_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_rest_timer.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QUrl>

#include <functional>
#include <vector>

namespace korvella {

using router::PageContent;
using router::RouteData;

namespace {

// The holder is closed when the route goes, while the services are still
// there; the object itself goes once the view has let go of it.
template <typename Holder>
std::shared_ptr<const void> keepUntilRouteGone(Holder *holder) {
    return std::shared_ptr<const void>(holder, [](Holder *h) {
        h->close();
        h->deleteLater();
    });
}

// Closes the workout keyboard and takes the focus from the window's items,
// closing a system keyboard.
void closeKeyboards(WorkoutKeyboardCubit &keyboard) {
    keyboard.closeKeyboard();
    if (auto *window = qobject_cast<QQuickWindow *>(QGuiApplication::focusWindow())) {
        if (QQuickItem *content = window->contentItem()) content->forceActiveFocus();
    }
}

// The hub's holders: the page position's, and the rest overlay's over the
// session's rest.
class TrainPageObjects : public QObject {
public:
    explicit TrainPageObjects(WorkoutSessionCubit &session) : rest(session), display(rest) {}
    ~TrainPageObjects() override {
        train.close();
        display.close();
    }
    TrainCubit train;
    WorkoutSessionRestTimer rest;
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

using TrainPageBuilder = std::function<PageContent(const RouteData &, const WorkoutPageServices &)>;

struct TrainPageEntry {
    const char *route;
    TrainPageBuilder build;
};

const std::vector<TrainPageEntry> &trainPageEntries() {
    static const std::vector<TrainPageEntry> entries{
        {"TrainRoute",
         [](const RouteData &, const WorkoutPageServices &s) {
             auto *objects = new TrainPageObjects(s.session);
             TrainCubit *train = &objects->train;
             train->setInSectionBase(s.navigation.state().isInSectionBase);
             s.navigation.listen(objects, [train](const NavigationState &state) {
                 train->setInSectionBase(state.isInSectionBase);
             });
             PageContent page;
             page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/train/view/TrainPage.qml"));
             page.properties.insert(QStringLiteral("trainCubit"), QVariant::fromValue(train));
             page.properties.insert(QStringLiteral("restCubit"), QVariant::fromValue(&objects->display));
             page.properties.insert(QStringLiteral("navigation"), QVariant::fromValue<QObject *>(&s.navigation));
             page.properties.insert(QStringLiteral("hostsTabs"), true);
             page.tabs = trainTabs();
             page.initialTab = 1;
             page.keepAlive = std::shared_ptr<const void>(objects, [](TrainPageObjects *o) {
                 o->train.close();
                 o->display.close();
                 o->deleteLater();
             });
             return page;
         }},
        {"WorkoutRoute",
         [](const RouteData &, const WorkoutPageServices &s) {
             WorkoutPageCubit::Services services;
             services.workoutPlanService = &s.plans;
             services.exerciseLogService = &s.logs;
             services.alert = &s.alert;
             services.session = &s.session;
             services.unitSystem = [app = &s.app] { return app->state().unitSystem; };
             services.closeKeyboard = [keyboard = &s.keyboard] { closeKeyboards(*keyboard); };
             services.celebration = s.celebration;
             auto *cubit = new WorkoutPageCubit(std::move(services));
             PageContent page;
             page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_page/WorkoutPage.qml"));
             page.properties.insert(QLatin1String(kWorkoutPageProvidedKey), QVariant::fromValue(cubit));
             // The nested pages' set tables log through the tab's holder, in
             // the app's unit system; they go with the holder.
             auto *tables = new SetSummaryTables(cubit, s.app.state().unitSystem, cubit);
             s.app.listen(tables, [tables](const AppState &state) { tables->setUnitSystem(state.unitSystem); });
             page.properties.insert(QLatin1String(kSetSummaryTablesProvidedKey), QVariant::fromValue(tables));
             page.keepAlive = keepUntilRouteGone(cubit);
             return page;
         }},
        {"ExerciseNotesRoute", [](const RouteData &data, const WorkoutPageServices &) { return exerciseNotesPage(data); }},
    };
    return entries;
}

}  // namespace

PageContent exerciseNotesPage(const RouteData &data) {
    const auto *record = router::argsAs<router::ExerciseNotesRouteArgs>(data.args);
    if (!record)
        throw router::MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    std::function<void(QVariant)> pop = popOwnRouteAction(data);
    auto *editor = new ExerciseNotesEditor(record->workoutItem.get(), [pop] { pop(QVariant()); });
    PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/ExerciseNotesPage.qml"));
    page.properties.insert(QStringLiteral("editor"), QVariant::fromValue(editor));
    page.keepAlive = std::shared_ptr<const void>(editor, [](ExerciseNotesEditor *e) { e->deleteLater(); });
    return page;
}

QStringList workoutPageRoutes() {
    QStringList names;
    for (const TrainPageEntry &entry : trainPageEntries()) names.append(QLatin1String(entry.route));
    return names;
}

void registerWorkoutPages(router::PageRegistry &pages, const WorkoutPageServices &services) {
    for (const TrainPageEntry &entry : trainPageEntries()) {
        pages.registerPage(QLatin1String(entry.route),
                           [build = entry.build, services](const RouteData &data) { return build(data, services); });
    }
}

void unregisterWorkoutPages(router::PageRegistry &pages) {
    for (const TrainPageEntry &entry : trainPageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
