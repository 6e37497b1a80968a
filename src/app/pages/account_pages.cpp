#include "app/pages/account_pages.h"

#include "app/pages/page_route_actions.h"
#include "app/router/route.h"
#include "app/router/route_args.h"
#include "app/router/route_args_account.h"
#include "app/router/stack_router.h"
#include "authentication/view/forgot_password_controller.h"
#include "utilities/components/adaptive_dialog.h"
#include "utilities/services/user/user_service.h"

#include <QUrl>

namespace korvella {

namespace {

constexpr const char *kForgotPasswordRoute = "ForgotPasswordRoute";

// Hands each dialog to the presenter the shell gives when it is shown.
class LateDialogPresenter : public AdaptiveDialogPresenterProtocol {
public:
    explicit LateDialogPresenter(std::function<AdaptiveDialogPresenterProtocol *()> lookup)
        : lookup_(std::move(lookup)) {}
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        AdaptiveDialogPresenterProtocol *presenter = lookup_ ? lookup_() : nullptr;
        if (!presenter) throw std::logic_error("no dialog presenter is available");
        co_return co_await presenter->showAdaptiveDialog(std::move(request));
    }

private:
    std::function<AdaptiveDialogPresenterProtocol *()> lookup_;
};

router::PageContent buildForgotPasswordPage(const router::RouteData &data, const AccountPageServices &s,
                                            const std::shared_ptr<LateDialogPresenter> &dialogs) {
    const auto *record = router::argsAs<router::ForgotPasswordRouteArgs>(data.args);
    if (!record)
        throw router::MissingParameterError(("The page of " + data.declaration.name() + " lacks its record").toStdString());
    UserService *users = &s.users;
    ForgotPasswordServices services;
    services.sendPasswordReset = [users](QString address) { return users->sendPasswordReset(std::move(address)); };
    services.overlay = &s.overlay;
    services.dialogs = dialogs;
    // The sheet's own route only, and only while it is the top one: a route
    // opened above it is never the one the dialog's close takes away.
    services.popSheet = [pop = popOwnRouteAction(data)] { pop(QVariant()); };
    services.haptics = s.haptics;
    services.scheduler = s.scheduler;
    auto *controller = new ForgotPasswordController(record->emailAddress.get(), std::move(services));
    router::PageContent page;
    page.source = QUrl(QStringLiteral("qrc:/qt/qml/Korvella/authentication/view/ForgotPasswordScreen.qml"));
    page.properties.insert(QStringLiteral("controller"), QVariant::fromValue(controller));
    // A request still running when the sheet goes ends first (its overlay
    // is dismissed); the holder then deletes itself.
    page.keepAlive = std::shared_ptr<const void>(controller, [](ForgotPasswordController *c) {
        c->sheetClosed();
    });
    return page;
}

}  // namespace

QStringList accountPageRoutes() { return {QLatin1String(kForgotPasswordRoute)}; }

void registerAccountPages(router::PageRegistry &pages, const AccountPageServices &services) {
    auto dialogs = std::make_shared<LateDialogPresenter>(services.dialogs);
    pages.registerPage(QLatin1String(kForgotPasswordRoute), [services, dialogs](const router::RouteData &data) {
        return buildForgotPasswordPage(data, services, dialogs);
    });
}

void unregisterAccountPages(router::PageRegistry &pages) { pages.unregisterPage(QLatin1String(kForgotPasswordRoute)); }

}  // namespace korvella
