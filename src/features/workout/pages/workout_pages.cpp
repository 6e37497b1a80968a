#include "features/workout/pages/workout_pages.h"

#include "navigation/train_page_protocol.h"

#include "features/feature_context.h"
#include "features/workout/pages/workout_session_pages.h"
#include "services/analytics/analytics_service.h"
#include "services/notifications/notification_service.h"
#include "services/user/user_service.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_exercises.h"
#include "navigation/route_args_workout.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/exercises/domain/exercise_page_params.h"
#include "domain/app_settings_protocol.h"
#include "navigation/app_navigation_protocol.h"
#include "navigation/route_actions.h"
#include "features/exercises/domain/format_step_strings.h"
#include "domain/user/user_equipment.h"
#include "navigation/route_args_exercises.h"
#include "features/assistant/cubit/workout_edit_coach_protocol.h"
#include "features/set_entry/cubit/exercise_history_card_cubit.h"
#include "features/workout/cubit/workout_edit/duration_sheets.h"
#include "features/workout/cubit/workout_edit/workout_edit_cubit.h"
#include "features/workout/cubit/workout_edit/workout_edit_navigator_protocol.h"
#include "features/workout/cubit/workout_header/workout_header_navigator_protocol.h"
#include "features/workout/cubit/workout_header/workout_list_header_cubit.h"
#include "features/workout/cubit/workout_header/workout_summary_header_navigator_protocol.h"
#include "ui/value_pickers.h"
#include "l10n/translations.h"
#include "features/set_entry/cubit/notes_editor.h"
#include "features/set_entry/cubit/set_card_stack_cubit.h"
#include "features/set_entry/cubit/set_card_stack_navigator_protocol.h"
#include "features/set_entry/cubit/set_entry_navigator_protocol.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/workout/cubit/workout_list_cubit.h"
#include "services/video/video_cache_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "features/set_entry/cubit/set_summary_tables.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "core/korvella_logger.h"
#include "core/async.h"
#include "features/set_entry/cubit/set_options_sheet.h"
#include "features/set_entry/cubit/workout_item_options_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "features/workout/cubit/workout_page_cubit/workout_page_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "features/workout/cubit/add_exercises_options.h"
#include "features/workout/cubit/edit_super_set_exercises_cubit.h"
#include "features/workout/cubit/workout_list_navigator_protocol.h"
#include "features/workout/cubit/workout_page_cubit/workout_content_cubit.h"
#include "features/set_entry/cubit/notes_display_content.h"
#include "features/set_entry/cubit/set_summary_table_model.h"
#include "features/workout_history/cubit/workout_summary_cubit.h"
#include "features/workout_history/pages/workout_history_pages.h"
#include "features/workout/pages/workout_plan_pages.h"
#include "domain/user/user_service_protocol.h"
#include "services/user/user_service.h"
#include "features/workout/cubit/scheduled_workout/add_workout_options_cubit.h"
#include "features/workout/cubit/scheduled_workout/choose_workout_day_options.h"
#include "features/workout/cubit/scheduled_workout/workout_options_cubit.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_cubit.h"
#include "features/workout/cubit/workout_plan_schedule/workout_plan_schedule_navigator_protocol.h"
#include "platform/apple/haptics.h"
#include "platform/device/audio_recorder.h"
#include "core/clock.h"
#include "core/id_generator.h"
#include "ui/ai_text_box/ai_text_box_cubit.h"
#include "ui/ai_text_box/coach_busy_protocol.h"
#include "ui/progress_overlay_protocol.h"

#include <QFile>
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
        : router_(router::routeActions(data)), close_(popOwnRouteAction(data)) {}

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
        std::shared_ptr<router::RouteActions> target = router_;
        if (!target) co_return;
        router::RouteValue route = router::makeRoute(router::EditSuperSetExercisesRouteArgs{
            .workoutSuperSet = std::move(superSet), .workoutSessionItem = std::move(session)});
        auto pushed = target->push(std::move(route));
        co_await std::move(pushed);
    }

private:
    // Pushes without waiting for the page to close.
    void show(router::RouteValue route) { router_->pushWithoutWaiting(std::move(route), QStringLiteral("workout push ")); }

    std::shared_ptr<router::RouteActions> router_;
    std::function<void(QVariant)> close_;
};

// Pushes a route on `router` without waiting for its page to close.
void pushDetached(const std::shared_ptr<router::RouteActions> &router, router::RouteValue route) {
    router->pushWithoutWaiting(std::move(route), QStringLiteral("workout push "));
}

