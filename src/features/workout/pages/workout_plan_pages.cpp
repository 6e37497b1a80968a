#include "features/workout/pages/workout_plan_pages.h"

#include "domain/workout_plan/workout.h"
#include "domain/app_settings_protocol.h"
#include "navigation/app_navigation_protocol.h"
#include "navigation/route_actions.h"
#include "features/workout/pages/workout_pages.h"
#include "navigation/page_building.h"
#include "navigation/route.h"
#include "navigation/route_args.h"
#include "navigation/route_args_workout.h"
#include "core/async.h"
#include "features/alert/cubit/alert_protocol.h"
#include "features/workout/cubit/workout_bank/instant_workouts_cubit.h"
#include "features/workout/cubit/workout_bank/saved_workout_options_cubit.h"
#include "features/workout/cubit/workout_bank/saved_workouts_cubit.h"
#include "features/workout/cubit/workout_bank/workout_bank_cubit.h"
#include "features/workout/cubit/workout_bank/workout_bank_options_cubit.h"
#include "features/workout/cubit/workout_plans/workout_plan_options_cubit.h"
#include "features/workout/cubit/workout_plans/workout_plans_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "domain/user/user_service_protocol.h"
#include "navigation/route_args_exercises.h"
#include "domain/workout_plan/workout_plan.h"
#include "ui/share/share_card_controller.h"
#include "features/workout/cubit/workout_plan_settings/plan_value_options.h"
#include "features/workout/cubit/workout_share/workout_share_cubit.h"
#include "features/workout/cubit/workout_plan_settings/workout_plan_settings_cubit.h"
#include "ui/value_pickers.h"
#include "services/notifications/notification_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "navigation/route_args_account.h"
#include "services/user/user_service.h"
#include "services/analytics/kv_analytics_event.h"
#include "services/workout_plan/user_equipment_profile_service.h"
#include "services/workout_plan/workout_plan_service_protocol.h"
#include "domain/workout_plan/workout_plan_generator_service_protocol.h"

#include <QPointer>
#include <QUrl>

#include <functional>
#include <vector>

