// The sign-in sheet's holder over the real user and authentication services
// on the embedded backend: the inputs, each road with its follow-up steps in
// order, the failures (refused, damaged storage, no answer), the deletion of
// a guest's data, and the legal pages.

#include "accounts/accounts_fixture.h"
#include "features/account/auth_fakes.h"

#include "domain/user/korvella_user.h"
#include "features/account/cubit/authentication_cubit.h"
#include "services/authentication/korvella_auth_exception.h"
#include "core/extensions.h"
#include "features/assistant/cubit/no_coach.h"
#include "platform/apple/haptics.h"
#include "platform/cloud/sqlite_connection.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"
#include "ui/progress_overlay_protocol.h"
#include "services/analytics/kv_analytics_event.h"
#include "services/notifications/url_launcher.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/video_caching_switch.h"

#include <QPointer>
#include <QSignalSpy>

namespace korvella::test::authentication_cubit_test {
namespace {

const QString kGeneric =
    QStringLiteral("There was an error with your authentication, please check your connection and try again");

// Every call of the fakes, in the order made.
struct Calls {
    QStringList list;
    void add(const QString &call) { list << call; }
};

struct RecordingAnalytics : NullAnalytics {
    explicit RecordingAnalytics(Calls &c) : calls(c) {}
    void identify(const KorvellaUser &user) override {
        calls.add(QStringLiteral("identify:") + user.userId.value_or(QStringLiteral("none")));
    }
    void logLoginEvent() override { calls.add(QStringLiteral("loginEvent")); }
    void logSignupEvent() override { calls.add(QStringLiteral("signupEvent")); }
    void logCustomEvent(KVAnalyticsEvent event) override { calls.add(QStringLiteral("event:") + toString(event)); }
    QCoro::Task<void> deleteAllUserData() override {
        calls.add(QStringLiteral("analytics.delete"));
        if (failDelete) throw std::runtime_error("analytics sink unreachable");
        co_return;
    }
    Calls &calls;
    bool failDelete = false;
};

struct RecordingPlans : NullWorkoutPlanService {
    explicit RecordingPlans(Calls &c) : calls(c) {}
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override {
        calls.add(QStringLiteral("plans.save"));
        if (failSave) throw std::runtime_error("plan upload refused");
        co_return;
    }
    QCoro::Task<void> deleteAllWorkoutPlans() override {
        calls.add(QStringLiteral("plans.delete"));
        co_return;
    }
    Calls &calls;
    bool failSave = false;
};

struct RecordingNutrition : NutritionServiceProtocol {
    explicit RecordingNutrition(Calls &c) : calls(c) {}
    void reset() override {}
    void saveAllNutritionDayLogsToDatabase() override { calls.add(QStringLiteral("nutrition.save")); }
    QCoro::Task<void> deleteAllNutritionDayLogs() override {
        calls.add(QStringLiteral("nutrition.delete"));
        co_return;
    }
    Calls &calls;
};

struct RecordingCaching : VideoCachingSwitch {
    explicit RecordingCaching(Calls &c) : calls(c) {}
    QCoro::Task<void> enableCachingForAuthenticatedUser() override {
        calls.add(QStringLiteral("videoCaching"));
        co_return;
    }
    Calls &calls;
};

struct RecordingLauncher : UrlLauncherProtocol {
    bool canLaunchUrl(const QUrl &) override { return true; }
    QCoro::Task<bool> launchUrl(QUrl url) override {
        opened << url.toString();
        co_return true;
    }
    QStringList opened;
};

using RecordingOverlay = RecordingSheetOverlay;

// Collects every log line while alive.
struct LogCapture {
    LogCapture() {
        KorvellaLogger::setSink([this](const LogEntry &e) {
            lines << e.message + QLatin1Char(' ') + e.exception.value_or(QString());
        });
    }
    ~LogCapture() { KorvellaLogger::setSink(nullptr); }
    bool has(const QString &part) const {
        return std::ranges::any_of(lines, [&](const QString &l) { return l.contains(part); });
    }
    QStringList lines;
};

// An authentication service whose e-mail sign-in answers without an id, or
// never answers at all.
class OddAuthentication : public AuthenticationService {
public:
    enum class Mode { noId, silent };
    OddAuthentication(SharedPrefs &prefs, AuthBackend &backend, Mode mode)
        : AuthenticationService(prefs, backend), mode_(mode) {}
    QCoro::Task<std::optional<EmailSignInResult>> signInWithEmailAndPassword(QString, QString) override {
        if (mode_ == Mode::silent) co_await never_.future();
        co_return EmailSignInResult{};
    }
    QCoro::Task<std::optional<QString>> createUser(QString, QString, QString) override {
        if (mode_ == Mode::silent) co_await never_.future();
        co_return std::nullopt;
    }

private:
    Mode mode_;
    Completer<bool> never_;
};

class AuthenticationCubitTest : public AccountsTest {
protected:
    void TearDown() override {
        delete cubit;
        AccountsTest::TearDown();
    }