// Where the workout list and the Workout tab's buttons lead, on the router
// that shows the list.
class RouterWorkoutListNavigator : public WorkoutListNavigatorProtocol {
public:
    RouterWorkoutListNavigator(const RouteData &data, router::PageRegistry *pages)
        : router_(router::routeActions(data)), pages_(pages) {}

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
    std::shared_ptr<router::RouteActions> router_;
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
        parts.refreshSetTable = [](QObject *table) {
            if (auto *model = qobject_cast<SetSummaryTableModel *>(table)) model->rebuild();
        };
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
        auto *tables = new SetSummaryTables(nullptr, s.app.unitSystem());
        sources.parts = rowParts(tables);
        const auto &st = holder->state();
        cubit = WorkoutContentCubit::forSummary(st.workout, st.workoutSessionItem, st.isEditMode, std::move(sources));
        tables->setParent(cubit);
        s.app.listen(tables, [tables, app = &s.app] { tables->setUnitSystem(app->unitSystem()); });
        holder->listen(cubit, [cubit](const WorkoutSummaryState &state) {
            cubit->setSummary(state.workout, state.workoutSessionItem, state.isEditMode);
        });
    } else {
        auto *page = qobject_cast<WorkoutPageCubit *>(provided);
        if (!page) throw router::MissingParameterError("The Workout tab's content lacks the tab's holder");
        sources.workoutPage = page;
        sources.session = &s.session;
        sources.train = dynamic_cast<TrainPageProtocol *>(router::providedObject(data.router, QStringLiteral("trainCubit")));
        sources.parts = rowParts(qobject_cast<SetSummaryTables *>(
            router::providedObject(data.router, QLatin1String(kSetSummaryTablesProvidedKey))));
        cubit = WorkoutContentCubit::forWorkoutTab(WorkoutViewMode::inactive, std::move(sources));
    }
    cubit->setHeader(makeWorkoutListHeader(data, s, nullptr));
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

// Opens the weekday chooser on `router`; the chosen day, or none.
QCoro::Task<std::optional<WeekDay>> chooseDayOn(std::shared_ptr<router::RouteActions> router) {
    if (!router) co_return std::nullopt;
    const QVariant result = co_await router->push({QStringLiteral("ChooseWorkoutDayOptionsRoute"), nullptr, {}});
    if (result.metaType() != QMetaType::fromType<WeekDay>()) co_return std::nullopt;
    co_return result.value<WeekDay>();
}

std::function<QCoro::Task<std::optional<WeekDay>>()> dayChooser(const RouteData &data) {
    std::shared_ptr<router::RouteActions> router = router::routeActions(data);
    return [router] { return chooseDayOn(router); };
}

// Closes the route of `data` itself: at once when it is on top, else as soon
// as the routes above it are gone; never another route.
std::function<void()> ownRouteCloser(const RouteData &data) {
    std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
    const QString own = data.declaration.name();
    return [stack, own] {
        const auto onTop = [stack, own] { return stack->topRoute() == own; };
        if (onTop()) {
            stack->pop();
            return;
        }
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = stack->listen(nullptr, [stack, onTop, connection] {
            if (!onTop()) return;
            QObject::disconnect(*connection);
            stack->pop();
        });
    };
}

// Opens the exercise picker on `router` and completes when it has closed.
QCoro::Task<void> openPickerOn(std::shared_ptr<router::RouteActions> router, WorkoutListNavigatorProtocol::PickerRequest r) {
    if (!router) co_return;
    co_await router->push(RouterWorkoutListNavigator::pickerRoute(std::move(r)));
}