namespace korvella {

using router::PageContent;
using router::RouteData;
using router::recordOf;

namespace workout_plan_pages {

constexpr const char *kBankViews = "qrc:/qt/qml/Korvella/features/workout/view/workout_bank/";

// Closes the route of `data` while it is still on top of its router.
std::function<void()> closerOf(const RouteData &data) {
    return [close = popOwnRouteAction(data)] { close(QVariant()); };
}

// A page whose holders go with the route: closed first, then deleted once
// the view has let go of them.
PageContent pageOf(const char *folder, const char *file, QVariantMap properties, std::vector<QObject *> owned) {
    PageContent page;
    page.source = QUrl(QLatin1String(folder) + QLatin1String(file));
    page.properties = std::move(properties);
    page.keepAlive = std::shared_ptr<const void>(new int(0), [owned = std::move(owned)](const int *marker) {
        delete marker;
        for (QObject *o : owned) {
            if (auto *holder = qobject_cast<CubitBase *>(o)) holder->close();
            o->deleteLater();
        }
    });
    return page;
}

// The value a pushed route closed with; none when the router is gone.
QCoro::Task<QVariant> pushForResult(std::shared_ptr<router::RouteActions> target, router::RouteValue route) {
    auto pushed = target->push(std::move(route));
    co_return co_await std::move(pushed);
}

QCoro::Task<std::optional<WeekDay>> chooseDayOn(std::shared_ptr<router::RouteActions> router) {
    const QVariant result = co_await pushForResult(router, {QStringLiteral("ChooseWorkoutDayOptionsRoute"), nullptr, {}});
    if (result.metaType() != QMetaType::fromType<WeekDay>()) co_return std::nullopt;
    co_return result.value<WeekDay>();
}

PageContent workoutBankPage(const RouteData &data, const WorkoutPageServices &s) {
    std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
    auto *bank = new WorkoutBankCubit(closerOf(data));

    SavedWorkoutsCubit::Navigation navigation;
    navigation.openOptions = [stack](std::shared_ptr<Workout> workout, std::function<void()> duplicate,
                                     std::function<void()> remove, std::function<void()> share) {
        stack->pushWithoutWaiting(router::makeRoute(router::SavedWorkoutOptionsRouteArgs{
                                      .workout = std::move(workout),
                                      .duplicateAction = std::move(duplicate),
                                      .deleteAction = std::move(remove),
                                      .shareAction = std::move(share)}),
                           QStringLiteral("bank push "));
    };
    navigation.openBankOptions = [stack](std::shared_ptr<Workout> workout) {
        stack->pushWithoutWaiting(router::makeRoute(router::WorkoutBankOptionsRouteArgs{.workout = std::move(workout)}),
                           QStringLiteral("bank push "));
    };
    navigation.openShare = [stack](std::shared_ptr<Workout> workout) {
        stack->pushWithoutWaiting(router::makeRoute(router::WorkoutShareRouteArgs{
                                      .workout = std::move(workout),
                                      .analyticsEvent = KVAnalyticsEvent::share_saved_workout_card}),
                           QStringLiteral("bank push "));
    };
    auto *saved = new SavedWorkoutsCubit(s.alert, s.plans, std::move(navigation), s.haptics);

    InstantWorkoutsCubit::Services instant;
    instant.plans = &s.plans;
    instant.profiles = s.profiles;
    instant.generator = s.generator;
    instant.coach = s.coach;
    instant.alert = &s.alert;
    instant.haptics = s.haptics;
    instant.openOptions = [stack](std::shared_ptr<Workout> workout) -> QCoro::Task<void> {
        router::RouteValue route = router::makeRoute(router::WorkoutBankOptionsRouteArgs{
            .workout = std::move(workout), .instantWorkout = true});
        co_await pushForResult(stack, std::move(route));
    };
    auto *instants = new InstantWorkoutsCubit(std::move(instant));

    return pageOf(kBankViews, "WorkoutBankPage.qml",
                  {{QStringLiteral("bankCubit"), QVariant::fromValue(bank)},
                   {QStringLiteral("savedCubit"), QVariant::fromValue(saved)},
                   {QStringLiteral("instantCubit"), QVariant::fromValue(instants)}},
                  {instants, saved, bank});
}

PageContent savedWorkoutOptionsPage(const RouteData &data, const WorkoutPageServices &) {
    const auto &r = recordOf<router::SavedWorkoutOptionsRouteArgs>(data);
    SavedWorkoutOptionsCubit::Actions actions;
    actions.duplicate = [callback = r.duplicateAction] { callback(); };
    actions.share = [callback = r.shareAction] { callback(); };
    actions.remove = [callback = r.deleteAction] { callback(); };
    auto *cubit = new SavedWorkoutOptionsCubit(std::move(actions), closerOf(data));
    return pageOf(kBankViews, "SavedWorkoutOptionsPage.qml", {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}},
                  {cubit});
}

PageContent workoutBankOptionsPage(const RouteData &data, const WorkoutPageServices &s) {
    const auto &r = recordOf<router::WorkoutBankOptionsRouteArgs>(data);
    std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
    WorkoutBankOptionsCubit::Services services;
    services.plans = &s.plans;
    services.alert = &s.alert;
    services.haptics = s.haptics;
    services.isSessionActive = [session = &s.session] { return session->active() != nullptr; };
    services.unitSystem = [app = &s.app] { return app->unitSystem(); };
    services.chooseDay = [stack] { return chooseDayOn(stack); };
    // The Train tab, with the bank's sheets closed on the router that shows them.
    services.showTrain = [navigation = &s.navigation, stack] {
        stack->popUntilRoot();
        navigation->navigateTo(router::RouteValue{QStringLiteral("TrainRoute"), nullptr, {}});
    };
    services.showSchedule = [navigation = &s.navigation] {
        navigation->navigateTo(router::RouteValue{QStringLiteral("WorkoutPlanScheduleRoute"), nullptr, {}});
    };
    services.closeSheet = closerOf(data);
    auto *cubit = new WorkoutBankOptionsCubit(r.workout.get(), std::move(services));
    return pageOf(kBankViews, "WorkoutBankOptionsPage.qml", {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}},
                  {cubit});
}

constexpr const char *kPlansViews = "qrc:/qt/qml/Korvella/features/workout/view/workout_plans/";