    // The user service (over `authentication` when given) and the holder in `view`.
    AuthenticationCubit &make(EAuthenticationView view,
                              std::shared_ptr<AuthenticationServiceProtocol> authentication = nullptr) {
        if (!userService) makeUserService(std::move(authentication));
        AuthenticationCubit::Services services{
            .users = *userService,
            .analytics = analytics,
            .workoutPlans = plans,
            .nutrition = nutrition,
            .saveAllExerciseLogs = [this] { calls.add(QStringLiteral("logs.save")); },
            .calculateKorvellaCount = [this](QDateTime from) -> QCoro::Task<void> {
                calls.add(QStringLiteral("recount:") + from.toString(Qt::ISODate));
                co_return;
            },
            .videoCaching = [this]() -> VideoCachingSwitch * { return &caching; },
            .overlay = overlay,
            .prefs = prefs,
            .urlLauncher = &launcher,
            .webSiteUrl = QStringLiteral("https://korvella.example/"),
            .coach = std::make_shared<NoCoach>(),
            .haptics = &haptics,
            .clock = &time,
            .scheduler = &time,
        };
        cubit = new AuthenticationCubit(view, std::move(services));
        statuses.clear();
        cubit->listen(cubit, [this](const AuthenticationState &s) { statuses << s.status; });
        return *cubit;
    }

    // A guest with data on this device: a local user with a local id.
    void becomeGuest(const QString &firstName = QStringLiteral("Ann")) {
        awaitTask(userService->createLocalUser(firstName));
        ASSERT_TRUE(userService->currentUser()->unauthenticatedUserId);
    }

    void fill(const QString &email, const QString &password) {
        cubit->onEmailChanged(email);
        cubit->onPasswordChanged(password);
    }

    // Submits (or runs `start`) and waits until the road has ended.
    void runRoad(const std::function<void()> &start) {
        start();
        ASSERT_TRUE(waitUntil([&] { return cubit->state().status != SubmissionStatus::inProgress; }));
        turnEventLoop();
    }

