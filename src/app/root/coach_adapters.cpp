#include "app/root/coach_adapters.h"

#include "app/navigation/navigation_cubit.h"
#include "app/router/route.h"
#include "app/router/route_args_account.h"
#include "app/router/route_table.h"
#include "app/router/stack_router.h"
#include "app/state/app_cubit.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include <QLocale>

namespace korvella {

CoachPlace CoachNavigationAdapter::currentPlace() const {
    return {navigation_.state().currentRoute, navigation_.state().currentPath};
}

QMetaObject::Connection CoachNavigationAdapter::listen(QObject *context, std::function<void(const CoachPlace &)> listener) {
    return navigation_.listen(context, [listener = std::move(listener)](const NavigationState &s) {
        listener(CoachPlace{s.currentRoute, s.currentPath});
    });
}

// A hand-off to a section whose page is not built yet leaves the user where
// they are, never on the router's plain page.
void CoachNavigationAdapter::navigateTo(const QString &routeName) {
    if (!router::PageRegistry::instance().has(routeName)) {
        KorvellaLogger::log(QStringLiteral("The coach leads to ") + routeName +
                                QStringLiteral(", which has no page yet: the user stays where they are"),
                            EKorvellaLoggerLevels::info);
        return;
    }
    navigation_.navigateTo(router::makeRoute(routeName));
}

void CoachNavigationAdapter::replaceWithSignUp() {
    navigation_.replace(router::makeRoute(router::AuthenticationRouteArgs{.view = EAuthenticationView::signup}));
}

void CoachNavigationAdapter::replaceWithHome(int initialPage) {
    navigation_.replace(router::makeRoute(router::HomeRouteArgs{.initialPage = initialPage}));
}

QCoro::Task<std::optional<bool>> CoachNavigationAdapter::presentSignUpSheet(std::optional<QString> title,
                                                                            bool preventDismiss) {
    router::StackRouter *root = rootRouter_ ? rootRouter_() : nullptr;
    if (!root) co_return std::nullopt;
    auto pushed = root->push(router::makeRoute(router::AuthenticationRouteArgs{
        .view = EAuthenticationView::signup, .customTitle = std::move(title), .preventDismiss = preventDismiss}));
    const QVariant result = co_await std::move(pushed);
    co_return result.isValid() && result.toBool();
}

QLocale CoachAppStateAdapter::locale() const { return QLocale(app_.state().locale.toString()); }

QMetaObject::Connection CoachAppStateAdapter::listen(QObject *context, std::function<void()> listener) {
    return app_.listen(context, [listener = std::move(listener)](const AppState &) { listener(); });
}

bool CoachSessionAdapter::isSessionRunning() const { return activeSession(session_.state()) != nullptr; }

QMetaObject::Connection CoachSessionAdapter::listen(QObject *context, std::function<void()> listener) {
    return session_.listen(context, [listener = std::move(listener)](const WorkoutSessionState &) { listener(); });
}

CoachStatusAdapter::CoachStatusAdapter(AssistantCubit &coach, QObject *parent) : CoachStatusProtocol(parent), coach_(coach) {
    connect(&coach_.presence(), &CoachPresenceProtocol::statusChanged, this, &CoachStatusProtocol::statusChanged);
}

AssistantStatus CoachStatusAdapter::status() const { return coach_.state().status; }
AssistantMode CoachStatusAdapter::mode() const { return coach_.state().mode; }

void CoachStatusAdapter::showWorkoutCompleted(std::shared_ptr<Workout> workout, std::shared_ptr<WorkoutSessionItem> session) {
    coach_.showWorkoutCompleted(std::move(workout), std::move(session));
}

QCoro::Task<void> CoachStatusAdapter::triggerDailyBriefing() { return coach_.triggerDailyBriefing(); }

}  // namespace korvella
