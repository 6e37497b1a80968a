#include "shell/root/setup_shell_hooks.h"

#include "core/async.h"
#include "features/setup/cubit/setup_navigation_protocol.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"

#include <QPointer>

namespace korvella {

namespace {

// The whole stack of the router that shows the questionnaire replaced by
// the home page on its first page.
class StackRouterSetupNavigation : public SetupNavigationProtocol {
public:
    explicit StackRouterSetupNavigation(router::StackRouter *router) : router_(router) {}
    bool replaceStackWithHome() override {
        if (!router_) return false;
        QPointer<router::StackRouter> router = router_;
        runDetached(
            [router]() -> QCoro::Task<void> {
                if (!router) co_return;
                router::RouteValue home = router::makeRoute(router::HomeRouteArgs{.initialPage = 0});
                co_await router->replaceAll(std::move(home));
            },
            QStringLiteral("setup home"));
        return true;
    }

private:
    QPointer<router::StackRouter> router_;
};

}  // namespace

SetupPageHooks setupShellHooks(AppCubit &app) {
    SetupPageHooks hooks;
    hooks.navigation = [](const router::RouteData &data) -> std::shared_ptr<SetupNavigationProtocol> {
        auto *stack = dynamic_cast<router::StackRouter *>(data.router);
        if (!stack) return nullptr;
        return std::make_shared<StackRouterSetupNavigation>(stack);
    };
    QPointer<AppCubit> state(&app);
    hooks.locale = [state]() { return state ? state->state().locale.toString() : QString(); };
    return hooks;
}

}  // namespace korvella