    Calls calls;
    RecordingAnalytics analytics{calls};
    RecordingPlans plans{calls};
    RecordingNutrition nutrition{calls};
    RecordingCaching caching{calls};
    RecordingLauncher launcher;
    RecordingOverlay overlay;
    RecordingHaptics haptics;
    QPointer<AuthenticationCubit> cubit;
    QList<SubmissionStatus> statuses;
};

TEST_F(AuthenticationCubitTest, EditsValidateTheTrimmedInputsAndShowErrorsOnlyOnceTouched) {
    auto &c = make(EAuthenticationView::login);
    EXPECT_EQ(c.emailError(), QString());
    EXPECT_EQ(c.passwordError(), QString());
    EXPECT_FALSE(c.isSignup());
    QSignalSpy emailError(&c, &AuthenticationCubit::emailErrorChanged);
    QSignalSpy passwordError(&c, &AuthenticationCubit::passwordErrorChanged);

    c.onEmailChanged(QStringLiteral("ann@"));
    EXPECT_EQ(c.emailError(), QStringLiteral("Please enter a valid email"));
    EXPECT_EQ(c.passwordError(), QString());  // still untouched
    c.onEmailChanged(QStringLiteral(" ann@example.com "));
    EXPECT_EQ(c.emailError(), QString());
    c.onPasswordChanged(QStringLiteral("12345   "));
    EXPECT_EQ(c.passwordError(), QStringLiteral("Password must be at least 6 characters long"));
    EXPECT_FALSE(c.state().isValid);
    c.onPasswordChanged(QStringLiteral(" 123456 "));
    EXPECT_TRUE(c.state().isValid);
    c.onEmailChanged(QString());
    EXPECT_EQ(c.emailError(), QStringLiteral("Please enter your email"));
    EXPECT_FALSE(c.state().isValid);
    EXPECT_EQ(emailError.count(), 3);
    EXPECT_EQ(passwordError.count(), 2);
    EXPECT_EQ(c.state().view, EAuthenticationView::login);
}

TEST_F(AuthenticationCubitTest, AnInvalidSubmitGivesAHeavyHapticAndNothingElse) {
    auto &c = make(EAuthenticationView::signup);
    c.onSubmit();  // both untouched: no error texts either
    fill(QStringLiteral("ann@example.com"), QStringLiteral("12345"));
    const AuthenticationState before = c.state();
    c.onSubmit();
    EXPECT_EQ(c.state(), before);
    EXPECT_EQ(haptics.impacts(), (QList<HapticImpact>{HapticImpact::Heavy, HapticImpact::Heavy}));
    EXPECT_EQ(c.emailError(), QString());
    EXPECT_TRUE(calls.list.isEmpty());
    EXPECT_FALSE(statuses.contains(SubmissionStatus::inProgress));
}

TEST_F(AuthenticationCubitTest, LoginOfAGuestSignsInLoadsMovesTheDataAndEndsInSuccess) {
    const QString uid = signUp();  // ann@example.com, "secret-1"
    make(EAuthenticationView::login);
    becomeGuest();
    LogCapture log;
    // The address is sent as validated (trimmed); the backend would refuse
    // the blank.
    fill(QStringLiteral(" ann@example.com "), QStringLiteral("secret-1"));
    runRoad([&] { cubit->onSubmit(); });
    EXPECT_EQ(cubit->state().status, SubmissionStatus::success);
    EXPECT_EQ(statuses, (QList<SubmissionStatus>{SubmissionStatus::initial, SubmissionStatus::initial,
                                                 SubmissionStatus::inProgress, SubmissionStatus::success}));
    EXPECT_EQ(calls.list, (QStringList{QStringLiteral("plans.save"), QStringLiteral("logs.save"),
                                       QStringLiteral("nutrition.save"), QStringLiteral("identify:") + uid,
                                       QStringLiteral("loginEvent"), QStringLiteral("videoCaching")}));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
    EXPECT_EQ(userService->currentUserId(), uid);
    EXPECT_TRUE(log.has(QStringLiteral("✅ Video caching enabled for authenticated user")));
    EXPECT_FALSE(log.has(QStringLiteral("failed after auth")));
}

TEST_F(AuthenticationCubitTest, LoginWithoutLocalDataMovesNothingAndAFailingStepStillSucceeds) {
    const QString uid = signUp();
    make(EAuthenticationView::login);
    plans.failSave = true;  // would fail if it ran
    LogCapture log;
    fill(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
    runRoad([&] { cubit->onSubmit(); });
    EXPECT_EQ(cubit->state().status, SubmissionStatus::success);
    EXPECT_EQ(calls.list, (QStringList{QStringLiteral("identify:") + uid, QStringLiteral("loginEvent"),
                                       QStringLiteral("videoCaching")}));

    // A guest whose plan upload fails: logged under its label, and the
    // login still succeeds.
    signUp(QStringLiteral("bob@example.com"), QStringLiteral("bob-secret"));
    delete cubit;
    userService.reset();
    make(EAuthenticationView::login);
    becomeGuest();
    calls.list.clear();
    fill(QStringLiteral("bob@example.com"), QStringLiteral("bob-secret"));
    runRoad([&] { cubit->onSubmit(); });
    EXPECT_EQ(cubit->state().status, SubmissionStatus::success);
    EXPECT_TRUE(log.has(QStringLiteral("[AuthenticationCubit] saveCurrentWorkoutPlan:login failed after auth")));
    EXPECT_TRUE(calls.list.contains(QStringLiteral("logs.save")));
}

TEST_F(AuthenticationCubitTest, SignUpSavesThePlanAroundTheAccountThenUploadsRecountsAndIdentifies) {
    make(EAuthenticationView::signup);
    becomeGuest(QStringLiteral("Zoë"));
    fill(QStringLiteral("zoe@example.com"), QStringLiteral("secret-9"));
    runRoad([&] { cubit->onSubmit(); });
    ASSERT_EQ(cubit->state().status, SubmissionStatus::success);
    const QString uid = userService->currentUserId().value_or(QString());
    ASSERT_FALSE(uid.isEmpty());
    // Ten weeks before the virtual now (2024-05-10 12:00 UTC).
    const QString recount = QStringLiteral("recount:") +
                            DateTimeExtension::shiftWeeksBy(time.now(), -10).toString(Qt::ISODate);
    EXPECT_EQ(calls.list, (QStringList{QStringLiteral("plans.save"), QStringLiteral("plans.save"),
                                       QStringLiteral("logs.save"), QStringLiteral("nutrition.save"), recount,
                                       QStringLiteral("identify:") + uid, QStringLiteral("signupEvent"),
                                       QStringLiteral("videoCaching")}));
    EXPECT_EQ(recount, QStringLiteral("recount:2024-03-01T12:00:00Z"));
    // The account took the stored first name.
    EXPECT_EQ(backend->currentAccount()->displayName.value_or(QString()), QStringLiteral("Zoë"));
    EXPECT_EQ(haptics.impacts(), QList<HapticImpact>{HapticImpact::Medium});
}

struct ProviderCase {
    const char *name;
    bool apple;
    bool guest;
    const char *event;
};
void PrintTo(const ProviderCase &c, std::ostream *os) { *os << c.name; }

const ProviderCase kProviderCases[] = {
    {"AppleGuest", true, true, "sign_in_with_apple"},
    {"AppleNoLocalId", true, false, "sign_in_with_apple"},
    {"GoogleGuest", false, true, "sign_in_with_google"},
    {"GoogleNoLocalId", false, false, "sign_in_with_google"},
};

class ProviderRoad : public AuthenticationCubitTest, public ::testing::WithParamInterface<ProviderCase> {};

TEST_P(ProviderRoad, MovesAGuestsDataOnlyWithALocalIdAndLogsItsEvent) {
    const ProviderCase &c = GetParam();
    make(EAuthenticationView::login);
    if (c.guest) becomeGuest();
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("Gina")});
    LogCapture log;
    runRoad([&] { c.apple ? cubit->onSignInWithAppleRequested() : cubit->onSignInWithGoogleRequested(); });
    ASSERT_EQ(cubit->state().status, SubmissionStatus::success);
    EXPECT_EQ(statuses, (QList<SubmissionStatus>{SubmissionStatus::inProgress, SubmissionStatus::success}));
    const QString uid = userService->currentUserId().value_or(QString());
    QStringList expected;
    if (c.guest) {
        expected << QStringLiteral("plans.save") << QStringLiteral("logs.save") << QStringLiteral("nutrition.save");
    }
    // No video caching on these roads: the next start enables it.
    expected << QStringLiteral("identify:") + uid << QStringLiteral("event:") + QString::fromUtf8(c.event);
    EXPECT_EQ(calls.list, expected);
    EXPECT_EQ(log.has(QStringLiteral("[AuthenticationCubit.onSignInWithAppleRequested] - UnauthenticatedUserID: ")),
              c.apple);
}
INSTANTIATE_TEST_SUITE_P(Cases, ProviderRoad, ::testing::ValuesIn(kProviderCases),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuthenticationCubitTest, TheGoogleRoadEmitsNothingOnceClosed) {
    make(EAuthenticationView::login);
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("Gina")});
    int reported = 0;
    setFrameworkErrorHandler([&](const QString &, const QString &, const QStringList &) { ++reported; });
    cubit->onSignInWithGoogleRequested();
    const auto atClose = cubit->state();
    cubit->close();
    ASSERT_TRUE(waitUntil([&] { return calls.list.contains(QStringLiteral("event:sign_in_with_google")); }));
    turnEventLoop();
    setFrameworkErrorHandler(nullptr);
    EXPECT_EQ(cubit->state(), atClose);
    EXPECT_EQ(reported, 0);  // not even an emit-after-close report
    EXPECT_TRUE(userService->currentUserId());  // the sign-in itself went on
}

