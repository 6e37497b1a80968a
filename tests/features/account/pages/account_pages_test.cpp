// The account sheets as the router builds them, on the embedded backend:
// pushed through the root router with their records, drawn headless in both
// directions and driven by taps and typing. The password-reset dialog's
// close pops its sheet; the sign-in sheet shows its errors after an edit, a
// failure as a toast, and its delete road ends on the landing page.

#include "accounts/accounts_fixture.h"
#include "features/account/auth_fakes.h"

#include "features/account/pages/account_pages.h"
#include "features/setup/pages/setup_pages.h"
#include "navigation/route_args.h"
#include "navigation/route_args_account.h"
#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "features/account/view/authentication_page_controller.h"
#include "features/account/view/forgot_password_controller.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "ui/icons/icon_fonts.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"
#include "support/recording_health_kit.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "core/async.h"
#include "platform/apple/haptics.h"
#include "support/locale_scopes.h"
#include "support/text_fit.h"
#include "support/view_harness.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"

#include <QQmlContext>
#include <QQmlProperty>
#include <QFont>
#include <QFontDatabase>
#include <QQuickItem>

namespace korvella::test::account_pages_test {
namespace {

using router::RouteRow;
using router::StackRouter;

using RecordingOverlay = RecordingSheetOverlay;

// The sign-in sheet with a host for dialogs above it.
constexpr char kSignInScreen[] = R"(
import QtQuick
import Korvella
Item {
    id: w
    required property AuthenticationPageController controller
    property bool rtl: false
    LayoutMirroring.enabled: w.rtl
    LayoutMirroring.childrenInherit: true
    Rectangle { anchors.fill: parent; color: "#14142B" }
    AuthenticationPage { anchors.fill: parent; controller: w.controller }
    Item { objectName: "dialogHost"; anchors.fill: parent; z: 10 }
}
)";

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
        // As the app does at start-up: the sheet draws the providers' marks with the brands font.
        IconFonts::ensureLoaded();
        AccountsTest::SetUp();
        if (HasFatalFailure()) return;
        registerAccountPages(pages, AccountPageServices{
                                        .users = makeUserService(),
                                        .overlay = overlay,
                                        .dialogs = [this] { return dialogs.get(); },
                                        .haptics = &haptics,
                                        .scheduler = &time,
                                    },
                             std::make_shared<SignInPageServices>(SignInPageServices{
                                 .analytics = analytics,
                                 .workoutPlans = plans,
                                 .nutrition = nutrition,
                                 .exerciseLogs = nullptr,
                                 .healthKit = health,
                                 .prefs = prefs,
                                 .coach = coach,
                             }));
        registerSetupPages(pages, SetupPageServices{.coach = coach, .scheduler = &time});
        rows = {{"root", "StartRoute", nullptr, router::RouteKind::standard, "start", true, false,
                 router::RouteMeta::none, router::ChildHost::none, "StartPage", nullptr, router::ArgsRule::none}};
        for (const RouteRow &row : router::appRouteRows()) {
            if (!row.name || !QStringList{"ForgotPasswordRoute", "AuthenticationRoute", "LandingRoute", "HomeRoute"}
                                  .contains(QLatin1String(row.name)))
                continue;
            RouteRow copy = row;
            copy.initial = false;
            copy.guarded = false;
            rows.push_back(copy);
        }
        ASSERT_EQ(rows.size(), 5u);
        root = std::make_unique<StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); }, router::ObserverBuilder{},
            &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        view.reset();
        view_.reset();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unregisterAccountPages(pages);
        unregisterSetupPages(pages);
        AccountsTest::TearDown();
    }

    // Pushes the sheet with `address` and draws it.
    ForgotPasswordController *open(const QString &address, bool rtl = false) {
        runDetached(root->push(router::makeRoute(router::ForgotPasswordRouteArgs{.emailAddress = address})));
        QCoreApplication::processEvents();
        if (topName() != QLatin1String("ForgotPasswordRoute")) return nullptr;
        const router::PageContent &page = root->top()->page();
        EXPECT_TRUE(page.source.toString().endsWith(QLatin1String("features/account/view/ForgotPasswordScreen.qml")));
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

    // Pushes the sign-in sheet in `view` and draws it; `result` gets what it pops with.
    AuthenticationPageController *openSignIn(EAuthenticationView view, bool rtl = false,
                                             std::shared_ptr<QVariant> result = nullptr) {
        runDetached([this, view, result]() -> QCoro::Task<void> {
            auto pushed = root->push(router::makeRoute(router::AuthenticationRouteArgs{.view = view}));
            QVariant value = co_await std::move(pushed);
            if (result) *result = value;
        });
        QCoreApplication::processEvents();
        if (topName() != QLatin1String("AuthenticationRoute")) return nullptr;
        const router::PageContent &page = root->top()->page();
        auto *controller = qobject_cast<AuthenticationPageController *>(
            page.properties.value(QStringLiteral("controller")).value<QObject *>());
        view_ = std::make_unique<ViewHarness>();
        view_->resize(390, 844);
        if (!view_->loadSource(kSignInScreen, {{QStringLiteral("controller"), QVariant::fromValue(controller)},
                                               {QStringLiteral("rtl"), rtl}}))
            return nullptr;
        dialogs = std::make_unique<ItemAdaptiveDialogPresenter>(
            view_->engine(), view_->item(QStringLiteral("dialogHost")), view_->item(QStringLiteral("dialogHost")));
        return controller;
    }

    NullAnalytics analytics;
    NullWorkoutPlanService plans;
    SilentNutrition nutrition;
    RecordingHealthKit health;
    std::shared_ptr<RecordingCoach> coach = std::make_shared<RecordingCoach>();
    std::unique_ptr<ViewHarness> view_;
    router::PageRegistry pages;
    RecordingOverlay overlay;
    RecordingHaptics haptics;
    std::vector<RouteRow> rows;
    std::unique_ptr<StackRouter> root;
    std::unique_ptr<ViewHarness> view;
    std::unique_ptr<ItemAdaptiveDialogPresenter> dialogs;
};

