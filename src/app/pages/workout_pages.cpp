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
#include "app/models/workout_plan/exercise_item.h"
#include "app/router/stack_router.h"
#include "core/async.h"
#include "di/service_locator.h"
#include "features/set_entry/cubit/set_options_sheet.h"
#include "features/set_entry/cubit/workout_item_options_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "utilities/services/workout_plan/user_equipment_profile_service.h"
#include "features/train/cubit/rest_timer_display_cubit.h"
#include "features/train/cubit/train_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_rest_timer.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "features/workout/cubit/add_exercises_options.h"
#include "features/workout/cubit/edit_super_set_exercises_cubit.h"
#include "features/workout/cubit/workout_list_navigator_protocol.h"
#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"
#include "features/set_entry/cubit/notes_display_content.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/workout_history/cubit/workout_summary_cubit.h"
#include "app/pages/workout_history_pages.h"
#include "app/models/user/user_service_protocol.h"
#include "utilities/services/user/user_service.h"
#include "features/workout/cubit/scheduled_workout/add_workout_options_cubit.h"
#include "features/workout/cubit/scheduled_workout/choose_workout_day_options.h"
#include "features/workout/cubit/scheduled_workout/workout_options_cubit.h"
#include "platform/apple/haptics.h"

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

constexpr const char *kSetEntryViews = "qrc:/qt/qml/Korvella/features/set_entry/view/";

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

// Opens and closes what the item options sheet leads to, on the router that
// shows the sheet.
class RouterItemOptionsNavigator : public WorkoutItemOptionsNavigatorProtocol {
public:
    explicit RouterItemOptionsNavigator(const RouteData &data)
        : router_(qobject_cast<router::StackRouter *>(data.router)), close_(popOwnRouteAction(data)) {}

    void closeSheet() override { close_(QVariant()); }
    void pushExerciseDescription(std::shared_ptr<const ExerciseItem> entry) override {
        if (entry) show(router::makeRoute(router::ExerciseDescriptionRouteArgs{.exerciseItem = std::move(entry)}));
    }
    void pushSwapPicker(SwapRequest request) override {
        auto params = std::make_shared<ExercisePageParams>();
        params->mode = ExerciseMode::swap_exercise;
        params->showSwapPreview = true;
        // Not owned: the workout lives in its plan or session while the picker shows.
        params->workout = std::shared_ptr<Workout>(std::shared_ptr<Workout>(), request.workout);
        params->isSessionWorkout = request.isPastWorkout;
        params->workoutSessionItem = std::move(request.workoutSessionItem);
        params->targetSuperSet = std::move(request.parentSuperSet);
        params->exerciseToSwap = std::move(request.exerciseToSwap);
        params->isPicker = true;
        show(router::makeRoute(router::ExercisesRouteArgs{.params = std::move(params)}));
    }
    QCoro::Task<void> pushEditSuperSet(std::shared_ptr<WorkoutSuperSet> superSet,
                                       std::shared_ptr<WorkoutSessionItem> session) override {
        QPointer<router::StackRouter> target = router_;
        if (!target) co_return;
        router::RouteValue route = router::makeRoute(router::EditSuperSetExercisesRouteArgs{
            .workoutSuperSet = std::move(superSet), .workoutSessionItem = std::move(session)});
        auto pushed = target->push(std::move(route));
        co_await std::move(pushed);
    }

private:
    // Pushes without waiting for the page to close.
    void show(router::RouteValue route) {
        if (!router_) return;
        const QString name = route.name;
        runDetached(
            [target = router_, route = std::move(route)]() -> QCoro::Task<void> {
                if (!target) co_return;
                router::RouteValue value = route;
                auto pushed = target->push(std::move(value));
                co_await std::move(pushed);
            },
            QStringLiteral("workout push ") + name);
    }

    QPointer<router::StackRouter> router_;
    std::function<void(QVariant)> close_;
};