struct FailureCase {
    const char *name;
    EAuthenticationView view;
    const char *password;
    // Damages the stored accounts before the submit.
    bool damaged;
    const char *message;
};
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }

const FailureCase kFailures[] = {
    // The password goes exactly as typed, so a leading blank is a wrong one.
    {"WrongPassword", EAuthenticationView::login, " secret-1", false, "Wrong email/password combination."},
    {"UnknownAddressLogin", EAuthenticationView::login, "secret-1", false, nullptr},
    {"TakenAddressSignup", EAuthenticationView::signup, "secret-1", false, nullptr},
    {"DamagedStoreLogin", EAuthenticationView::login, "secret-1", true, nullptr},
    {"DamagedStoreSignup", EAuthenticationView::signup, "secret-2", true, nullptr},
};

class SubmitFailure : public AuthenticationCubitTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SubmitFailure, EndsInAFailureWithTheMessageWhichTheNextEditClears) {
    const FailureCase &c = GetParam();
    signUp();  // ann@example.com, "secret-1"
    make(c.view);
    if (c.damaged) SqliteConnection(dir.filePath(QStringLiteral("auth.sqlite"))).exec(QStringLiteral("DROP TABLE accounts"));
    const QString address = QString::fromUtf8(c.name) == QStringLiteral("UnknownAddressLogin")
                                ? QStringLiteral("nobody@example.com")
                                : QStringLiteral("ann@example.com");
    LogCapture log;
    fill(address, QString::fromUtf8(c.password));
    runRoad([&] { cubit->onSubmit(); });
    ASSERT_EQ(cubit->state().status, SubmissionStatus::failure);
    ASSERT_TRUE(cubit->state().errorMessage);
    if (c.message) {
        EXPECT_EQ(*cubit->state().errorMessage, QString::fromUtf8(c.message));
    } else {
        EXPECT_FALSE(cubit->state().errorMessage->isEmpty());
    }
    EXPECT_TRUE(log.has(QStringLiteral("[AuthenticationCubit.onSubmit] - ")));
    EXPECT_FALSE(log.has(QString::fromUtf8(c.password).trimmed()));
    EXPECT_TRUE(calls.list.filter(QStringLiteral("identify")).isEmpty());
    EXPECT_TRUE(haptics.impacts().isEmpty());