TEST_F(AccountPages, TheSheetSendsTheTypedAddressAndTheDialogsClosePopsIt) {
    EXPECT_TRUE(accountPageRoutes().contains(QStringLiteral("ForgotPasswordRoute")));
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
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Loading"), QStringLiteral("dismiss")}));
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

TEST_F(AccountPages, TheSignInSheetShowsErrorsAfterAnEditAFailureAsAToastAndLogsIn) {
    const QString uid = signUp();  // ann@example.com, "secret-1"
    awaitTask(backend->signOut());
    auto result = std::make_shared<QVariant>();
    ASSERT_NE(openSignIn(EAuthenticationView::login, false, result), nullptr);
    ViewHarness &v = *view_;
    ASSERT_TRUE(v.waitUntil([&] { return v.item(QStringLiteral("authenticationSheet"))->height() > 0; }));
    EXPECT_EQ(v.text(QStringLiteral("authenticationTitle")), QStringLiteral("Welcome back!"));
    for (const char *key : {"authentication_screen_email_field", "authentication_screen_password_field",
                            "authentication_screen_login_button", "authentication_screen_forgot_password_button",
                            "authentication_screen_apple_button", "authentication_screen_google_button"}) {
        QQuickItem *item = v.item(QString::fromLatin1(key));
        ASSERT_NE(item, nullptr) << key;
        EXPECT_EQ(QQmlProperty::read(item, QStringLiteral("Accessible.name"), qmlContext(item)).toString(),
                  QString::fromLatin1(key));
    }
    // The providers' marks stand before their texts, drawn with the brands
    // font the app embeds.
    for (const auto &[mark, codePoint] : {std::pair{"authenticationAppleMark", U'\uF179'},
                                          std::pair{"authenticationGoogleMark", U'\uF1A0'}}) {
        ASSERT_TRUE(v.isVisible(QString::fromLatin1(mark))) << mark;
        EXPECT_EQ(v.text(QString::fromLatin1(mark)), QString::fromUcs4(&codePoint, 1)) << mark;
        EXPECT_EQ(v.property(QString::fromLatin1(mark), "font").value<QFont>().family(),
                  QStringLiteral("Font Awesome 6 Brands"))
            << mark;
    }
    ASSERT_TRUE(IconFonts::ensureLoaded());
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Font Awesome 6 Brands")));
    EXPECT_FALSE(v.isVisible(QStringLiteral("authenticationDeleteDataButton")));
    EXPECT_FALSE(v.isVisible(QStringLiteral("authentication_screen_email_fieldError")));
    EXPECT_EQ(v.property(QStringLiteral("authentication_screen_login_button"), "title").toString(),
              QStringLiteral("Log in"));
    v.screenshot(QStringLiteral("sign_in_login"));

    v.type(QStringLiteral("authentication_screen_email_field"), QStringLiteral("ann@"));
    EXPECT_TRUE(v.isVisible(QStringLiteral("authentication_screen_email_fieldError")));
    EXPECT_EQ(v.text(QStringLiteral("authentication_screen_email_fieldError")),
              QStringLiteral("Please enter a valid email"));
    EXPECT_FALSE(v.isVisible(QStringLiteral("authentication_screen_password_fieldError")));

    // The eye: hidden first, shown after a tap.
    constexpr int kPassword = 2, kNormal = 0;  // TextInput.EchoMode
    EXPECT_EQ(v.property(QStringLiteral("authentication_screen_password_field"), "echoMode").toInt(), kPassword);
    v.click(QStringLiteral("authenticationPasswordToggle"));
    EXPECT_EQ(v.property(QStringLiteral("authentication_screen_password_field"), "echoMode").toInt(), kNormal);

    v.type(QStringLiteral("authentication_screen_email_field"), QStringLiteral("example.com"));
    v.type(QStringLiteral("authentication_screen_password_field"), QStringLiteral("wrong-1"));
    EXPECT_FALSE(v.isVisible(QStringLiteral("authentication_screen_email_fieldError")));
    v.click(QStringLiteral("authentication_screen_login_button"));
    ASSERT_TRUE(v.waitUntil([&] { return !overlay.calls.filter(QStringLiteral("toast:")).isEmpty(); }));
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Loading"),
                                          QStringLiteral("toast:Wrong email/password combination.")}));
    EXPECT_EQ(topName(), QStringLiteral("AuthenticationRoute"));
    v.screenshot(QStringLiteral("sign_in_failed"));

    // The right password: health asked, the sheet pops with true, the home
    // page replaces the route under it.
    QQuickItem *password = v.item(QStringLiteral("authentication_screen_password_field"));
    password->setProperty("text", QString());
    v.type(QStringLiteral("authentication_screen_password_field"), QStringLiteral("secret-1"));
    v.click(QStringLiteral("authentication_screen_login_button"));
    ASSERT_TRUE(v.waitUntil([&] { return topName() == QLatin1String("HomeRoute"); })) << topName().toStdString();
    EXPECT_EQ(root->depth(), 1);
    EXPECT_EQ(*result, QVariant(true));
    EXPECT_EQ(health.authorisations, 1);
    EXPECT_EQ(userService->currentUserId(), uid);
    view_.reset();
}