// Whether the route of `data` is still the top of its router.
std::function<bool()> shownCheck(const RouteData &data) {
    std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
    const QString own = data.declaration.name();
    return [stack, own] { return stack->topRoute() == own; };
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

// Opens what the set entry page and its cards lead to, on the router that
// shows the page: a push lands in the deepest stack that declares the route,
// so the set sheets go onto the page's own inner stack.
class RouterSetEntryNavigator : public SetEntryNavigatorProtocol, public SetCardStackNavigatorProtocol {
public:
    explicit RouterSetEntryNavigator(const RouteData &data)
        : router_(router::routeActions(data)), closePage_(popOwnRouteAction(data)) {}

    void pushExerciseDescription(std::shared_ptr<const ExerciseItem> entry) override {
        if (entry) show(router::makeRoute(router::ExerciseDescriptionRouteArgs{.exerciseItem = std::move(entry)}));
    }
    void pushAddSetOptions(AddSetOptions o) override {
        show(router::makeRoute(router::AddSetOptionsRouteArgs{.onAddWarmupSetPressed = std::move(o.onAddWarmupSetPressed),
                                                              .onAddWorkingSetPressed = std::move(o.onAddWorkingSetPressed),
                                                              .onAddDropSetPressed = std::move(o.onAddDropSetPressed),
                                                              .onAddNotesPressed = std::move(o.onAddNotesPressed),
                                                              .currentSet = std::move(o.currentSet)}));
    }
    QCoro::Task<void> pushExerciseNotes(std::shared_ptr<WorkoutExercise> exercise) override {
        std::shared_ptr<router::RouteActions> target = router_;
        if (!target || !exercise) co_return;
        router::RouteValue route = router::makeRoute(router::ExerciseNotesRouteArgs{.workoutItem = std::move(exercise)});
        auto pushed = target->push(std::move(route));
        co_await std::move(pushed);
    }
    void pushEditSetOptions(ExerciseStandardSetPtr set, std::function<void()> onDeletePressed,
                            std::function<void()> onDuplicatePressed) override {
        if (!set) return;
        show(router::makeRoute(router::EditSetOptionsRouteArgs{.set = std::move(set),
                                                               .onDeletePressed = std::move(onDeletePressed),
                                                               .onDuplicatePressed = std::move(onDuplicatePressed)}));
    }
    void pushWorkoutItemOptions(ItemOptions o) override {
        if (!o.workoutItem) return;
        show(router::makeRoute(router::WorkoutItemOptionsRouteArgs{.workoutItem = std::move(o.workoutItem),
                                                                   .onShuffle = std::move(o.onShuffle),
                                                                   .onSwap = std::move(o.onSwap),
                                                                   .onDelete = std::move(o.onDelete),
                                                                   .workoutViewMode = o.workoutViewMode,
                                                                   .workoutSessionItem = std::move(o.workoutSessionItem)}));
    }
    // The page's item went: the page itself closes, once it is on top again.
    void popTopRoute() override { closePage_(QVariant()); }

private:
    void show(router::RouteValue route) { router_->pushWithoutWaiting(std::move(route), QStringLiteral("set entry push ")); }

    std::shared_ptr<router::RouteActions> router_;
    std::function<void(QVariant)> closePage_;
};

// What one set entry page is made of: its holder, the card stack's and the
// history card's, and the navigator they open sheets with.
class SetEntryPageObjects {
public:
    std::unique_ptr<RouterSetEntryNavigator> navigator;
    SetEntryPageCubit *page = nullptr;
    SetCardStackCubit *stack = nullptr;
    ExerciseHistoryCardCubit *history = nullptr;
    // The history card's set tables, in the app's unit system.
    SetSummaryTables *historyTables = nullptr;

    ~SetEntryPageObjects() {
        for (CubitBase *holder : {static_cast<CubitBase *>(history), static_cast<CubitBase *>(stack),
                                  static_cast<CubitBase *>(page)}) {
            if (!holder) continue;
            holder->close();
            holder->deleteLater();
        }
        if (historyTables) historyTables->deleteLater();
    }
};

constexpr const char *kSetEntryPageProvidedKey = "setEntryPageCubit";
constexpr const char *kSetCardStackProvidedKey = "setCardStack";
constexpr const char *kExerciseHistoryProvidedKey = "exerciseHistoryCard";

PageContent setEntryPage(const RouteData &data, const WorkoutPageServices &s) {
    const auto &record = workoutRecordOf<router::SetEntryRouteArgs>(data);
    const WorkoutViewMode mode = record.workoutViewMode.get();
    const bool summary = mode == WorkoutViewMode::workout_summary || mode == WorkoutViewMode::edit_workout_summary;
    auto objects = std::make_shared<SetEntryPageObjects>();
    objects->navigator = std::make_unique<RouterSetEntryNavigator>(data);

    SetEntryPageCubit::Services services;
    services.alert = &s.alert;
    services.exerciseLogService = &s.logs;
    services.keyboard = &s.keyboard;
    services.workoutPlanService = &s.plans;
    if (!summary) {
        services.workoutPage =
            qobject_cast<WorkoutPageCubit *>(router::providedObject(data.router, QLatin1String(kWorkoutPageProvidedKey)));
    }
    services.saveSession = [session = &s.session] { session->saveAndUpdate(); };
    services.isSessionActive = [session = &s.session] { return session->active() != nullptr; };
    QPointer<WorkoutListCubit> list(record.workoutListCubit.get());
    services.refreshWorkoutList = [list] {
        if (list && !list->isClosed()) list->refresh();
    };
    services.closePage = [close = popOwnRouteAction(data)] { close(QVariant()); };
    services.videoCache = s.videoCache;
    services.navigator = objects->navigator.get();
    services.haptics = s.haptics;
    objects->page = new SetEntryPageCubit(std::move(services), record.workoutItem.get(), record.workoutSessionItem, mode);

    SetCardStackCubit::Services stack;
    stack.fields.keyboard = &s.keyboard;
    stack.fields.app = s.appStateHolder;
    stack.fields.unitSystem = s.app.unitSystem();
    stack.isSessionActive = [session = &s.session] { return session->active() != nullptr; };
    stack.cardNavigator = objects->navigator.get();
    stack.navigator = objects->navigator.get();
    stack.formatSteps = [](const QStringList &steps) { return formatStepStrings(steps); };
    stack.video = s.videoPlayer;
    objects->stack = new SetCardStackCubit(std::move(stack), *objects->page);
    objects->historyTables = new SetSummaryTables(nullptr, s.app.unitSystem());
    s.app.listen(objects->historyTables, [tables = objects->historyTables, app = &s.app] {
        tables->setUnitSystem(app->unitSystem());
    });
    ExerciseHistoryCardCubit::Parts history;
    history.tables = objects->historyTables;
    // A past occurrence's notes open in the sheet on the page's router.
    history.openNotes = [navigator = objects->navigator.get()](std::shared_ptr<WorkoutExercise> exercise) {
        return navigator->pushExerciseNotes(std::move(exercise));
    };
    objects->history = new ExerciseHistoryCardCubit(*objects->page, s.logs, std::move(history));

    PageContent page;
    page.source = QUrl(QLatin1String(kSetEntryViews) + QStringLiteral("SetEntryPage.qml"));
    page.properties.insert(QLatin1String(kSetEntryPageProvidedKey), QVariant::fromValue(objects->page));
    page.properties.insert(QLatin1String(kSetCardStackProvidedKey), QVariant::fromValue(objects->stack));
    page.properties.insert(QLatin1String(kExerciseHistoryProvidedKey), QVariant::fromValue(objects->history));
    page.keepAlive = objects;
    return page;
}

PageContent setEntryContentPage(const RouteData &data) {
    auto *page = qobject_cast<SetEntryPageCubit *>(router::providedObject(data.router, QLatin1String(kSetEntryPageProvidedKey)));
    auto *stack = qobject_cast<SetCardStackCubit *>(router::providedObject(data.router, QLatin1String(kSetCardStackProvidedKey)));
    QObject *history = router::providedObject(data.router, QLatin1String(kExerciseHistoryProvidedKey));
    if (!page || !stack)
        throw router::MissingParameterError("The set entry content page is shown only inside the set entry page");
    PageContent content;
    content.source = QUrl(QLatin1String(kSetEntryViews) + QStringLiteral("SetEntryContentPage.qml"));
    content.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(page));
    content.properties.insert(QStringLiteral("stackCubit"), QVariant::fromValue(stack));
    content.properties.insert(QStringLiteral("historyCard"), QVariant::fromValue(history));
    return content;
}


