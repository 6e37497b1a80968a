// The sign-in sheet's rules as tables (entrance, size, drag-to-close, delete
// button, title, the reaction to each change of the holder's state), and
// the controller's roads on fakes: success in each mode, forgot-password,
// and the delete-data dialog.

#include "accounts/accounts_fixture.h"
#include "features/account/auth_fakes.h"

#include "features/account/view/authentication_page_controller.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "platform/apple/haptics.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"
#include "ui/adaptive_dialog.h"
#include "ui/progress_overlay_protocol.h"
#include "services/nutrition/nutrition_service_protocol.h"

namespace korvella::test::authentication_page_controller_test {
namespace {

using Kind = SheetReaction::Kind;

struct LayoutCase {
    const char *name;
    bool idStored;
    bool preventDismiss;
    SheetLayout layout;
    bool dragClosesAtMinimum;
};
void PrintTo(const LayoutCase &c, std::ostream *os) { *os << c.name; }

const LayoutCase kLayouts[] = {
    {"NoIdDismissible", false, false, {0.0, 0.85, 0.65, false}, true},
    {"NoIdPreventDismiss", false, true, {0.0, 0.85, 0.85, false}, false},
    {"IdStoredDismissible", true, false, {1.0, 0.85, 0.65, true}, false},
    {"IdStoredPreventDismiss", true, true, {1.0, 0.85, 0.85, true}, false},
};

class SheetLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayoutTable, GivesEntranceSizeDragAndDeleteButton) {
    const LayoutCase &c = GetParam();
    const SheetLayout layout = AuthenticationPageController::layoutFor(c.idStored, c.preventDismiss);
    EXPECT_EQ(layout, c.layout);
    EXPECT_EQ(AuthenticationPageController::dragCloses(c.preventDismiss, c.idStored, layout.minExtent,
                                                       layout.minExtent),
              c.dragClosesAtMinimum);
    // Above the minimum nothing closes.
    EXPECT_FALSE(AuthenticationPageController::dragCloses(c.preventDismiss, c.idStored, layout.minExtent + 0.01,
                                                          layout.minExtent));
}
INSTANTIATE_TEST_SUITE_P(Cases, SheetLayoutTable, ::testing::ValuesIn(kLayouts),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AuthenticationPageRules, TheTitleFollowsTheModeUnlessACustomOneIsGiven) {
    using C = AuthenticationPageController;
    EXPECT_EQ(C::titleFor(std::nullopt, EAuthenticationView::login), QStringLiteral("Welcome back!"));
    EXPECT_EQ(C::titleFor(std::nullopt, EAuthenticationView::signup),
              QStringLiteral("Claim your account and get your personalized plan"));
    for (const auto view : {EAuthenticationView::login, EAuthenticationView::signup}) {
        EXPECT_EQ(C::titleFor(QStringLiteral("Save your progress"), view), QStringLiteral("Save your progress"));
    }
}

AuthenticationState withStatus(SubmissionStatus status, std::optional<QString> message = std::nullopt) {
    AuthenticationState s;
    s = s.copyWith(status, {.errorMessage = std::move(message)});
    return s;
}

struct ReactionCase {
    const char *name;
    AuthenticationState before;
    AuthenticationState after;
    SheetReaction reaction;
};
void PrintTo(const ReactionCase &c, std::ostream *os) { *os << c.name; }

const QString kGeneric =
    QStringLiteral("There was an error with your authentication, please check your connection and try again");

std::vector<ReactionCase> reactionCases() {
    using S = SubmissionStatus;
    AuthenticationState edited = withStatus(S::initial);
    edited.email = authentication::Email(QStringLiteral("a"));
    return {
        {"InitialToInProgress", withStatus(S::initial), withStatus(S::inProgress), {Kind::loading, "Loading"}},
        {"FailureWithMessage", withStatus(S::inProgress), withStatus(S::failure, QStringLiteral("Wrong")),
         {Kind::toast, "Wrong"}},
        {"FailureWithoutMessage", withStatus(S::inProgress), withStatus(S::failure), {Kind::toast, kGeneric}},
        {"SameFailureAgain", withStatus(S::failure, QStringLiteral("Wrong")),
         withStatus(S::failure, QStringLiteral("Wrong")), {}},
        {"AnotherFailure", withStatus(S::failure, QStringLiteral("Wrong")),
         withStatus(S::failure, QStringLiteral("Gone")), {Kind::toast, "Gone"}},
        {"EditAfterFailure", withStatus(S::failure, QStringLiteral("Wrong")), edited, {Kind::dismiss, {}}},
        {"EditWhileInitial", withStatus(S::initial), edited, {}},
        {"Success", withStatus(S::inProgress), withStatus(S::success), {Kind::success, {}}},
    };
}

class SheetReactionTable : public ::testing::TestWithParam<ReactionCase> {};

TEST_P(SheetReactionTable, ReactsOnlyToAChangedStatusOrANewFailure) {
    const ReactionCase &c = GetParam();
    EXPECT_EQ(AuthenticationPageController::reactionTo(c.before, c.after), c.reaction);
}
INSTANTIATE_TEST_SUITE_P(Cases, SheetReactionTable, ::testing::ValuesIn(reactionCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// --- The controller on fakes ---

using RecordingOverlay = RecordingSheetOverlay;

struct ScriptedDialogs : AdaptiveDialogPresenterProtocol {
    QCoro::Task<std::optional<QString>> showAdaptiveDialog(AdaptiveDialogRequest request) override {
        shown.push_back(request);
        co_return answer;
    }
    std::optional<QString> answer;
    std::vector<AdaptiveDialogRequest> shown;
};

class AuthenticationPageControllerTest : public AccountsTest {
protected:
    void TearDown() override {
        if (controller) controller->sheetClosed();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AccountsTest::TearDown();
    }

    AuthenticationPageController &make(EAuthenticationView view, std::optional<QString> localId = std::nullopt) {
        if (!userService) makeUserService();
        auto *cubit = new AuthenticationCubit(view, AuthenticationCubit::Services{
                                                        .users = *userService,
                                                        .analytics = analytics,
                                                        .workoutPlans = plans,
                                                        .nutrition = nutrition,
                                                        .overlay = overlay,
                                                        .prefs = prefs,
                                                        .coach = coach,
                                                        .haptics = &haptics,
                                                        .clock = &time,
                                                        .scheduler = &time,
                                                    });
        AuthenticationPageActions actions;
        actions.popSheet = [this](QVariant v) {
            events << (v.isValid() ? QStringLiteral("pop:") + v.toString() : QStringLiteral("pop"));
        };
        actions.sheetStillOnTop = [this] { return sheetInPlaceOfAPage; };
        actions.pushForgotPassword = [this](QString a) { events << QStringLiteral("forgot:") + a; };
        actions.replaceRootWithHome = [this] { events << QStringLiteral("home"); };
        actions.replaceRootWithLanding = [this] { events << QStringLiteral("landing"); };
        actions.authorizeHealthKit = [this]() -> QCoro::Task<bool> {
            events << QStringLiteral("health");
            co_await sleepFor(std::chrono::seconds(1), time);
            events << QStringLiteral("health answered");
            co_return false;  // refused: the sheet goes on all the same
        };
        actions.dialogs = dialogs;
        actions.overlay = &overlay;
        actions.coach = coach;
        actions.haptics = &haptics;
        controller = new AuthenticationPageController(cubit, {}, std::move(localId), std::move(actions));
        return *controller;
    }

    void succeed(EAuthenticationView view) {
        make(view);
        prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("Gina")});
        controller->cubit()->onSignInWithGoogleRequested();
        ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("health")); }));
        EXPECT_FALSE(events.contains(QStringLiteral("pop:true")));  // waits for the answer
        time.advance(std::chrono::seconds(1));
        turnEventLoop();
    }

    NullAnalytics analytics;
    NullWorkoutPlanService plans;
    SilentNutrition nutrition;
    RecordingOverlay overlay;
    RecordingHaptics haptics;
    std::shared_ptr<RecordingCoach> coach = std::make_shared<RecordingCoach>();
    std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
    QStringList events;
    bool sheetInPlaceOfAPage = false;  // its pop leaves it on top
    QPointer<AuthenticationPageController> controller;
};

