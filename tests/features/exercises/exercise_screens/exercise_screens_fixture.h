#pragma once

// The exercise screens as the router shows them, headless: a stand-in for
// the train hub (a section whose tabs are a stand-in Workout tab and the
// exercises page, offering a real TrainCubit), the app's exercise and
// workout route lists under it and the equipment sheets under the root, as
// the app declares them, the pages `registerExercisePages` builds
// over the real catalogue service (fixture catalogues), the app-wide alert,
// a recording plan service and analytics, and the navigation holder fed by
// the router's observers. The whole root router is drawn by the router's
// own hosts.

#include "features/set_entry/cubit/exercise_video_player_cubit.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "domain/workout_plan/workout_super_set.h"
#include "shell/catalogue_record_texts.h"
#include "shell/chrome/app_navigation_adapter.h"
#include "shell/chrome/navigation_cubit.h"
#include "shell/state/app_settings_adapter.h"
#include "features/equipment_profiles/pages/equipment_profiles_pages.h"
#include "features/set_entry/pages/exercise_video_players.h"
#include "shell/chrome/navigation_cubit_reports.h"
#include "features/exercises/pages/exercises_pages.h"
#include "navigation/route_args_exercises.h"
#include "navigation/route_table.h"
#include "shell/router/router_hosts.h"
#include "shell/router/router_observer.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"
#include "core/async.h"
#include "core/id_generator.h"
#include "features/alert/cubit/alert_cubit.h"
#include "features/exercises/domain/exercise_page_params.h"
#include "features/train/cubit/train_cubit.h"
#include "platform/apple/haptics.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"
#include "support/view_harness.h"
#include "services/workout_plan/catalogue/catalogue_fixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QQuickItem>
#include <QTemporaryDir>

namespace korvella::test {

// Records what the exercises page hands over; the active plan has a current
// workout unless told otherwise.
class RecordingPlanService : public NullWorkoutPlanService {
public:
    std::shared_ptr<WorkoutPlan> workoutPlan() const override { return plan; }
    QCoro::Task<std::shared_ptr<WorkoutExercise>> swap(ProfilePtr, bool, std::shared_ptr<WorkoutSuperSet>,
                                                       std::shared_ptr<WorkoutExercise> exercise,
                                                       std::shared_ptr<const ExerciseItem> target, WorkoutPtr,
                                                       SessionPtr) override {
        calls << QStringLiteral("swap:") + exercise->exerciseId + QStringLiteral(">") + target->id;
        co_return replaces ? WorkoutExercise::create(nullptr) : nullptr;
    }
    QCoro::Task<void> addWorkoutItemsToCurrentWorkout(bool, WorkoutPtr, CatalogueEntries e, SessionPtr) override {
        record("workout", e);
        co_return;
    }
    void addWorkoutItemsToCurrentSuperSet(bool, CatalogueEntries e, SessionPtr,
                                          std::shared_ptr<WorkoutSuperSet>) override {
        record("superset", e);
    }
    QCoro::Task<void> addSuperSetCircuitToCurrentWorkout(bool, WorkoutPtr, CatalogueEntries e, SessionPtr) override {
        record("circuit", e);
        co_return;
    }
    void record(const char *what, const CatalogueEntries &entries) {
        QStringList ids;
        for (const auto &e : entries) ids << e->id;
        calls << QString::fromLatin1(what) + QStringLiteral(":") + ids.join(QLatin1Char(','));
    }
    std::shared_ptr<WorkoutPlan> plan;
    bool replaces = true;
    QStringList calls;
};

class RecordingEvents : public NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent e) override { events.push_back(e); }
    std::vector<KVAnalyticsEvent> events;
};

class MountedRoot : public RootNavigatorHandle {
public:
    router::StackRouter *mountedRouter() const override { return root; }
    router::StackRouter *root = nullptr;
};

class ExerciseScreensTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        setAppIdGenerator(&ids);
        setRecordTexts(&recordTexts);
        writeStandIn("StandInPage.qml", R"(
import QtQuick
Rectangle {
    required property string standIn
    objectName: "standIn_" + standIn
    color: "#2D2D68"
}
)");
        alert = std::make_unique<AlertCubit>();
        users.user = KorvellaUser::create();
        users.user->accountDetails->language = QStringLiteral("en");
        app = std::make_unique<AppCubit>(users);
    }
    void TearDown() override {
        views.clear();
        root.reset();
        navigationAdapter.reset();
        navigation.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unregisterExercisePages(pages);
        unregisterEquipmentProfilePages(pages);
        appSettings.reset();
        train.close();
        app.reset();
        setAppIdGenerator(nullptr);
        setRecordTexts(nullptr);
        CatalogueTest::TearDown();
    }

    void writeStandIn(const QString &file, const QByteArray &qml) {
        QFile out(dir.filePath(file));
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(qml);
    }
    void registerStandIn(const QString &route) {
        pages.registerPage(route, [this, route](const router::RouteData &) {
            router::PageContent page;
            page.source = QUrl::fromLocalFile(dir.filePath(QStringLiteral("StandInPage.qml")));
            page.properties.insert(QStringLiteral("standIn"), route);
            return page;
        });
    }

    // The hub's exercises tab: add_exercises, not a picker.
    static std::shared_ptr<ExercisePageParams> tabParams() {
        auto p = std::make_shared<ExercisePageParams>();
        p->mode = ExerciseMode::add_exercises;
        return p;
    }

    // Starts the root router on the stand-in hub, showing the exercises tab
    // (or, without it, only the Workout tab, where pickers are pushed), and
    // draws it.
    void start(bool onExercisesTab = true) {
        train.attachPageView();
        for (const char *name : {"WorkoutRoute", "WorkoutContentRoute", "EditSuperSetExercisesRoute"})
            registerStandIn(QLatin1String(name));
        pages.registerPage(QStringLiteral("TestHubRoute"), [this, onExercisesTab](const router::RouteData &) {
            router::PageContent page;
            page.source = QUrl::fromLocalFile(dir.filePath(QStringLiteral("StandInPage.qml")));
            page.properties.insert(QStringLiteral("standIn"), QStringLiteral("TestHubRoute"));
            page.properties.insert(QLatin1String(kTrainHubProvidedKey), QVariant::fromValue(&train));
            page.tabs = {router::RouteValue{QStringLiteral("WorkoutRoute"), nullptr, {}}};
            if (onExercisesTab) page.tabs.push_back(router::makeRoute(router::ExercisesRouteArgs{.params = tabParams()}));
            page.initialTab = onExercisesTab ? 1 : 0;
            return page;
        });
        rows = {{"root", "TestHubRoute", nullptr, router::RouteKind::section, "hub", true, false,
                 router::RouteMeta::none, router::ChildHost::tabs, "TestHubPage", nullptr, router::ArgsRule::none},
                {"TestHubRoute", "WorkoutRoute", nullptr, router::RouteKind::standard, "workout-route", true, false,
                 router::RouteMeta::none, router::ChildHost::stack, "WorkoutPage", nullptr, router::ArgsRule::none},
                {"root", nullptr, "equipmentProfileRoutes", router::RouteKind::standard, nullptr, false, false,
                 router::RouteMeta::none, router::ChildHost::none, nullptr, nullptr, router::ArgsRule::none},
                {"TestHubRoute", nullptr, "exerciseRoutes", router::RouteKind::standard, nullptr, false, false,
                 router::RouteMeta::none, router::ChildHost::none, nullptr, nullptr, router::ArgsRule::none},
                {"WorkoutRoute", "WorkoutContentRoute", nullptr, router::RouteKind::iosStyle, nullptr, true, false,
                 router::RouteMeta::none, router::ChildHost::none, "WorkoutContentPage", nullptr,
                 router::ArgsRule::none},
                {"WorkoutRoute", nullptr, "workoutRoutes", router::RouteKind::standard, nullptr, false, false,
                 router::RouteMeta::none, router::ChildHost::none, nullptr, nullptr, router::ArgsRule::none}};
        for (const router::RouteRow &row : router::appRouteRows()) {
            const QLatin1String list(row.list);
            if (list == QLatin1String("root") || list == QLatin1String("TrainRoute") ||
                list == QLatin1String("WorkoutRoute"))
                continue;
            rows.push_back(row);
        }
        auto reports = std::make_shared<NavigationCubitReports>(navigation);
        root = std::make_unique<router::StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); },
            router::RouterObserver::builder(reports, events), &pages);
        handle.root = root.get();
        navigation = std::make_unique<NavigationCubit>(root.get(), &handle, nullptr);
        navigationAdapter = std::make_unique<AppNavigationAdapter>(*navigation);
        appSettings = std::make_unique<AppSettingsAdapter>(*app);
        registerEquipmentProfilePages(pages, EquipmentProfilePageServices{
                                                 .haptics = &haptics, .users = &users, .alert = alert.get()});
        registerExercisePages(pages, ExercisePageServices{.haptics = &haptics,
                                                          .users = &users,
                                                          .equipmentProfiles = nullptr,
                                                          .exercises = exercises.get(),
                                                          .alert = alert.get(),
                                                          .navigation = navigationAdapter.get(),
                                                          .plans = &plans,
                                                          .analytics = &events,
                                                          .app = appSettings.get(),
                                                          .makeVideoPlayer = exerciseVideoPlayerMaker(
                                                              exerciseVideoPlayerServices(nullptr, nullptr, {})),
                                                          .videoPlayerView = exerciseVideoPlayerView()});
        runDetached(root->start());
        QCoreApplication::processEvents();
        views.push_back(std::make_unique<ViewHarness>());
        ASSERT_TRUE(views.back()->loadSource(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    color: "#14142B"
    required property StackHostModel host
    required property bool rtl
    LayoutMirroring.enabled: frame.rtl
    LayoutMirroring.childrenInherit: true
    RouterStackHost { anchors.fill: parent; host: frame.host }
}
)",
                                             {{"host", QVariant::fromValue(router::StackHostModel::of(root.get()))},
                                              {"rtl", rightToLeft}}));
        settle([] { return false; }, 50);
    }

    ViewHarness &view() { return *views.back(); }
    QQuickItem *item(const QString &name) const { return views.back()->item(name); }
    // The player of the exercise video in the slot named `slot`; null when none shows.
    ExerciseVideoPlayerCubit *videoPlayerIn(const char *slot) const {
        QQuickItem *player = ViewHarness::findIn(item(QLatin1String(slot)), QStringLiteral("exerciseVideoPlayer"));
        return player ? player->property("player").value<ExerciseVideoPlayerCubit *>() : nullptr;
    }

    bool settle(const std::function<bool()> &condition, int ms = 3000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return condition();
    }

    router::TabRouter *hubTabs() const { return root->top() ? root->top()->childTabs() : nullptr; }
    // The exercises page's route (the hub's tab, or a pushed picker).
    const router::ActiveRoute *exercisesRoute() const {
        if (auto *picker = pickerRoute()) return picker;
        router::TabRouter *tabs = hubTabs();
        return tabs && tabs->count() > 1 ? tabs->tab(1) : nullptr;
    }
    const router::ActiveRoute *pickerRoute() const {
        router::TabRouter *tabs = hubTabs();
        if (!tabs || !tabs->tab(0)->childStack()) return nullptr;
        router::StackRouter *workout = tabs->tab(0)->childStack();
        for (int i = 0; i < workout->depth(); ++i)
            if (workout->at(i)->name() == QLatin1String("ExercisesRoute")) return workout->at(i);
        return nullptr;
    }
    router::StackRouter *workoutStack() const { return hubTabs() ? hubTabs()->tab(0)->childStack() : nullptr; }
    router::StackRouter *pageStack() const { return exercisesRoute() ? exercisesRoute()->childStack() : nullptr; }
    const router::ActiveRoute *tableRoute() const {
        router::StackRouter *s = pageStack();
        return s && s->top() && s->top()->name() == QLatin1String("ExerciseTableRoute") ? s->top() : nullptr;
    }
    router::StackRouter *tableStack() const { return tableRoute() ? tableRoute()->childStack() : nullptr; }
    QString tableTopName() const {
        router::StackRouter *s = tableStack();
        return s && s->top() ? s->top()->name() : QString();
    }
    template <typename T>
    T *propertyOf(const router::ActiveRoute *route, const char *name) const {
        return route ? qobject_cast<T *>(route->page().properties.value(QLatin1String(name)).value<QObject *>())
                     : nullptr;
    }

    // Pushes the picker onto the stand-in Workout tab's stack.
    void pushPicker(std::shared_ptr<ExercisePageParams> params) {
        hubTabs()->setActiveIndex(0);
        runDetached([stack = QPointer<router::StackRouter>(workoutStack()), params]() -> QCoro::Task<void> {
            if (!stack) co_return;
            auto pushed = stack->push(router::makeRoute(router::ExercisesRouteArgs{.params = params}));
            co_await std::move(pushed);
        });
        settle([this] { return pickerRoute() != nullptr && item(QStringLiteral("exercisesContentPage")); });
        inPlace(QStringLiteral("exercisesContentPage"));
    }

    // Opens the table for `group` from the content page, as a tap would.
    void openTable(const QString &group) {
        settle([this] { return item(QStringLiteral("exercisesContentPage")) != nullptr; });
        QQuickItem *content = item(QStringLiteral("exercisesContentPage"));
        ASSERT_NE(content, nullptr);
        QObject *actions = content->property("actions").value<QObject *>();
        ASSERT_NE(actions, nullptr);
        QMetaObject::invokeMethod(actions, "openTable", Q_ARG(QString, group));
        ASSERT_TRUE(settle([this] {
            return tableTopName() == QLatin1String("ExerciseTableContentRoute") &&
                   item(QStringLiteral("exerciseTableContentPage")) != nullptr;
        }));
        ASSERT_TRUE(inPlace(QStringLiteral("exerciseTableContentPage")));
    }
    // Waits until the page has slid into place, so taps land where it shows.
    bool inPlace(const QString &name) {
        return settle([this, name] {
            QQuickItem *page = item(name);
            return page && std::abs(page->mapToScene(QPointF(0, 0)).x()) < 0.5;
        });
    }

    QTemporaryDir dir;
    CatalogueRecordTexts recordTexts;
    SequentialIds ids{QStringLiteral("id-")};
    RecordingHaptics haptics;
    std::unique_ptr<AlertCubit> alert;
    RecordingPlanService plans;
    RecordingEvents events;
    FakeUserService users;
    std::unique_ptr<AppCubit> app;
    TrainCubit train;
    MountedRoot handle;
    router::PageRegistry pages;
    std::vector<router::RouteRow> rows;
    std::unique_ptr<NavigationCubit> navigation;
    std::unique_ptr<AppNavigationAdapter> navigationAdapter;
    std::unique_ptr<AppSettingsAdapter> appSettings;
    std::unique_ptr<router::StackRouter> root;
    bool rightToLeft = false;
    std::vector<std::unique_ptr<ViewHarness>> views;
};

}  // namespace korvella::test