// The value a pushed route closed with; none when the router is gone.
QCoro::Task<QVariant> pushForResult(std::shared_ptr<router::RouteActions> target, router::RouteValue route) {
    if (!target) co_return QVariant();
    auto pushed = target->push(std::move(route));
    co_return co_await std::move(pushed);
}

// The sheets the workout edit sheet opens above itself, on its router.
class RouterWorkoutEditNavigator : public WorkoutEditNavigatorProtocol {
public:
    explicit RouterWorkoutEditNavigator(const RouteData &data)
        : router_(router::routeActions(data)) {}

    QCoro::Task<std::optional<std::vector<SplitCategory>>> pickMuscles(std::vector<SplitCategory> preSelected) override {
        router::RouteValue route = router::makeRoute(router::MuscleSelectorRouteArgs{
            .preSelectedMuscles = std::move(preSelected), .requiredNumberOfMuscles = -1});
        const QVariant result = co_await pushForResult(router_, std::move(route));
        if (!result.isValid() || !result.canConvert<QStringList>()) co_return std::nullopt;
        std::vector<SplitCategory> out;
        for (const QString &name : result.toStringList()) {
            const auto category = tryFromString<SplitCategory>(name.toStdString());
            if (!category) co_return std::nullopt;
            out.push_back(*category);
        }
        co_return out;
    }
    void pushEquipmentProfiles(std::shared_ptr<UserEquipmentProfile> current, std::shared_ptr<Workout> workout,
                               std::shared_ptr<WorkoutPlan> plan,
                               std::function<void(std::shared_ptr<UserEquipmentProfile>)> onApply) override {
        router::RouteValue route = router::makeRoute(router::EquipmentProfilesRouteArgs{
            .targetWorkout = std::move(workout),
            .targetWorkoutPlan = std::move(plan),
            .selectionMode = false,
            .currentEquipmentProfile = std::move(current),
            .onApplyPressed = router::UncomparedCallback<void(std::shared_ptr<UserEquipmentProfile>)>(std::move(onApply))});
        runDetached(pushForResult(router_, std::move(route)));
    }
    QCoro::Task<std::optional<int>> pickDuration() override {
        router::RouteValue route = router::makeRoute(router::WorkoutDurationSelectionRouteArgs{});
        const QVariant result = co_await pushForResult(router_, std::move(route));
        if (!result.isValid() || result.metaType().id() != QMetaType::Int) co_return std::nullopt;
        co_return result.toInt();
    }

private:
    std::shared_ptr<router::RouteActions> router_;
};