// Pushes a route on `router` without waiting for its page to close.
void pushDetached(const QPointer<router::StackRouter> &router, router::RouteValue route) {
    if (!router) return;
    const QString name = route.name;
    runDetached(
        [target = router, route = std::move(route)]() -> QCoro::Task<void> {
            if (!target) co_return;
            router::RouteValue value = route;
            auto pushed = target->push(std::move(value));
            co_await std::move(pushed);
        },
        QStringLiteral("workout push ") + name);
}

// Where the workout list and the Workout tab's buttons lead, on the router
// that shows the list.
class RouterWorkoutListNavigator : public WorkoutListNavigatorProtocol {
public:
    RouterWorkoutListNavigator(const RouteData &data, router::PageRegistry *pages)
        : router_(qobject_cast<router::StackRouter *>(data.router)), pages_(pages) {}

    void pushSetEntry(std::shared_ptr<WorkoutItem> item, WorkoutListCubit *list,
                      std::shared_ptr<WorkoutSessionItem> session, WorkoutViewMode mode) override {
        if (!item || !list) return;
        pushDetached(router_, router::makeRoute(router::SetEntryRouteArgs{.workoutViewMode = mode,
                                                                          .workoutItem = std::move(item),
                                                                          .workoutSessionItem = std::move(session),
                                                                          .workoutListCubit = list}));
    }
    void pushItemOptions(ItemOptionsRequest r) override {
        if (!r.workoutItem) return;
        auto shuffle = r.onShuffle ? r.onShuffle : [](std::shared_ptr<WorkoutExercise>) {};
        auto swap = r.onSwap ? r.onSwap : [] {};
        auto remove = r.onDelete ? r.onDelete : [] {};
        pushDetached(router_, router::makeRoute(router::WorkoutItemOptionsRouteArgs{
                                  .parentSuperSet = std::move(r.parentSuperSet),
                                  .workoutItem = std::move(r.workoutItem),
                                  .onShuffle = std::move(shuffle),
                                  .onSwap = std::move(swap),
                                  .onDelete = std::move(remove),
                                  .workoutViewMode = r.workoutViewMode,
                                  .workoutSessionItem = std::move(r.workoutSessionItem)}));
    }
    void pushAddExercises(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) override {
        pushDetached(router_, router::makeRoute(router::AddExercisesOptionsRouteArgs{
                                  .workout = std::move(workout), .workoutSessionItem = std::move(session)}));
    }
    void pushPicker(PickerRequest r) override {
        pushDetached(router_, pickerRoute(std::move(r)));
    }
    static router::RouteValue pickerRoute(PickerRequest r) {
        auto params = std::make_shared<ExercisePageParams>();
        params->mode = r.swap          ? ExerciseMode::swap_exercise
                       : r.newSuperSet ? ExerciseMode::add_superset
                                       : ExerciseMode::add_exercises;
        params->showSwapPreview = r.swap;
        params->workout = std::move(r.workout);
        params->isSessionWorkout = r.isPastWorkout;
        params->workoutSessionItem = std::move(r.workoutSessionItem);
        params->targetSuperSet = std::move(r.targetSuperSet);
        params->exerciseToSwap = std::move(r.exerciseToSwap);
        params->isPicker = true;
        return router::makeRoute(router::ExercisesRouteArgs{.params = std::move(params)});
    }
    void pushWorkoutPlans() override { pushDetached(router_, {QStringLiteral("WorkoutPlansRoute"), nullptr, {}}); }
    void pushAddWorkout() override { pushDetached(router_, {QStringLiteral("AddWorkoutOptionsRoute"), nullptr, {}}); }
    void pushWorkoutBank() override { pushDetached(router_, {QStringLiteral("WorkoutBankRoute"), nullptr, {}}); }
    void pushWorkoutEdit(std::shared_ptr<Workout> workout) override {
        if (workout) pushDetached(router_, router::makeRoute(router::WorkoutEditRouteArgs{.workout = std::move(workout)}));
    }
    bool canOpen(const QString &routeName) const override { return pages_ && pages_->has(routeName); }

private:
    QPointer<router::StackRouter> router_;
    router::PageRegistry *pages_;
};