// The line over the terms links, long in these languages, wraps inside the
// sheet, and the links stay below it.
class SignInTerms : public AccountPages, public ::testing::WithParamInterface<std::string> {};
TEST_P(SignInTerms, TheAgreementLineWrapsInsideTheSheet) {
    const QString language = QString::fromStdString(GetParam());
    AppLocaleScope scope(language);
    ASSERT_TRUE(IconFonts::ensureLoaded());
    ASSERT_NE(openSignIn(EAuthenticationView::login, language == QLatin1String("ar")), nullptr);
    ViewHarness &v = *view_;
    ASSERT_TRUE(v.waitUntil([&] { return v.item(QStringLiteral("authenticationSheet"))->height() > 0; }));
    QQuickItem *line = v.item(QStringLiteral("authenticationByRegistering"));
    EXPECT_EQ(line->property("text").toString(), Translations().by_registering());
    EXPECT_TRUE(textFitsIn(line, sceneRectOf(v.item(QStringLiteral("authenticationSheet")))));
    EXPECT_GE(sceneRectOf(v.item(QStringLiteral("authenticationTermsButton"))).top(),
              sceneRectOf(line).bottom() - 0.5);
    v.screenshot(QStringLiteral("sign_in_terms_") + language);
    view_.reset();
}
INSTANTIATE_TEST_SUITE_P(Languages, SignInTerms, ::testing::Values("de", "ja", "ar"),
                         [](const auto &info) { return info.param; });