// The coach's busy state while the app hands out none: never handling a request.
class IdleCoach : public CoachBusyProtocol {
public:
    bool isWorking() const override { return false; }
};


class EditSheetObjects {
public:
    std::unique_ptr<RouterWorkoutEditNavigator> navigator;
    std::unique_ptr<IdleCoach> idleCoach;
    std::unique_ptr<NoAudioRecorder> noRecorder;
    std::unique_ptr<QtFrameScheduler> frames;
    WorkoutEditCubit *cubit = nullptr;
    AiTextBoxCubit *textBox = nullptr;
    ~EditSheetObjects() {
        // The box first: its closing may still stop a recording.
        if (textBox) {
            textBox->close();
            textBox->deleteLater();
        }
        if (!cubit) return;
        cubit->close();
        cubit->deleteLater();
    }
};

// The sheet's free-instruction box: typed text or a recording goes to the
// edit holder; its busy mark follows the coach's. It is shown disabled
// while the coach cannot take an instruction (the holder says so).
AiTextBoxCubit *makeEditTextBox(EditSheetObjects &objects, const WorkoutPageServices &s) {
    CoachBusyProtocol *coach = s.coachBusy;
    if (!coach) {
        objects.idleCoach = std::make_unique<IdleCoach>();
        coach = objects.idleCoach.get();
    }
    AudioRecorder *recorder = s.recorder;
    if (!recorder) {
        objects.noRecorder = std::make_unique<NoAudioRecorder>();
        recorder = objects.noRecorder.get();
    }
    objects.frames = std::make_unique<QtFrameScheduler>();
    AiTextBoxServices services{
        .showAlert = [alert = &s.alert](const QString &title, const std::optional<QString> &message) {
            alert->showAlert(title, message);
        },
        .coach = *coach,
        .recorder = *recorder,
        .showLoading = [progress = s.progress](const QString &text) {
            if (progress) progress->show(ProgressOverlayStyle::loading, text);
        },
        .dismissLoading = [progress = s.progress] {
            if (progress) progress->dismiss();
        },
        .haptics = requiredHaptics(s.haptics, "the workout edit sheet"),
        .scheduler = appScheduler(),
        .frames = *objects.frames,
        .ids = appIdGenerator(),
        .recordingFolder = {},
    };
    AiTextBoxInputs inputs;
    inputs.exampleHints = objects.cubit->exampleHints();
    inputs.allowVoiceInput = s.recorder != nullptr;
    inputs.autofocus = false;
    QPointer<WorkoutEditCubit> edit(objects.cubit);
    auto submit = [edit](QString text) {
        if (edit && !edit->isClosed()) edit->submitInstructions(text, false);
    };
    auto submitAudio = [edit](QString path) {
        if (edit && !edit->isClosed() && edit->instructionsEnabled()) {
            edit->submitInstructions(path, true);
            return;
        }
        QFile::remove(path);  // nobody takes the recording
    };
    return new AiTextBoxCubit(std::move(services), std::move(inputs), std::move(submit), std::move(submitAudio));
}

PageContent workoutEditPage(const RouteData &data, const WorkoutPageServices &s) {
    const auto &record = workoutRecordOf<router::WorkoutEditRouteArgs>(data);
    auto objects = std::make_shared<EditSheetObjects>();
    objects->navigator = std::make_unique<RouterWorkoutEditNavigator>(data);
    WorkoutEditCubit::Services services;
    services.coach = s.coach;
    services.profiles = s.profiles;
    services.plans = &s.plans;
    services.navigator = objects->navigator.get();
    services.closeSheet = [close = popOwnRouteAction(data)] { close(QVariant()); };
    objects->cubit = new WorkoutEditCubit(std::move(services), record.workout.get());
    objects->textBox = makeEditTextBox(*objects, s);
    PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_edit/WorkoutEditPage.qml"));
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(objects->cubit));
    page.properties.insert(QStringLiteral("textBox"), QVariant::fromValue(objects->textBox));
    page.keepAlive = objects;
    return page;
}