// The rows' set tables (from `tables`, the Workout tab's when offered) and
// notes previews.
WorkoutRowParts rowParts(SetSummaryTables *tables) {
    WorkoutRowParts parts;
    if (tables) {
        QPointer<SetSummaryTables> guarded(tables);
        parts.setTable = [guarded](std::shared_ptr<WorkoutExercise> exercise, std::shared_ptr<WorkoutSuperSet> superSet,
                                   WorkoutViewMode mode, QObject *owner) -> QObject * {
            return guarded ? guarded->make(std::move(exercise), std::move(superSet), mode, owner) : nullptr;
        };
        parts.setTableView = QUrl(QLatin1String(kSetEntryViews) + QLatin1String("SetSummaryTable.qml"));
    }
    parts.notes = [](std::shared_ptr<WorkoutExercise> exercise, QObject *owner) -> QObject * {
        return new NotesDisplayContent(std::move(exercise), NotesDisplayContent::workoutListOptions(), {}, owner);
    };
    parts.notesView = QUrl(QLatin1String(kSetEntryViews) + QLatin1String("NotesDisplay.qml"));
    return parts;
}

// The Workout tab's content, or a past session's summary under the summary
// page (the route's setting tells them apart).
PageContent workoutContentPage(const RouteData &data, const WorkoutPageServices &s) {
    auto navigator = std::make_shared<RouterWorkoutListNavigator>(data, s.pages);
    const bool summary = data.declaration.meta.contains(QStringLiteral("workout_view_mode"));
    WorkoutContentCubit::Sources sources{.store = s.plans, .navigator = navigator.get()};
    WorkoutContentCubit *cubit = nullptr;
    QObject *provided = router::providedObject(data.router, QLatin1String(summary ? kWorkoutSummaryProvidedKey
                                                                                   : kWorkoutPageProvidedKey));
    if (summary) {
        auto *holder = qobject_cast<WorkoutSummaryCubit *>(provided);
        if (!holder)
            throw router::MissingParameterError("The workout summary's content lacks the summary's holder");
        // The summary's check marks log nothing; its tables follow the app's units.
        auto *tables = new SetSummaryTables(nullptr, s.app.state().unitSystem);
        sources.parts = rowParts(tables);
        const auto &st = holder->state();
        cubit = WorkoutContentCubit::forSummary(st.workout, st.workoutSessionItem, st.isEditMode, std::move(sources));
        tables->setParent(cubit);
        s.app.listen(tables, [tables](const AppState &state) { tables->setUnitSystem(state.unitSystem); });
        holder->listen(cubit, [cubit](const WorkoutSummaryState &state) {
            cubit->setSummary(state.workout, state.workoutSessionItem, state.isEditMode);
        });
    } else {
        auto *page = qobject_cast<WorkoutPageCubit *>(provided);
        if (!page) throw router::MissingParameterError("The Workout tab's content lacks the tab's holder");
        sources.workoutPage = page;
        sources.session = &s.session;
        sources.train = qobject_cast<TrainCubit *>(router::providedObject(data.router, QStringLiteral("trainCubit")));
        sources.parts = rowParts(qobject_cast<SetSummaryTables *>(
            router::providedObject(data.router, QLatin1String(kSetSummaryTablesProvidedKey))));
        cubit = WorkoutContentCubit::forWorkoutTab(WorkoutViewMode::inactive, std::move(sources));
    }
    PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_page/WorkoutContentPage.qml"));
    page.properties.insert(QStringLiteral("content"), QVariant::fromValue(cubit));
    if (!summary) page.properties.insert(QStringLiteral("topInset"), 130.0);
    // The navigator outlives the holder and its lists.
    page.keepAlive = std::shared_ptr<const void>(cubit, [navigator](WorkoutContentCubit *c) {
        c->close();
        c->deleteLater();
    });
    return page;
}

UserServiceProtocol *usersOf(const WorkoutPageServices &s) {
    if (s.users) return s.users;
    try {
        return di::ServiceLocator::instance().get<UserService>().get();
    } catch (const std::exception &) {
        return nullptr;  // not registered: the week starts on Monday
    }
}