    // Any edit returns to the start and drops the message; a second attempt
    // passes through inProgress again.
    cubit->onPasswordChanged(QString::fromUtf8(c.password) + QLatin1Char('x'));
    EXPECT_EQ(cubit->state().status, SubmissionStatus::initial);
    EXPECT_FALSE(cubit->state().errorMessage);
    runRoad([&] { cubit->onSubmit(); });
    EXPECT_EQ(cubit->state().status, SubmissionStatus::failure);
    EXPECT_EQ(statuses.count(SubmissionStatus::inProgress), 2);
}
INSTANTIATE_TEST_SUITE_P(Cases, SubmitFailure, ::testing::ValuesIn(kFailures),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AuthenticationCubitTest, NoAccountIdOrNoAnswerGivesTheGenericFailure) {
    for (const auto view : {EAuthenticationView::login, EAuthenticationView::signup}) {
        SCOPED_TRACE(toString(view).toStdString());
        userService.reset();
        delete cubit;
        make(view, std::make_shared<OddAuthentication>(prefs, *backend, OddAuthentication::Mode::noId));
        fill(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
        runRoad([&] { cubit->onSubmit(); });
        EXPECT_EQ(cubit->state().status, SubmissionStatus::failure);
        EXPECT_EQ(cubit->state().errorMessage, kGeneric);

        // A backend that never answers: the generic failure after 30 s.
        userService.reset();
        delete cubit;
        make(view, std::make_shared<OddAuthentication>(prefs, *backend, OddAuthentication::Mode::silent));
        fill(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"));
        cubit->onSubmit();
        time.advance(AuthenticationCubit::submitLimit - std::chrono::milliseconds(1));
        turnEventLoop();
        EXPECT_EQ(cubit->state().status, SubmissionStatus::inProgress);
        time.advance(std::chrono::milliseconds(1));
        turnEventLoop();
        EXPECT_EQ(cubit->state().status, SubmissionStatus::failure);
        EXPECT_EQ(cubit->state().errorMessage, kGeneric);
    }
}

TEST_F(AuthenticationCubitTest, ACancelledProviderSignInIsAGenericFailure) {
    make(EAuthenticationView::login);
    runRoad([&] { cubit->onSignInWithAppleRequested(); });  // the prompt has no answer: cancelled
    EXPECT_EQ(cubit->state().status, SubmissionStatus::failure);
    EXPECT_EQ(cubit->state().errorMessage, kGeneric);
    EXPECT_TRUE(calls.list.isEmpty());
}

TEST_F(AuthenticationCubitTest, DeletingDataRunsTheFourStepsInOrderUnderTheOverlay) {
    make(EAuthenticationView::signup);
    becomeGuest();
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    EXPECT_TRUE(awaitTask(cubit->onDeleteDataConfirmed()));
    EXPECT_EQ(calls.list, (QStringList{QStringLiteral("analytics.delete"), QStringLiteral("nutrition.delete"),
                                       QStringLiteral("plans.delete")}));
    EXPECT_FALSE(userService->currentUser()->unauthenticatedUserId);  // the user service's deletion ran first
    EXPECT_EQ(prefs.getBool(QStringLiteral("post_onboarding_completed")), false);
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Deleting Data"), QStringLiteral("dismiss")}));

    // A failing step stops the road: the overlay goes, "Error" shows, false.
    calls.list.clear();
    overlay.calls.clear();
    analytics.failDelete = true;
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    EXPECT_FALSE(awaitTask(cubit->onDeleteDataConfirmed()));
    EXPECT_EQ(calls.list, QStringList{QStringLiteral("analytics.delete")});
    EXPECT_EQ(overlay.calls, (QStringList{QStringLiteral("loading:Deleting Data"), QStringLiteral("dismiss"),
                                          QStringLiteral("failure:Error")}));
    EXPECT_EQ(prefs.getBool(QStringLiteral("post_onboarding_completed")), true);
}

TEST_F(AuthenticationCubitTest, LegalPagesOpenUnderTheWebSiteAndNothingOpensWithoutIt) {
    make(EAuthenticationView::login);
    cubit->onPrivacyPolicyTapped();
    cubit->onTermsAndConditionsTapped();
    turnEventLoop();
    EXPECT_EQ(launcher.opened, (QStringList{QStringLiteral("https://korvella.example/privacy"),
                                            QStringLiteral("https://korvella.example/terms-and-conditions")}));
    EXPECT_EQ(AuthenticationCubit::legalPageUrl(QStringLiteral("  "), QStringLiteral("/privacy")), QString());

    delete cubit;
    AuthenticationCubit::Services services{.users = *userService, .analytics = analytics, .workoutPlans = plans,
                                           .nutrition = nutrition, .overlay = overlay, .prefs = prefs,
                                           .urlLauncher = &launcher, .haptics = &haptics};
    cubit = new AuthenticationCubit(EAuthenticationView::login, std::move(services));
    launcher.opened.clear();
    LogCapture log;
    cubit->onPrivacyPolicyTapped();
    turnEventLoop();
    EXPECT_TRUE(launcher.opened.isEmpty());
    EXPECT_EQ(log.lines.size(), 1);
}

}  // namespace
}  // namespace korvella::test::authentication_cubit_test