PageContent durationSelectionPage(const RouteData &data) {
    auto *selection = new WorkoutDurationSelection(popOwnRouteAction(data));
    PageContent page;
    page.source =
        QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_edit/WorkoutDurationSelectionPage.qml"));
    page.properties.insert(QStringLiteral("selection"), QVariant::fromValue(selection));
    page.keepAlive = std::shared_ptr<const void>(selection, [](WorkoutDurationSelection *o) { o->deleteLater(); });
    return page;
}

PageContent durationPickerPage(const RouteData &data) {
    const auto &record = workoutRecordOf<router::DurationPickerRouteArgs>(data);
    const auto initial = std::chrono::duration_cast<std::chrono::seconds>(record.initialDuration.get());
    auto *picker = new DurationPickerModel(
        initial,
        [callback = record.onDurationChanged](std::chrono::seconds picked) {
            callback(std::chrono::duration_cast<std::chrono::microseconds>(picked));
        },
        [close = popOwnRouteAction(data)] { close(QVariant()); });
    PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_edit/DurationPickerPage.qml"));
    page.properties.insert(QStringLiteral("picker"), QVariant::fromValue(picker));
    page.keepAlive = std::shared_ptr<const void>(picker, [](DurationPickerModel *o) { o->deleteLater(); });
    return page;
}

// Where the workout header leads, through the app's navigation and the
// Workout tab's holder (which asks for the name and saves the copy).
class RouterWorkoutHeaderNavigator : public QObject, public WorkoutHeaderNavigatorProtocol {
public:
    RouterWorkoutHeaderNavigator(AppNavigationProtocol &navigation, WorkoutPageCubit *workoutPage, QObject *parent)
        : QObject(parent), navigation_(navigation), workoutPage_(workoutPage) {}
    void openPlanSettings() override { navigation_.navigateTo(router::RouteValue{QStringLiteral("WorkoutPlanSettingsRoute"), nullptr, {}}); }
    void openPlanSchedule() override { navigation_.navigateTo(router::RouteValue{QStringLiteral("WorkoutPlanScheduleRoute"), nullptr, {}}); }
    void openWorkoutBank() override { navigation_.navigateTo(router::RouteValue{QStringLiteral("WorkoutBankRoute"), nullptr, {}}); }
    QCoro::Task<bool> saveCurrentWorkoutToBank() override {
        QPointer<WorkoutPageCubit> page = workoutPage_;
        if (!page) co_return false;
        co_return co_await page->saveCurrentWorkoutToBank();
    }

private:
    AppNavigationProtocol &navigation_;
    QPointer<WorkoutPageCubit> workoutPage_;
};

// The summary header's pickers: the date and time sheets over the app, the
// duration picker route on the page's router.
class RouterSummaryHeaderNavigator : public QObject, public WorkoutSummaryHeaderNavigatorProtocol {
public:
    RouterSummaryHeaderNavigator(const RouteData &data, QObject *parent)
        : QObject(parent), router_(router::routeActions(data)) {}
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override {
        if (!router_) co_return std::nullopt;
        auto sheets = router_->sheets();
        co_return co_await showTheDatePicker(sheets, initial, Translations().date(), first, last);
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override {
        if (!router_) co_return std::nullopt;
        auto sheets = router_->sheets();
        co_return co_await showTimeOfDayPicker(sheets, initial, Translations().start_time());
    }
    QCoro::Task<void> pushDurationPicker(std::chrono::seconds initial,
                                         std::function<void(std::chrono::seconds)> onChanged) override {
        router::RouteValue route = router::makeRoute(router::DurationPickerRouteArgs{
            .initialDuration = std::chrono::duration_cast<std::chrono::microseconds>(initial),
            .onDurationChanged = router::UncomparedCallback<void(std::chrono::microseconds)>(
                [onChanged](std::chrono::microseconds picked) {
                    onChanged(std::chrono::duration_cast<std::chrono::seconds>(picked));
                })});
        co_await pushForResult(router_, std::move(route));
    }

private:
    std::shared_ptr<router::RouteActions> router_;
};

// Where the plan schedule leads, on the root router that shows it.
class RouterScheduleNavigator : public WorkoutPlanScheduleNavigatorProtocol {
public:
    RouterScheduleNavigator(const RouteData &data, router::PageRegistry *pages)
        : router_(router::routeActions(data)), pages_(pages), close_(ownRouteCloser(data)) {}