TEST_F(AuthenticationPageControllerTest, ALoginSuccessAsksForHealthThenPopsWithTrueAndOpensTheHomePage) {
    succeed(EAuthenticationView::login);
    EXPECT_EQ(events, (QStringList{QStringLiteral("health"), QStringLiteral("health answered"),
                                   QStringLiteral("pop:true"), QStringLiteral("home")}));
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Loading"), QStringLiteral("dismiss")}));
}

TEST_F(AuthenticationPageControllerTest, ASignupSuccessPopsWithoutReplacingTheRoute) {
    succeed(EAuthenticationView::signup);
    EXPECT_EQ(events, (QStringList{QStringLiteral("health"), QStringLiteral("health answered"),
                                   QStringLiteral("pop:true")}));
}

// The guest's sign-up that replaced the page under it cannot pop: home
// comes in its place instead of leaving the new account on the sheet.
TEST_F(AuthenticationPageControllerTest, ASignupSheetInPlaceOfAPageOpensHomeOnSuccess) {
    sheetInPlaceOfAPage = true;
    succeed(EAuthenticationView::signup);
    EXPECT_EQ(events, (QStringList{QStringLiteral("health"), QStringLiteral("health answered"),
                                   QStringLiteral("pop:true"), QStringLiteral("home")}));
}