// Opens the weekday chooser on `router`; the chosen day, or none.
QCoro::Task<std::optional<WeekDay>> chooseDayOn(QPointer<router::StackRouter> router) {
    if (!router) co_return std::nullopt;
    const QVariant result = co_await router->push({QStringLiteral("ChooseWorkoutDayOptionsRoute"), nullptr, {}});
    if (result.metaType() != QMetaType::fromType<WeekDay>()) co_return std::nullopt;
    co_return result.value<WeekDay>();
}

std::function<QCoro::Task<std::optional<WeekDay>>()> dayChooser(const RouteData &data) {
    QPointer<router::StackRouter> router = qobject_cast<router::StackRouter *>(data.router);
    return [router] { return chooseDayOn(router); };
}

// Closes the route of `data` itself: at once when it is on top, else as soon
// as the routes above it are gone; never another route.
std::function<void()> ownRouteCloser(const RouteData &data) {
    QPointer<router::StackRouter> stack = qobject_cast<router::StackRouter *>(data.router);
    const QString own = data.declaration.name();
    return [stack, own] {
        if (!stack) return;
        const auto onTop = [stack, own] { return stack && stack->top() && stack->top()->name() == own; };
        if (onTop()) {
            stack->pop();
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = QObject::connect(stack, &router::StackRouter::changed, stack, [stack, own, onTop, connection] {
            if (!onTop()) return;
            QObject::disconnect(*connection);
            stack->pop();
        });
    };
}

// Opens the exercise picker on `router` and completes when it has closed.
QCoro::Task<void> openPickerOn(QPointer<router::StackRouter> router, WorkoutListNavigatorProtocol::PickerRequest r) {
    if (!router) co_return;
    co_await router->push(RouterWorkoutListNavigator::pickerRoute(std::move(r)));
}

// Whether the route of `data` is still the top of its router.
std::function<bool()> shownCheck(const RouteData &data) {
    QPointer<router::StackRouter> stack = qobject_cast<router::StackRouter *>(data.router);
    const QString own = data.declaration.name();
    return [stack, own] { return stack && stack->top() && stack->top()->name() == own; };
}

PageContent scheduledSheet(const char *file, const char *property, QObject *holder) {
    PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/scheduled_workout/") +
                       QLatin1String(file));
    page.properties.insert(QLatin1String(property), QVariant::fromValue(holder));
    page.keepAlive = std::shared_ptr<const void>(holder, [](QObject *o) { o->deleteLater(); });
    return page;
}

// Pops the sheet's own route while it is still on top.
std::function<void()> closerOf(const RouteData &data) {
    return [close = popOwnRouteAction(data)] { close(QVariant()); };
}

template <typename Record>
const Record &workoutRecordOf(const RouteData &data) {
    const Record *record = router::argsAs<Record>(data.args);
    if (!record) throw router::MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    return *record;
}


PageContent sheetPage(const char *file, const char *property, QObject *holder, std::shared_ptr<const void> keepAlive) {
    PageContent page;
    page.source = QUrl(QLatin1String(kSetEntryViews) + QLatin1String(file));
    page.properties.insert(QLatin1String(property), QVariant::fromValue(holder));
    page.keepAlive = std::move(keepAlive);
    return page;
}