    void pushWorkoutPlans() override { pushDetached(router_, {QStringLiteral("WorkoutPlansRoute"), nullptr, {}}); }
    QCoro::Task<void> pushAddWorkout() override {
        co_await pushForResult(router_, {QStringLiteral("AddWorkoutOptionsRoute"), nullptr, {}});
    }
    void pushWorkoutOptions(WorkoutOptions o) override {
        if (!o.workout) return;
        pushDetached(router_, router::makeRoute(router::WorkoutOptionsRouteArgs{
                                  .workout = std::move(o.workout),
                                  .renameAction = std::move(o.rename),
                                  .changeDayAction = std::move(o.changeDay),
                                  .duplicateAction = std::move(o.duplicate),
                                  .deleteAction = std::move(o.remove)}));
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override {
        if (!router_) co_return std::nullopt;
        auto sheets = router_->sheets();
        co_return co_await showTimeOfDayPicker(sheets, initial, Translations().workout_time());
    }
    void closeSchedule() override { close_(); }
    bool canOpen(const QString &routeName) const override { return pages_ && pages_->has(routeName); }

private:
    std::shared_ptr<router::RouteActions> router_;
    router::PageRegistry *pages_;
    std::function<void()> close_;
};

// The plan schedule, in its side menu, over the current plan of the store.
PageContent workoutPlanSchedulePage(const RouteData &data, const WorkoutPageServices &s) {
    auto navigator = std::make_shared<RouterScheduleNavigator>(data, s.pages);
    const UserServiceProtocol *users = s.users;
    WorkoutPlanScheduleCubit::Services services{.plans = s.plans,
                                                .navigator = navigator.get(),
                                                .profiles = s.profiles,
                                                .haptics = s.haptics,
                                                .firstDayOfWeek = users ? users->firstDayOfWeek() : WeekDay::monday};
    auto *cubit = new WorkoutPlanScheduleCubit(std::move(services));
    PageContent page;
    page.source = QUrl(QStringLiteral(
        "qrc:/qt/qml/Korvella/features/workout/view/workout_plan_schedule/WorkoutPlanSchedulePage.qml"));
    page.properties.insert(QStringLiteral("cubit"), QVariant::fromValue(cubit));
    // The navigator outlives the holder: a sheet's callbacks may still come.
    page.keepAlive = std::shared_ptr<const void>(cubit, [navigator](WorkoutPlanScheduleCubit *c) {
        c->close();
        c->deleteLater();
    });
    return page;
}

// The hub's holders: the page position's, and the rest overlay's over the
// session's rest.
using TrainPageBuilder = std::function<PageContent(const RouteData &, const WorkoutPageServices &)>;

struct TrainPageEntry {
    const char *route;
    TrainPageBuilder build;
};

const std::vector<TrainPageEntry> &trainPageEntries() {
    static const std::vector<TrainPageEntry> entries{
        {"WorkoutRoute",
         [](const RouteData &, const WorkoutPageServices &s) {
             WorkoutPageCubit::Services services;
             services.workoutPlanService = &s.plans;
             services.exerciseLogService = &s.logs;
             services.alert = &s.alert;
             services.session = &s.session;
             services.unitSystem = [app = &s.app] { return app->unitSystem(); };
             services.closeKeyboard = [keyboard = &s.keyboard] { closeKeyboards(*keyboard); };
             services.celebration = s.celebration;
             services.haptics = s.haptics;
             auto *cubit = new WorkoutPageCubit(std::move(services));
             PageContent page;
             page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/workout/view/workout_page/WorkoutPage.qml"));
             page.properties.insert(QLatin1String(kWorkoutPageProvidedKey), QVariant::fromValue(cubit));
             // The nested pages' set tables log through the tab's holder, in
             // the app's unit system; they go with the holder.
             auto *tables = new SetSummaryTables(cubit, s.app.unitSystem(), cubit);
             s.app.listen(tables, [tables, app = &s.app] { tables->setUnitSystem(app->unitSystem()); });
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
             auto *own = offered ? nullptr : new SetSummaryTables(nullptr, s.app.unitSystem());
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
             std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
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
             const UserServiceProtocol *users = s.users;
             std::function<void(QVariant)> pop = popOwnRouteAction(data);
             auto *chooser = new ChooseWorkoutDayOptions(users ? users->firstDayOfWeek() : WeekDay::monday,
                                                         [pop](WeekDay day) { pop(QVariant::fromValue(day)); });
             return scheduledSheet("ChooseWorkoutDayOptionsPage.qml", "chooser", chooser);
         }},
        {"AddWorkoutOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &s) {
             AddWorkoutOptionsCubit::Services services;
             services.plans = &s.plans;
             services.haptics = s.haptics;
             services.chooseDay = dayChooser(data);
             services.profiles = s.profiles;
             services.closeSheet = closerOf(data);
             services.isShown = shownCheck(data);
             services.coach = s.coach;
             return scheduledSheet("AddWorkoutOptionsPage.qml", "cubit", new AddWorkoutOptionsCubit(std::move(services)));
         }},
        {"WorkoutPlanScheduleRoute", workoutPlanSchedulePage},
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
        {"SetEntryRoute", [](const RouteData &data, const WorkoutPageServices &s) { return setEntryPage(data, s); }},
        {"WorkoutEditRoute", [](const RouteData &data, const WorkoutPageServices &s) { return workoutEditPage(data, s); }},
        {"WorkoutDurationSelectionRoute",
         [](const RouteData &data, const WorkoutPageServices &) { return durationSelectionPage(data); }},
        {"DurationPickerRoute", [](const RouteData &data, const WorkoutPageServices &) { return durationPickerPage(data); }},
        {"SetEntryContentRoute", [](const RouteData &data, const WorkoutPageServices &) { return setEntryContentPage(data); }},
        {"WorkoutItemOptionsRoute",
         [](const RouteData &data, const WorkoutPageServices &s) {
             const auto &record = workoutRecordOf<router::WorkoutItemOptionsRouteArgs>(data);
             auto navigator = std::make_shared<RouterItemOptionsNavigator>(data);
             WorkoutItemOptionsCubit::Services services;
             services.plans = &s.plans;
             services.profiles = s.profiles;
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
             services.haptics = s.haptics;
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

WorkoutListHeaderCubit *makeWorkoutListHeader(const RouteData &data, const WorkoutPageServices &s, QObject *parent) {
    auto *workoutPage =
        qobject_cast<WorkoutPageCubit *>(router::providedObject(data.router, QLatin1String(kWorkoutPageProvidedKey)));
    WorkoutListHeaderCubit::Services services;
    services.summary.haptics = s.haptics;
    auto *header = new WorkoutListHeaderCubit(services, parent);
    auto *settingsNavigator = new RouterWorkoutHeaderNavigator(s.navigation, workoutPage, header);
    auto *summaryNavigator = new RouterSummaryHeaderNavigator(data, header);
    WorkoutListHeaderCubit::Services wired;
    wired.settings.plans = &s.plans;
    wired.settings.navigator = settingsNavigator;
    wired.summary.dataAnalysis = s.dataAnalysis;
    wired.summary.exerciseLogService = &s.logs;
    wired.summary.navigator = summaryNavigator;
    wired.summary.haptics = s.haptics;
    header->setServices(std::move(wired));
    return header;
}

QStringList workoutPageRoutes() {
    QStringList names;
    for (const TrainPageEntry &entry : trainPageEntries()) names.append(QLatin1String(entry.route));
    names << workoutPlanPageRoutes();
    return names;
}

void registerWorkoutPages(router::PageRegistry &pages, const WorkoutPageServices &given) {
    WorkoutPageServices services = given;
    services.pages = &pages;
    for (const TrainPageEntry &entry : trainPageEntries()) {
        pages.registerPage(QLatin1String(entry.route),
                           [build = entry.build, services](const RouteData &data) { return build(data, services); });
    }
    registerWorkoutPlanPages(pages, services);
}

void registerWorkoutPages(router::PageRegistry &pages, const FeatureContext &c) {
    registerWorkoutPages(pages, WorkoutPageServices{.plans = c.plans,
                                                    .logs = c.logs,
                                                    .alert = c.alert,
                                                    .app = c.app,
                                                    .navigation = c.navigation,
                                                    .keyboard = c.keyboard,
                                                    .session = c.session,
                                                    .celebration = c.celebration,
                                                    .profiles = c.equipmentProfiles,
                                                    .coach = c.coach,
                                                    .dataAnalysis = c.dataAnalysis,
                                                    .urlLauncher = &c.urlLauncher,
                                                    .coachBusy = c.coachBusy,
                                                    .recorder = c.recorder,
                                                    .progress = &c.progress,
                                                    .users = &c.users,
                                                    .haptics = &c.haptics,
                                                    .generator = &c.generator,
                                                    .share = c.share,
                                                    .analytics = &c.analytics,
                                                    .notifications = &c.notifications,
                                                    .videoCache = c.videoCache,
                                                    .videoPlayer = c.videoPlayer,
                                                    .navigationHolder = c.navigationHolder,
                                                    .appStateHolder = c.appStateHolder});
    registerWorkoutSessionPages(pages, WorkoutSessionPageServices{
                                           .prefs = c.prefs,
                                           .alert = c.alert,
                                           .healthKit = &c.healthKit,
                                           .haptics = &c.haptics,
                                       });
}

void unregisterWorkoutPages(router::PageRegistry &pages) {
    unregisterWorkoutSessionPages(pages);
    for (const TrainPageEntry &entry : trainPageEntries()) pages.unregisterPage(QLatin1String(entry.route));
    unregisterWorkoutPlanPages(pages);
}

}  // namespace korvella