TEST_F(AccountPages, AGuestsSheetDeletesTheDataAndEndsOnTheLandingPageWithTheCoachHidden) {
    awaitTask(userService->createLocalUser(QStringLiteral("Ann")));
    prefs.setString(UserService::unauthenticatedUserIdKey, *userService->currentUser()->unauthenticatedUserId);
    ASSERT_NE(openSignIn(EAuthenticationView::signup, true), nullptr);
    ViewHarness &v = *view_;
    ASSERT_TRUE(v.waitUntil([&] { return v.item(QStringLiteral("authenticationSheet"))->height() > 0; }));
    EXPECT_EQ(v.text(QStringLiteral("authenticationTitle")),
              QStringLiteral("Claim your account and get your personalized plan"));
    ASSERT_TRUE(v.isVisible(QStringLiteral("authenticationDeleteDataButton")));
    // The mail icon sits on the right, right to left.
    QQuickItem *field = v.item(QStringLiteral("authentication_screen_email_field"));
    EXPECT_GT(v.item(QStringLiteral("authentication_screen_email_fieldIcon"))->x(), field->width() / 2);
    // A guest's sheet slides in after its delay.
    time.advance(std::chrono::seconds(3));
    ASSERT_TRUE(v.waitUntil([&] {
        return v.item(QStringLiteral("authenticationPage"))->property("slide").toDouble() == 0.0;
    }, 4000));
    v.screenshot(QStringLiteral("sign_in_signup_rtl"));
    // The content ends above the coach's character (20 above the bottom
    // edge, 70 across), and scrolled to its end the delete button is in
    // view above it, where it is tapped.
    {
        QQuickItem *content = v.item(QStringLiteral("authenticationContent"));
        ASSERT_NE(content, nullptr);
        const double characterTop = v.window()->height() - (20 + 70) * v.scale().width;
        EXPECT_LE(content->mapToScene(QPointF(0, content->height())).y(), characterTop + 0.5);
        const double end = content->property("contentHeight").toDouble() - content->height();
        ASSERT_GT(end, 0.0);   // the delete button lies beyond the first view
        content->setProperty("contentY", end);
        QQuickItem *remove = v.item(QStringLiteral("authenticationDeleteDataButton"));
        const double removeBottom = remove->mapToScene(QPointF(0, remove->height())).y();
        EXPECT_LE(removeBottom, characterTop + 0.5);
        EXPECT_GE(remove->mapToScene(QPointF(0, 0)).y(), content->mapToScene(QPointF(0, 0)).y());
        v.screenshot(QStringLiteral("sign_in_signup_scrolled_rtl"));
    }

    v.click(QStringLiteral("authenticationDeleteDataButton"));
    ASSERT_TRUE(v.waitUntil([&] { return v.item(QStringLiteral("adaptiveDialog")) != nullptr; }));
    EXPECT_EQ(v.text(QStringLiteral("adaptiveDialogTitle")), QStringLiteral("Deleting Data"));
    v.click(QStringLiteral("adaptiveDialogAction:1"));
    ASSERT_TRUE(v.waitUntil([&] { return topName() == QLatin1String("LandingRoute"); })) << topName().toStdString();
    EXPECT_EQ(root->depth(), 1);
    EXPECT_EQ(coach->calls, QStringList{QStringLiteral("hide")});
    EXPECT_FALSE(userService->currentUser()->unauthenticatedUserId);
    view_.reset();
}

}  // namespace
}  // namespace korvella::test::account_pages_test