TEST_F(AuthenticationPageControllerTest, EveryFailedAttemptShowsItsToastEvenWhenTheMessageRepeats) {
    make(EAuthenticationView::login);
    for (int i = 0; i < 2; ++i) {
        controller->cubit()->onSignInWithAppleRequested();  // no answer: cancelled
        ASSERT_TRUE(waitUntil([&] { return controller->cubit()->state().status == SubmissionStatus::failure; }));
    }
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Loading"), QStringLiteral("toast:") + kGeneric,
                                          QStringLiteral("loading:Loading"), QStringLiteral("toast:") + kGeneric}));
}

TEST_F(AuthenticationPageControllerTest, ForgotPasswordStartsWithTheAddressOnlyWhenItIsValid) {
    auto &c = make(EAuthenticationView::login);
    c.cubit()->onEmailChanged(QStringLiteral("ann@"));
    c.forgotPassword();
    c.cubit()->onEmailChanged(QStringLiteral("ann@example.com"));
    c.forgotPassword();
    EXPECT_EQ(events, (QStringList{QStringLiteral("forgot:"), QStringLiteral("forgot:ann@example.com")}));
}

TEST_F(AuthenticationPageControllerTest, DeleteDataAsksThenDeletesAndLandsWithTheCoachHidden) {
    auto &c = make(EAuthenticationView::signup, QStringLiteral("local-1"));
    EXPECT_TRUE(c.showsDeleteButton());
    EXPECT_DOUBLE_EQ(c.entranceStart(), 1.0);
    c.pop();  // a guest's sheet is not dragged shut
    EXPECT_TRUE(events.isEmpty());

    dialogs->answer = std::nullopt;  // dismissed by the barrier
    c.deleteData();
    turnEventLoop();
    dialogs->answer = QStringLiteral("false");  // cancel
    c.deleteData();
    turnEventLoop();
    EXPECT_TRUE(events.isEmpty());
    ASSERT_EQ(dialogs->shown.size(), 2u);
    const AdaptiveDialogRequest &dialog = dialogs->shown[0];
    EXPECT_EQ(dialog.title, QStringLiteral("Deleting Data"));
    EXPECT_EQ(dialog.message,
              QStringLiteral("Are you sure you want to delete all your saved data and start onboarding again?"));
    ASSERT_EQ(dialog.actions.size(), 2u);
    EXPECT_EQ(dialog.actions[0].label, QStringLiteral("Cancel"));
    EXPECT_EQ(dialog.actions[1].label, QStringLiteral("Delete"));
    EXPECT_TRUE(dialog.actions[1].isDestructive);
    EXPECT_TRUE(dialog.barrierDismissible);

    dialogs->answer = QStringLiteral("true");
    c.deleteData();
    ASSERT_TRUE(waitUntil([&] { return events.contains(QStringLiteral("landing")); }));
    EXPECT_EQ(events, (QStringList{QStringLiteral("pop"), QStringLiteral("landing")}));
    EXPECT_EQ(coach->calls, QStringList{QStringLiteral("hide")});
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

TEST_F(AuthenticationPageControllerTest, AClosedSheetReleasesItsHolderAndDisablesTheProviderButtons) {
    auto &c = make(EAuthenticationView::login);
    QPointer<AuthenticationCubit> cubit = c.cubit();
    EXPECT_TRUE(c.providerButtonsEnabled());
    EXPECT_TRUE(c.appleButtonEnabled()) << "the embedded backend asks in its own dialog";
    cubit->close();
    EXPECT_FALSE(c.providerButtonsEnabled());
    EXPECT_FALSE(c.appleButtonEnabled());
    c.sheetClosed();
    controller = nullptr;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(cubit);
}

// An authentication without Apple sign-in, as against a cloud project on
// the desktop.
class WithoutApple : public AuthenticationService {
public:
    using AuthenticationService::AuthenticationService;
    bool offersProviderSignIn(AuthProvider provider) const override { return provider != AuthProvider::apple; }
};

TEST_F(AuthenticationPageControllerTest, WhereAppleSignInDoesNotExistItsButtonIsDisabledAndATapDoesNothing) {
    makeUserService(std::make_shared<WithoutApple>(prefs, *backend));
    auto &c = make(EAuthenticationView::login);
    EXPECT_TRUE(c.providerButtonsEnabled());
    EXPECT_FALSE(c.appleButtonEnabled());
    c.cubit()->onSignInWithAppleRequested();
    turnEventLoop();
    EXPECT_TRUE(prompt.asked.empty());
    EXPECT_TRUE(overlay.calls.isEmpty());
}

}  // namespace
}  // namespace korvella::test::authentication_page_controller_test