UserEquipmentProfileServiceProtocol *equipmentProfiles(const WorkoutPageServices &s) {
    if (s.profiles) return s.profiles;
    try {
        return di::ServiceLocator::instance().get<UserEquipmentProfileService>().get();
    } catch (const std::exception &) {
        return nullptr;  // not registered: a shuffle draws from no profile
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
        {"WorkoutContentRoute", workoutContentPage},
        {"WorkoutItemCompletedRoute",
         [](const RouteData &, const WorkoutPageServices &) {
             PageContent page;
             page.source = QUrl(
                 QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_page/WorkoutItemCompletedPage.qml"));
             return page;
         }},
        {"EditSuperSetExercisesRoute",
         [](const RouteData &data, const WorkoutPageServices &s) {
             const auto &r = workoutRecordOf<router::EditSuperSetExercisesRouteArgs>(data);
             auto navigator = std::make_shared<RouterWorkoutListNavigator>(data, s.pages);
             auto *offered = qobject_cast<SetSummaryTables *>(
                 router::providedObject(data.router, QLatin1String(kSetSummaryTablesProvidedKey)));
             // Without the Workout tab's tables (a past session's superset) the
             // editor's tables log nothing: its mode shows no check marks.
             auto *own = offered ? nullptr : new SetSummaryTables(nullptr, s.app.state().unitSystem);
             EditSuperSetExercisesCubit::Services services{.store = s.plans,
                                                           .navigator = navigator.get(),
                                                           .parts = rowParts(offered ? offered : own),
                                                           .closeSheet = ownRouteCloser(data)};
             auto *cubit = new EditSuperSetExercisesCubit(r.workoutSuperSet.get(), r.workoutSessionItem,
                                                          std::move(services));
             if (own) own->setParent(cubit);
             PageContent page;
             page.source = QUrl(QStringLiteral(
                 "qrc:/qt/qml/Korvella/features/workout/view/workout_list/EditSuperSetExercisesPage.qml"));
             page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
             page.keepAlive = std::shared_ptr<const void>(cubit, [navigator](EditSuperSetExercisesCubit *c) {
                 c->close();
                 c->deleteLater();
             });
             return page;
         }},
        {"AddExercisesOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &) {
             AddExercisesOptions::Args args;
             if (const auto *r = router::argsAs<router::AddExercisesOptionsRouteArgs>(data.args)) {
                 args.workout = r->workout;
                 args.targetSuperSet = r->targetSuperSet;
                 args.workoutSessionItem = r->workoutSessionItem;
             }
             QPointer<router::StackRouter> stack = qobject_cast<router::StackRouter *>(data.router);
             AddExercisesOptions::Services services;
             services.openPicker = [stack](WorkoutListNavigatorProtocol::PickerRequest request) {
                 return openPickerOn(stack, std::move(request));
             };
             services.closeSheet = closerOf(data);
             services.isShown = shownCheck(data);
             auto *options = new AddExercisesOptions(std::move(services), std::move(args));
             PageContent page;
             page.source = QUrl(QStringLiteral(
                 "qrc:/qt/qml/Korvella/features/workout/view/workout_list/AddExercisesOptionsPage.qml"));
             page.properties.insert(QStringLiteral("options"), QVariant::fromValue(options));
             page.keepAlive = std::shared_ptr<const void>(options, [](AddExercisesOptions *o) { o->deleteLater(); });
             return page;
         }},
        {"ChooseWorkoutDayOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &s) {
             const UserServiceProtocol *users = usersOf(s);
             std::function<void(QVariant)> pop = popOwnRouteAction(data);
             auto *chooser = new ChooseWorkoutDayOptions(users ? users->firstDayOfWeek() : WeekDay::monday,
                                                         [pop](WeekDay day) { pop(QVariant::fromValue(day)); });
             return scheduledSheet("ChooseWorkoutDayOptionsPage.qml", "chooser", chooser);
         }},
        {"AddWorkoutOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &s) {
             AddWorkoutOptionsCubit::Services services;
             services.plans = &s.plans;
             services.haptics = s.haptics ? s.haptics : &appHaptics();
             services.chooseDay = dayChooser(data);
             services.closeSheet = closerOf(data);
             services.isShown = shownCheck(data);
             return scheduledSheet("AddWorkoutOptionsPage.qml", "cubit", new AddWorkoutOptionsCubit(std::move(services)));
         }},
        {"WorkoutOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &s) {
             const auto &r = workoutRecordOf<router::WorkoutOptionsRouteArgs>(data);
             WorkoutOptionsCubit::Actions actions;
             actions.rename = [callback = r.renameAction](QString name) { callback(std::move(name)); };
             actions.changeDay = [callback = r.changeDayAction](WeekDay day) { callback(day); };
             actions.duplicate = [callback = r.duplicateAction] { callback(); };
             actions.remove = [callback = r.deleteAction] { callback(); };
             WorkoutOptionsCubit::Navigation navigation{.chooseDay = dayChooser(data), .closeSheet = closerOf(data)};
             auto *cubit = new WorkoutOptionsCubit(s.alert, r.workout.get(), std::move(actions), std::move(navigation));
             return scheduledSheet("WorkoutOptionsPage.qml", "cubit", cubit);
         }},
        {"ExerciseNotesRoute", [](const RouteData &data, const WorkoutPageServices &) { return exerciseNotesPage(data); }},
        {"WorkoutItemOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &s) {
             const auto &record = workoutRecordOf<router::WorkoutItemOptionsRouteArgs>(data);
             auto navigator = std::make_shared<RouterItemOptionsNavigator>(data);
             WorkoutItemOptionsCubit::Services services;
             services.plans = &s.plans;
             services.profiles = equipmentProfiles(s);
             services.alert = &s.alert;
             services.saveSession = [session = &s.session] { session->saveAndUpdate(); };
             WorkoutItemOptionsCubit::Args args;
             args.parentSuperSet = record.parentSuperSet;
             args.workoutItem = record.workoutItem.get();
             args.onShuffle = [callback = record.onShuffle](std::shared_ptr<WorkoutExercise> e) { callback(std::move(e)); };
             args.onDelete = [callback = record.onDelete] { callback(); };
             args.workoutViewMode = record.workoutViewMode.get();
             args.workoutSessionItem = record.workoutSessionItem;
             // The navigator outlives the holder: the delete's question comes after the sheet.
             services.navigator = navigator.get();
             auto *cubit = new WorkoutItemOptionsCubit(std::move(services), std::move(args));
             auto keep = std::shared_ptr<const void>(cubit, [navigator](WorkoutItemOptionsCubit *c) {
                 c->close();
                 c->deleteLater();
             });
             return sheetPage("WorkoutItemOptionsPage.qml", "cubit", cubit, std::move(keep));
         }},
        {"AddSetOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &) {
             const auto &r = workoutRecordOf<router::AddSetOptionsRouteArgs>(data);
             const auto call = [](const auto &callback) { return std::function<void()>([callback] { callback(); }); };
             auto *sheet = new SetOptionsSheet(
                 SetOptionsSheet::addSetOptions(call(r.onAddWarmupSetPressed), call(r.onAddWorkingSetPressed),
                                                call(r.onAddDropSetPressed), call(r.onAddNotesPressed),
                                                r.currentSet.get()),
                 closerOf(data));
             return sheetPage("AddSetOptionsPage.qml", "sheet", sheet,
                              std::shared_ptr<const void>(sheet, [](SetOptionsSheet *o) { o->deleteLater(); }));
         }},
        {"EditSetOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &) {
             const auto &r = workoutRecordOf<router::EditSetOptionsRouteArgs>(data);
             auto *sheet = new SetOptionsSheet(
                 SetOptionsSheet::editSetOptions(
                     [callback = r.onDuplicatePressed] { callback(); },
                     [callback = r.onDeletePressed] { callback(); }),
                 closerOf(data));
             return sheetPage("EditSetOptionsPage.qml", "sheet", sheet,
                              std::shared_ptr<const void>(sheet, [](SetOptionsSheet *o) { o->deleteLater(); }));
         }},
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

void registerWorkoutPages(router::PageRegistry &pages, const WorkoutPageServices &given) {
    WorkoutPageServices services = given;
    services.pages = &pages;
    for (const TrainPageEntry &entry : trainPageEntries()) {
        pages.registerPage(QLatin1String(entry.route),
                           [build = entry.build, services](const RouteData &data) { return build(data, services); });
    }
}

void unregisterWorkoutPages(router::PageRegistry &pages) {
    for (const TrainPageEntry &entry : trainPageEntries()) pages.unregisterPage(QLatin1String(entry.route));
}

}  // namespace korvella