PageContent workoutPlansPage(const RouteData &data, const WorkoutPageServices &s) {
    std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
    WorkoutPlansCubit::Services services;
    services.alert = &s.alert;
    services.plans = &s.plans;
    services.users = s.users;
    services.coach = s.coach;
    services.haptics = s.haptics;
    services.goHome = [navigation = &s.navigation] {
        navigation->navigateTo(router::makeRoute(router::HomeRouteArgs{.initialPage = 0}));
    };
    services.closeMenu = closerOf(data);
    services.openOptions = [stack](std::function<void()> rename, std::function<void()> duplicate,
                                   std::function<void()> remove) {
        stack->pushWithoutWaiting(router::makeRoute(router::WorkoutPlanOptionsRouteArgs{
                                      .onDuplicate = std::move(duplicate),
                                      .onDelete = std::move(remove),
                                      .onRename = std::move(rename)}),
                           QStringLiteral("plans push "));
    };
    auto *cubit = new WorkoutPlansCubit(std::move(services));
    return pageOf(kPlansViews, "WorkoutPlansPage.qml", {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}},
                  {cubit});
}

PageContent workoutPlanOptionsPage(const RouteData &data, const WorkoutPageServices &) {
    const auto &r = recordOf<router::WorkoutPlanOptionsRouteArgs>(data);
    WorkoutPlanOptionsCubit::Actions actions;
    actions.rename = [callback = r.onRename] { callback(); };
    actions.duplicate = [callback = r.onDuplicate] { callback(); };
    actions.remove = [callback = r.onDelete] { callback(); };
    auto *cubit = new WorkoutPlanOptionsCubit(std::move(actions), closerOf(data));
    return pageOf(kPlansViews, "WorkoutPlanOptionsPage.qml", {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}},
                  {cubit});
}

constexpr const char *kSettingsViews = "qrc:/qt/qml/Korvella/features/workout/view/workout_plan_settings/";

template <typename E>
QCoro::Task<std::optional<E>> pickValueOn(std::shared_ptr<router::RouteActions> router, QString routeName) {
    const QVariant result = co_await pushForResult(router, {routeName, nullptr, {}});
    if (result.metaType() != QMetaType::fromType<E>()) co_return std::nullopt;
    co_return result.value<E>();
}

PageContent workoutPlanSettingsPage(const RouteData &data, const WorkoutPageServices &s) {
    std::shared_ptr<router::RouteActions> stack = router::routeActions(data);
    WorkoutPlanSettingsCubit::Services services;
    services.plans = &s.plans;
    services.logs = &s.logs;
    services.notifications = s.notifications;
    services.profiles = s.profiles;
    services.users = s.users;
    services.coach = s.coach;
    services.haptics = s.haptics;
    auto &n = services.navigation;
    n.pickTime = [stack](QTime initial, QString title) -> QCoro::Task<std::optional<QTime>> {
        if (!stack->available()) co_return std::nullopt;
        auto sheets = stack->sheets();
        co_return co_await showTimeOfDayPicker(sheets, initial, title);
    };
    n.pickMuscles = [stack](std::vector<SplitCategory> preSelected)
        -> QCoro::Task<std::optional<std::vector<SplitCategory>>> {
        router::RouteValue route = router::makeRoute(router::MuscleSelectorRouteArgs{
            .preSelectedMuscles = std::move(preSelected), .requiredNumberOfMuscles = -1, .injuryMode = false});
        const QVariant result = co_await pushForResult(stack, std::move(route));
        if (!result.isValid() || !result.canConvert<QStringList>()) co_return std::nullopt;
        std::vector<SplitCategory> out;
        for (const QString &name : result.toStringList()) {
            const auto category = tryFromString<SplitCategory>(name.toStdString());
            if (!category) co_return std::nullopt;
            out.push_back(*category);
        }
        co_return out;
    };
    n.openEquipmentProfiles = [stack](std::shared_ptr<UserEquipmentProfile> current, std::shared_ptr<WorkoutPlan> plan,
                                      std::function<void(std::shared_ptr<UserEquipmentProfile>)> onApply) {
        stack->pushWithoutWaiting(router::makeRoute(router::EquipmentProfilesRouteArgs{
                                      .targetWorkoutPlan = std::move(plan),
                                      .selectionMode = false,
                                      .currentEquipmentProfile = std::move(current),
                                      .onApplyPressed = std::move(onApply)}),
                           QStringLiteral("plan settings push "));
    };
    n.pickGoal = [stack] { return pickValueOn<GoalType>(stack, QStringLiteral("WorkoutPlanGoalOptionsRoute")); };
    n.pickDifficulty = [stack] {
        return pickValueOn<ExperienceLevel>(stack, QStringLiteral("WorkoutPlanDifficultyOptionsRoute"));
    };
    n.openPlans = [stack] {
        stack->pushWithoutWaiting({QStringLiteral("WorkoutPlansRoute"), nullptr, {}}, QStringLiteral("plan settings push "));
    };
    n.closeSheet = closerOf(data);
    auto *cubit = new WorkoutPlanSettingsCubit(std::move(services));
    return pageOf(kSettingsViews, "WorkoutPlanSettingsPage.qml", {{QStringLiteral("cubit"), QVariant::fromValue(cubit)}},
                  {cubit});
}

