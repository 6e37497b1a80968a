// The password-reset sheet as the router builds it, on the embedded backend:
// pushed through the root router with its record, drawn headless in both
// directions and driven by taps and typing; the dialog's close pops it.

#include "accounts/accounts_fixture.h"

#include "app/pages/account_pages.h"
#include "app/router/route_args.h"
#include "app/router/route_args_account.h"
#include "app/router/route_table.h"
#include "app/router/stack_router.h"
#include "authentication/view/forgot_password_controller.h"
#include "core/async.h"
#include "platform/apple/haptics.h"
#include "support/view_harness.h"
#include "utilities/components/adaptive_dialog.h"
#include "utilities/components/progress_overlay_protocol.h"

#include <QQuickItem>

namespace korvella::test::account_pages_test {
namespace {

using router::RouteRow;
using router::StackRouter;

struct RecordingOverlay : ProgressOverlayProtocol {
    void show(ProgressOverlayStyle, const QString &text) override { calls << text; }
    void dismiss() override { calls << QStringLiteral("dismiss"); }
    QStringList calls;
};

// The sheet with a host for dialogs above it, in either direction.
constexpr char kScreen[] = R"(
import QtQuick
import Korvella
Item {
    id: w
    required property ForgotPasswordController controller
    property bool rtl: false
    LayoutMirroring.enabled: w.rtl
    LayoutMirroring.childrenInherit: true
    Rectangle { anchors.fill: parent; color: "#14142B" }
    ForgotPasswordScreen { anchors.fill: parent; controller: w.controller }
    Item { objectName: "dialogHost"; anchors.fill: parent; z: 10 }
}
)";

class AccountPages : public AccountsTest {
protected:
    void SetUp() override {
        AccountsTest::SetUp();
        if (HasFatalFailure()) return;
        registerAccountPages(pages, AccountPageServices{
                                        .users = makeUserService(),
                                        .overlay = overlay,
                                        .dialogs = [this] { return dialogs.get(); },
                                        .haptics = &haptics,
                                        .scheduler = &time,
                                    });
        rows = {{"root", "StartRoute", nullptr, router::RouteKind::standard, "start", true, false,
                 router::RouteMeta::none, router::ChildHost::none, "StartPage", nullptr, router::ArgsRule::none}};
        for (const RouteRow &row : router::appRouteRows())
            if (row.name && QLatin1String(row.name) == QLatin1String("ForgotPasswordRoute")) rows.push_back(row);
        ASSERT_EQ(rows.size(), 2u);
        root = std::make_unique<StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); }, router::ObserverBuilder{},
            &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        view.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unregisterAccountPages(pages);
        AccountsTest::TearDown();
    }

    // Pushes the sheet with `address` and draws it.
    ForgotPasswordController *open(const QString &address, bool rtl = false) {
        runDetached(root->push(router::makeRoute(router::ForgotPasswordRouteArgs{.emailAddress = address})));
        QCoreApplication::processEvents();
        if (topName() != QLatin1String("ForgotPasswordRoute")) return nullptr;
        const router::PageContent &page = root->top()->page();
        EXPECT_TRUE(page.source.toString().endsWith(QLatin1String("authentication/view/ForgotPasswordScreen.qml")));
        auto *controller =
            qobject_cast<ForgotPasswordController *>(page.properties.value(QStringLiteral("controller")).value<QObject *>());
        view = std::make_unique<ViewHarness>();
        view->resize(390, 844);
        if (!view->loadSource(kScreen, {{QStringLiteral("controller"), QVariant::fromValue(controller)},
                                        {QStringLiteral("rtl"), rtl}}))
            return nullptr;
        dialogs = std::make_unique<ItemAdaptiveDialogPresenter>(view->engine(), view->item(QStringLiteral("dialogHost")),
                                                                view->item(QStringLiteral("dialogHost")));
        return controller;
    }
    QString topName() const { return root->top() ? root->top()->name() : QString(); }

    router::PageRegistry pages;
    RecordingOverlay overlay;
    RecordingHaptics haptics;
    std::vector<RouteRow> rows;
    std::unique_ptr<StackRouter> root;
    std::unique_ptr<ViewHarness> view;
    std::unique_ptr<ItemAdaptiveDialogPresenter> dialogs;
};

TEST_F(AccountPages, TheSheetSendsTheTypedAddressAndTheDialogsClosePopsIt) {
    EXPECT_EQ(accountPageRoutes(), QStringList{QStringLiteral("ForgotPasswordRoute")});
    signUp(QStringLiteral("user@x.com"));
    awaitTask(backend->signOut());
    ForgotPasswordController *sheet = open(QString());
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("forgotPasswordSheet"))->height() > 0; }));
    // 85 % of the window, never more.
    EXPECT_NEAR(view->item(QStringLiteral("forgotPasswordSheet"))->height(), 0.85 * 844, 1.0);
    EXPECT_EQ(view->text(QStringLiteral("forgotPasswordTitle")), QStringLiteral("Forgot Password"));
    EXPECT_EQ(view->text(QStringLiteral("authentication_screen_email_field")), QString());

    view->click(QStringLiteral("forgotPasswordButton"));
    EXPECT_TRUE(view->isVisible(QStringLiteral("forgotPasswordError")));
    EXPECT_EQ(view->text(QStringLiteral("forgotPasswordError")), QStringLiteral("Please enter your email"));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Heavy});
    view->screenshot(QStringLiteral("forgot_password_empty"));

    view->type(QStringLiteral("authentication_screen_email_field"), QStringLiteral(" USER@X.COM "));
    EXPECT_EQ(sheet->email(), QStringLiteral(" USER@X.COM "));
    view->click(QStringLiteral("forgotPasswordButton"));
    ASSERT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("adaptiveDialog")) != nullptr; }));
    EXPECT_EQ(view->text(QStringLiteral("adaptiveDialogTitle")), QStringLiteral("Success"));
    EXPECT_DOUBLE_EQ(view->property(QStringLiteral("forgotPasswordButton"), "opacity").toDouble(), 0.5);
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("Loading"), QStringLiteral("dismiss")}));
    const auto messages = outbox();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["to"], "user@x.com");
    view->screenshot(QStringLiteral("forgot_password_sent"));

    view->click(QStringLiteral("adaptiveDialogAction:0"));
    ASSERT_TRUE(view->waitUntil([&] { return topName() == QLatin1String("StartRoute"); })) << topName().toStdString();
    view.reset();  // the router's host takes the page away with its route
}

TEST_F(AccountPages, RightToLeftTheSheetMirrorsItsField) {
    ForgotPasswordController *sheet = open(QStringLiteral("ann@"), true);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(view->waitUntil([&] { return view->item(QStringLiteral("forgotPasswordSheet"))->height() > 0; }));
    view->click(QStringLiteral("forgotPasswordButton"));
    EXPECT_EQ(view->text(QStringLiteral("forgotPasswordError")), QStringLiteral("Please enter a valid email"));
    QQuickItem *field = view->item(QStringLiteral("authentication_screen_email_field"));
    QQuickItem *icon = view->item(QStringLiteral("forgotPasswordMailIcon"));
    EXPECT_GT(icon->x(), field->width() / 2);  // the mail icon on the right
    view->screenshot(QStringLiteral("forgot_password_rtl"));
}

}  // namespace
}  // namespace korvella::test::account_pages_test
