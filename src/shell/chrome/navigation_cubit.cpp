#include "shell/chrome/navigation_cubit.h"

#include "shell/router/stack_router.h"
#include "core/async.h"
#include "core/korvella_logger.h"
#include "services/feedback/feedback_service_protocol.h"

namespace korvella {

NavigationCubit::NavigationCubit(router::StackRouter *rootRouter, const RootNavigatorHandle *navigatorKey,
                                 FeedbackServiceProtocol *feedback, QObject *parent)
    : Cubit<NavigationState>(NavigationState{}, parent), rootRouter_(rootRouter), navigatorKey_(navigatorKey),
      feedback_(feedback) {}

const QStringList &NavigationCubit::sectionRouteNames() {
    static const QStringList names{
        "WorkoutHistoryRoute", "WorkoutHistoryContentRoute", "WorkoutRoute", "WorkoutContentRoute",
        "ExercisesRoute", "ExercisesContentRoute", "NutritionRoute", "DayJournalRoute", "DayJournalContentRoute",
        "NutritionHistoryRoute", "NutritionHistoryContentRoute", "MealsRoute", "MealsContentRoute", "InsightsRoute",
        "ChartsRoute", "RecoveryRoute", "AchievementsRoute", "BodyRoute", "BodyWeightRoute", "BodyMeasurementsRoute",
        "BodyPhotosRoute"};
    return names;
}

const QStringList &NavigationCubit::sectionRootRouteNames() {
    static const QStringList names{"TrainRoute", "NutritionRoute", "InsightsRoute", "AchievementsRoute", "BodyRoute"};
    return names;
}

const QStringList &NavigationCubit::sectionBasePaths() {
    static const QStringList paths{"/train-route",
                                   "/train-route/workout-route",
                                   "/train-route/exercises-route",
                                   "/train-route/workout-history-route",
                                   "/nutrition-route",
                                   "/nutrition-route/day-journal-route",
                                   "/nutrition-route/nutrition-history-route",
                                   "/nutrition-route/meals-route",
                                   "/insights-route",
                                   "/insights-route/charts-route",
                                   "/achievements-route",
                                   "/body-route",
                                   "/body-route/body-weight-route",
                                   "/body-route/body-measurements-route",
                                   "/body-route/body-photos-route"};
    return paths;
}

std::optional<QString> NavigationCubit::normalizeMatchedPath(const std::optional<QString> &path) {
    if (!path) return std::nullopt;
    QString p = path->trimmed();
    if (p.isEmpty()) return std::nullopt;
    if (p == QLatin1String("/")) return p;
    if (p.endsWith(QLatin1Char('/'))) p.chop(1);
    if (!p.startsWith(QLatin1Char('/'))) p.prepend(QLatin1Char('/'));
    return p;
}

namespace {
template <typename Call>
void throughRootNavigator(const RootNavigatorHandle *key, const char *what, Call call) {
    router::StackRouter *router = key ? key->mountedRouter() : nullptr;
    if (!router) return;
    runDetached(
        [router, call, what]() -> QCoro::Task<void> {
            try {
                co_await call(*router);
            } catch (...) {
                KorvellaLogger::log(QStringLiteral("[NavigationCubit.") + QLatin1String(what) + QStringLiteral("] failed"),
                                    EKorvellaLoggerLevels::warning, describeCurrentException());
            }
        },
        QStringLiteral("NavigationCubit"));
}
}  // namespace

void NavigationCubit::navigateTo(router::RouteValue route) {
    throughRootNavigator(navigatorKey_, "navigateTo",
                         [route](router::StackRouter &r) -> QCoro::Task<void> { co_await r.navigate(route); });
}

void NavigationCubit::replace(router::RouteValue route) {
    // Detached: this waits until the new route leaves the stack, and a
    // refused replace ends here, logged.
    throughRootNavigator(navigatorKey_, "replace",
                         [route](router::StackRouter &r) -> QCoro::Task<void> { co_await r.replace(route); });
}

void NavigationCubit::goBack() {
    if (!rootRouter_) return;
    for (router::StackRouter *r : rootRouter_->activeStackRouters()) {
        if (r->pop()) return;
    }
}

void NavigationCubit::goHome() {
    emit(state().copyWith({.currentTabRoute = std::optional<QString>(QStringLiteral("none"))}));
    if (rootRouter_) rootRouter_->popUntilRoot();
}

void NavigationCubit::showFeedback() {
    if (canShowFeedback()) feedback_->askQuestion();
}

bool NavigationCubit::canShowFeedback() const { return feedback_ != nullptr && feedback_->supportChatShown(); }

void NavigationCubit::updateRoute(const std::optional<QString> &matchedPath, const QString &routeName, bool didPop) {
    const std::optional<QString> previous = state().currentRoute;
    const std::optional<QString> path = normalizeMatchedPath(matchedPath);
    const bool inBase = path ? sectionBasePaths().contains(*path) : sectionRouteNames().contains(routeName);
    if (routeName == state().currentRoute && didPop == state().didPop && inBase == state().isInSectionBase) return;
    KorvellaLogger::log(QStringLiteral("[NavigationCubit.updateRoute] - Route: ") + routeName +
                        QStringLiteral(", matchedPath: ") + path.value_or(QStringLiteral("null")) +
                        QStringLiteral(", isInSectionBase: ") + (inBase ? QStringLiteral("true") : QStringLiteral("false")));
    emit(state().copyWith(
        {.previousRoute = previous, .currentRoute = routeName, .didPop = didPop, .isInSectionBase = inBase}));
}

void NavigationCubit::updatePath(const QString &path) {
    if (path == state().currentPath) return;
    KorvellaLogger::log(QStringLiteral("[NavigationCubit.updatePath] - Path updated: ") + path);
    emit(state().copyWith({.currentPath = path}));
}

void NavigationCubit::updateRouteType(bool inBottomSheet) {
    if (inBottomSheet == state().inBottomSheetRoute) return;
    emit(state().copyWith({.inBottomSheetRoute = inBottomSheet}));
}

void NavigationCubit::updateTabRoute(const std::optional<QString> &tabName) {
    if (tabName == state().currentTabRoute) return;
    KorvellaLogger::log(QStringLiteral("[NavigationCubit.updateTabRoute] - Tab updated: ") +
                        tabName.value_or(QStringLiteral("null")));
    const NavigationState &s = state();
    const bool adopt = tabName && (s.currentRoute.isEmpty() || s.isInSectionBase ||
                                   sectionRootRouteNames().contains(s.currentRoute));
    NavigationState::Changes c{.currentTabRoute = tabName};
    if (adopt) {
        c.currentRoute = *tabName;
        c.isInSectionBase = true;
    }
    emit(state().copyWith(c));
}

}  // namespace korvella