PageContent planValueOptionsPage(const RouteData &data, std::vector<PlanValueOptions::Row> rows) {
    auto *options = new PlanValueOptions(std::move(rows), popOwnRouteAction(data));
    return pageOf(kSettingsViews, "PlanValueOptionsPage.qml", {{QStringLiteral("options"), QVariant::fromValue(options)}},
                  {options});
}

PageContent goalOptionsPage(const RouteData &data, const WorkoutPageServices &) {
    return planValueOptionsPage(data, PlanValueOptions::goalRows());
}

PageContent difficultyOptionsPage(const RouteData &data, const WorkoutPageServices &) {
    return planValueOptionsPage(data, PlanValueOptions::difficultyRows());
}

PageContent workoutSharePage(const RouteData &data, const WorkoutPageServices &s) {
    const auto &r = recordOf<router::WorkoutShareRouteArgs>(data);
    auto *cubit = new WorkoutShareCubit(r.workout.get(), s.haptics, closerOf(data));
    ShareCardController::Services share;
    share.share = s.share;
    share.analytics = s.analytics;
    share.progress = s.progress;
    share.haptics = s.haptics;
    auto *controller = new ShareCardController(r.analyticsEvent.get(), std::move(share));
    controller->setShowLogo(true);
    return pageOf("qrc:/qt/qml/Korvella/features/workout/view/workout_share/", "WorkoutSharePage.qml",
                  {{QStringLiteral("cubit"), QVariant::fromValue(cubit)},
                   {QStringLiteral("shareController"), QVariant::fromValue(controller)}},
                  {controller, cubit});
}

using Builder = PageContent (*)(const RouteData &, const WorkoutPageServices &);

const std::vector<std::pair<const char *, Builder>> &entries() {
    static const std::vector<std::pair<const char *, Builder>> list{
        {"WorkoutBankRoute", workoutBankPage},
        {"SavedWorkoutOptionsRoute", savedWorkoutOptionsPage},
        {"WorkoutBankOptionsRoute", workoutBankOptionsPage},
        {"WorkoutPlansRoute", workoutPlansPage},
        {"WorkoutShareRoute", workoutSharePage},
        {"WorkoutPlanSettingsRoute", workoutPlanSettingsPage},
        {"WorkoutPlanGoalOptionsRoute", goalOptionsPage},
        {"WorkoutPlanDifficultyOptionsRoute", difficultyOptionsPage},
        {"WorkoutPlanOptionsRoute", workoutPlanOptionsPage},
    };
    return list;
}

}  // namespace workout_plan_pages

using workout_plan_pages::entries;

QStringList workoutPlanPageRoutes() {
    QStringList names;
    for (const auto &[route, build] : entries()) names << QLatin1String(route);
    return names;
}

void registerWorkoutPlanPages(router::PageRegistry &pages, const WorkoutPageServices &services) {
    for (const auto &[route, build] : entries()) {
        pages.registerPage(QLatin1String(route),
                           [build = build, services](const RouteData &data) { return build(data, services); });
    }
}

void unregisterWorkoutPlanPages(router::PageRegistry &pages) {
    for (const auto &[route, build] : entries()) pages.unregisterPage(QLatin1String(route));
}

}  // namespace korvella
