#include "shell/coach/coach_adapters.h"

#include "shell/chrome/navigation_cubit.h"
#include "shell/navigator_keys.h"
#include "navigation/route.h"
#include "navigation/route_args_account.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"
#include "core/korvella_logger.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"

#include <QLocale>
#include <QPointer>
#include <QTimer>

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

// The coach asks from inside a report of the navigation: replacing the page
// there would destroy the route the report is still about. The page is
// replaced on a later turn of the event loop, once the root navigator is
// mounted (the first page is reported before it is), and only while the
// route last asked from is still the current one (a page reports its nested
// routes right after itself; they join the waiting request).
void CoachNavigationAdapter::replaceWithSignUp() {
    signUp_->from = navigation_.state().currentRoute;
    if (signUp_->pending) return;
    signUp_->pending = true;
    QPointer<NavigationCubit> navigation(&navigation_);
    auto replace = [navigation, request = signUp_] {
        request->pending = false;
        if (!navigation || navigation->state().currentRoute != request->from) return;
        navigation->replace(router::makeRoute(router::AuthenticationRouteArgs{.view = EAuthenticationView::signup}));
    };
    QTimer::singleShot(0, &navigation_, [navigation, replace] {
        NavigatorKey &key = globalNavigatorKey();
        if (key.isMounted()) {
            replace();
            return;
        }
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = QObject::connect(&key, &NavigatorKey::mountedChanged, navigation.data(), [once, replace](bool mounted) {
            if (!mounted) return;
            QObject::disconnect(*once);
            replace();
        });
    });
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

}  // namespace korvella
