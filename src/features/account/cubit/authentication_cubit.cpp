#include "features/account/cubit/authentication_cubit.h"

#include "services/body/body_tracking_service_protocol.h"

#include "domain/user/korvella_user.h"
#include "services/authentication/korvella_auth_exception.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "features/assistant/cubit/coach_presence_protocol.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "ui/progress_overlay_protocol.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/notifications/url_launcher.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "services/user/video_caching_switch.h"
#include "services/workout_plan/workout_plan_service_protocol.h"

#include <QUrl>

#include <stdexcept>

namespace korvella {

namespace {

using authentication::Email;
using authentication::Password;

void logFailedAfterAuth(const QString &label) {
    KorvellaLogger::log(QStringLiteral("[AuthenticationCubit] ") + label + QStringLiteral(" failed after auth"),
                        EKorvellaLoggerLevels::error, describeCurrentException());
}

// Runs a follow-up step and waits for it; a failure of any kind is logged
// under the label and goes no further.
QCoro::Task<void> runPostAuthFuture(QString label, std::function<QCoro::Task<void>()> step) {
    try {
        co_await step();
    } catch (...) {
        logFailedAfterAuth(label);
    }
}

// Starts a follow-up step without waiting for it; a failure raised while
// starting is logged under the label.
void runPostAuthAction(const QString &label, const std::function<void()> &start) {
    try {
        start();
    } catch (...) {
        logFailedAfterAuth(label);
    }
}

// The local id of a user who has data on this device but no account yet.
std::optional<QString> localUserId(const UserService &users) {
    const auto user = users.currentUser();
    if (!user || !user->unauthenticatedUserId || user->unauthenticatedUserId->isEmpty()) return std::nullopt;
    return user->unauthenticatedUserId;
}

// Starts the uploads of the local exercise and nutrition logs to the account.
void startLogUploads(const AuthenticationCubitServices &s, const QString &road) {
    runPostAuthAction(QStringLiteral("saveExerciseLogs:") + road, [&s] {
        if (!s.saveAllExerciseLogs) throw std::runtime_error("no exercise log service");
        s.saveAllExerciseLogs();
    });
    runPostAuthAction(QStringLiteral("saveNutritionLogs:") + road,
                      [&s] { s.nutrition.saveAllNutritionDayLogsToDatabase(); });
}

// Moves the body records a guest kept on this device into the account just
// signed in or up, and loads the account's (waited).
QCoro::Task<void> moveGuestBodyData(AuthenticationCubitServices s, QString road) {
    BodyTrackingServiceProtocol *body = s.bodyTracking;
    if (!body) co_return;
    co_await runPostAuthFuture(QStringLiteral("moveBodyData:") + road, [body] { return body->moveGuestData(); });
}

// Moves what a guest built on this device to the account just signed in:
// the current plan and the body records (waited), then the exercise and
// nutrition logs (started).
QCoro::Task<void> moveGuestData(AuthenticationCubitServices s, QString road) {
    WorkoutPlanServiceProtocol *plans = &s.workoutPlans;
    co_await runPostAuthFuture(QStringLiteral("saveCurrentWorkoutPlan:") + road,
                               [plans] { return plans->saveCurrentWorkoutPlanToDatabase(); });
    co_await moveGuestBodyData(s, road);
    startLogUploads(s, road);
}

QCoro::Task<bool> deleteGuestData(AuthenticationCubitServices s) {
    s.overlay.show(ProgressOverlayStyle::loading, Translations().deleting_data());
    try {
        co_await s.users.deleteAllUserData();
        co_await s.analytics.deleteAllUserData();
        co_await s.nutrition.deleteAllNutritionDayLogs();
        co_await s.workoutPlans.deleteAllWorkoutPlans();
        if (s.bodyTracking) co_await s.bodyTracking->deleteGuestData();
        s.prefs.setBool(QStringLiteral("post_onboarding_completed"), false);
    } catch (...) {
        // A failing step stops the deletion: the sheet stays, and nobody is
        // sent on with half of the data deleted.
        KorvellaLogger::log(QStringLiteral("[AuthenticationCubit.onDeleteDataConfirmed] - ") +
                                describeCurrentException(),
                            EKorvellaLoggerLevels::error);
        s.overlay.dismiss();
        s.overlay.show(ProgressOverlayStyle::failure, Translations().error());
        co_return false;
    }
    s.overlay.dismiss();
    co_return true;
}

}  // namespace

AuthenticationCubit::AuthenticationCubit(EAuthenticationView view, Services services, QObject *parent)
    : Cubit(initialState(view), parent), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "AuthenticationCubit");
}

AuthenticationCubit::~AuthenticationCubit() = default;

AuthenticationCubit::RoadScope::RoadScope(AuthenticationCubit *c) : cubit(c) { ++cubit->runningRoads_; }

AuthenticationCubit::RoadScope::~RoadScope() {
    // A frame whose owner has gone is destroyed after it.
    if (!cubit) return;
    if (--cubit->runningRoads_ == 0 && cubit->released_) cubit->deleteLater();
}

void AuthenticationCubit::release() {
    if (released_) return;
    released_ = true;
    close();
    if (runningRoads_ == 0) deleteLater();
}

AuthenticationState AuthenticationCubit::initialState(EAuthenticationView view) {
    AuthenticationState initial;
    initial.view = view;
    return initial;
}

QString AuthenticationCubit::emailErrorText(const AuthenticationState &s) {
    const auto error = s.email.displayError();
    return error ? authentication::text(*error) : QString();
}

QString AuthenticationCubit::passwordErrorText(const AuthenticationState &s) {
    const auto error = s.password.displayError();
    return error ? authentication::text(*error) : QString();
}

void AuthenticationCubit::onEmailChanged(const QString &text) {
    const Email email(text);
    emit(state().copyWith(SubmissionStatus::initial,
                          {.email = email, .isValid = email.isValid() && state().password.isValid()}));
}

void AuthenticationCubit::onPasswordChanged(const QString &text) {
    const Password password(text);
    emit(state().copyWith(SubmissionStatus::initial,
                          {.password = password, .isValid = state().email.isValid() && password.isValid()}));
}

void AuthenticationCubit::onSubmit() {
    if (!state().isValid) {
        haptics().heavyImpact();
        return;
    }
    emit(state().copyWith(SubmissionStatus::inProgress));
    // The address as it was validated; the password exactly as typed.
    const QString email = state().email.value().trimmed();
    const QString password = state().password.value();
    if (state().view == EAuthenticationView::login) {
        runGuarded(this, QStringLiteral("AuthenticationCubit.onSubmit"), &AuthenticationCubit::login, email, password);
    } else {
        runGuarded(this, QStringLiteral("AuthenticationCubit.onSubmit"), &AuthenticationCubit::signup, email,
                   password);
    }
}

bool AuthenticationCubit::offersAppleSignIn() const {
    return services_.users.authenticationService().offersProviderSignIn(AuthProvider::apple);
}

void AuthenticationCubit::onSignInWithAppleRequested() {
    // Its button is disabled then; a tap that still arrives does nothing.
    if (!offersAppleSignIn()) return;
    runGuarded(this, QStringLiteral("AuthenticationCubit.onSignInWithAppleRequested"),
               &AuthenticationCubit::providerSignIn, Provider::apple);
}

void AuthenticationCubit::onSignInWithGoogleRequested() {
    runGuarded(this, QStringLiteral("AuthenticationCubit.onSignInWithGoogleRequested"),
               &AuthenticationCubit::providerSignIn, Provider::google);
}

GuardedTask AuthenticationCubit::login(QString email, QString password) {
    const RoadScope road(this);
    try {
        // Read before the sign-in: the account's document, loaded next, has
        // no local id, and the event loop turns while the sign-in runs.
        const bool guest = localUserId(services_.users).has_value();
        const std::optional<QString> id =
            co_await withTimeout(services_.users.signInUser(email, password), submitLimit, scheduler());
        if (!id) {
            emit(state().copyWith(SubmissionStatus::failure,
                                  {.errorMessage = Translations().authentication_error_description()}));
            co_return;
        }
        UserService *users = &services_.users;
        co_await runPostAuthFuture(QStringLiteral("loadUserData:login"), [users] { return users->loadUserData(); });
        if (guest) co_await moveGuestData(services_, QStringLiteral("login"));
        runPostAuthAction(QStringLiteral("analytics:login"), [this] {
            const auto user = services_.users.currentUser();
            if (!user) throw std::runtime_error("no current user");
            services_.analytics.identify(*user);
            services_.analytics.logLoginEvent();
        });
        enableVideoCachingForUser();
        haptics().mediumImpact();
        emit(state().copyWith(SubmissionStatus::success));
    } catch (...) {
        failRoad(QStringLiteral("onSubmit"), false);
    }
}

GuardedTask AuthenticationCubit::signup(QString email, QString password) {
    const RoadScope road(this);
    try {
        WorkoutPlanServiceProtocol *plans = &services_.workoutPlans;
        co_await runPostAuthFuture(QStringLiteral("saveCurrentWorkoutPlan:beforeSignup"),
                                   [plans] { return plans->saveCurrentWorkoutPlanToDatabase(); });
        const QString firstName = services_.users.currentUserFirstName().value_or(QString());
        const std::shared_ptr<KorvellaUser> user = co_await withTimeout(
            services_.users.createUser(email, firstName, password), submitLimit, scheduler());
        if (!user) {
            emit(state().copyWith(SubmissionStatus::failure,
                                  {.errorMessage = Translations().authentication_error_description()}));
            co_return;
        }
        co_await runPostAuthFuture(QStringLiteral("saveCurrentWorkoutPlan:signup"),
                                   [plans] { return plans->saveCurrentWorkoutPlanToDatabase(); });
        // The account exists now, so the uploads have somewhere to go.
        co_await moveGuestBodyData(services_, QStringLiteral("signup"));
        startLogUploads(services_, QStringLiteral("signup"));
        const QDateTime recountFrom = DateTimeExtension::shiftWeeksBy(clock().now(), -10);
        auto recount = services_.calculateKorvellaCount;
        co_await runPostAuthFuture(QStringLiteral("calculateKorvellaCount:signup"), [recount, recountFrom] {
            if (!recount) throw std::runtime_error("no exercise log service");
            return recount(recountFrom);
        });
        runPostAuthAction(QStringLiteral("analytics:signup"), [this, user] {
            services_.analytics.identify(*user);
            services_.analytics.logSignupEvent();
        });
        enableVideoCachingForUser();
        haptics().mediumImpact();
        emit(state().copyWith(SubmissionStatus::success));
    } catch (...) {
        failRoad(QStringLiteral("onSubmit"), false);
    }
}

GuardedTask AuthenticationCubit::providerSignIn(Provider provider) {
    const RoadScope road(this);
    const bool apple = provider == Provider::apple;
    // The Google road never emits once the holder is closed.
    const bool safe = !apple;
    const QString label = apple ? QStringLiteral("apple") : QStringLiteral("google");
    try {
        emitOn(safe, state().copyWith(SubmissionStatus::inProgress));
        std::shared_ptr<KorvellaUser> user;
        if (apple) {
            user = co_await services_.users.signInWithApple();
        } else {
            user = co_await services_.users.signInWithGoogle();
        }
        if (!user) {
            emitOn(safe, state().copyWith(SubmissionStatus::failure,
                                          {.errorMessage = Translations().authentication_error_description()}));
            co_return;
        }
        const std::optional<QString> localId = localUserId(services_.users);
        if (apple) {
            KorvellaLogger::log(
                QStringLiteral("[AuthenticationCubit.onSignInWithAppleRequested] - UnauthenticatedUserID: ") +
                    localId.value_or(QStringLiteral("null")),
                EKorvellaLoggerLevels::info);
        }
        if (localId) co_await moveGuestData(services_, label);
        runPostAuthAction(QStringLiteral("analytics:") + label, [this, user, apple] {
            services_.analytics.identify(*user);
            services_.analytics.logCustomEvent(apple ? KVAnalyticsEvent::sign_in_with_apple
                                                     : KVAnalyticsEvent::sign_in_with_google);
        });
        haptics().mediumImpact();
        emitOn(safe, state().copyWith(SubmissionStatus::success));
    } catch (...) {
        failRoad(apple ? QStringLiteral("onSignInWithAppleRequested") : QStringLiteral("onSignInWithGoogleRequested"),
                 safe);
    }
}

void AuthenticationCubit::failRoad(const QString &operation, bool safe) {
    // Called inside a catch block: the exception in flight is the road's.
    try {
        throw;
    } catch (const std::logic_error &) {
        throw;  // a programming error passes unchanged
    } catch (...) {
    }
    KorvellaLogger::log(QStringLiteral("[AuthenticationCubit.") + operation + QStringLiteral("] - ") +
                            describeCurrentException(),
                        EKorvellaLoggerLevels::error);
    QString message = Translations().authentication_error_description();
    try {
        throw;
    } catch (const KorvellaAuthException &e) {
        message = e.message();
    } catch (...) {
    }
    emitOn(safe, state().copyWith(SubmissionStatus::failure, {.errorMessage = message}));
}

void AuthenticationCubit::emitOn(bool safe, AuthenticationState next) {
    if (safe) {
        safeEmit(std::move(next));
    } else {
        emit(std::move(next));
    }
}

QCoro::Task<bool> AuthenticationCubit::onDeleteDataConfirmed() { return deleteGuestData(services_); }

void AuthenticationCubit::enableVideoCachingForUser() {
    try {
        VideoCachingSwitch *caching = services_.videoCaching ? services_.videoCaching() : nullptr;
        if (!caching) throw std::runtime_error("no video cache service is registered");
        runDetached([caching]() -> QCoro::Task<void> { co_await caching->enableCachingForAuthenticatedUser(); },
                    QStringLiteral("VideoCacheService.enableCachingForAuthenticatedUser"));
        KorvellaLogger::log(QStringLiteral("✅ Video caching enabled for authenticated user"),
                            EKorvellaLoggerLevels::info);
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("❌ Error enabling video caching: ") + describeCurrentException(),
                            EKorvellaLoggerLevels::error);
    }
}

QString AuthenticationCubit::legalPageUrl(const QString &webSiteUrl, const QString &path) {
    QString base = webSiteUrl.trimmed();
    while (base.endsWith(QLatin1Char('/'))) base.chop(1);
    if (base.isEmpty()) return {};
    return base + path;
}

void AuthenticationCubit::onPrivacyPolicyTapped() { openLegalPage(QStringLiteral("/privacy")); }

void AuthenticationCubit::onTermsAndConditionsTapped() { openLegalPage(QStringLiteral("/terms-and-conditions")); }

void AuthenticationCubit::openLegalPage(const QString &path) {
    const QString address = legalPageUrl(services_.webSiteUrl, path);
    if (address.isEmpty() || !services_.urlLauncher) {
        KorvellaLogger::log(QStringLiteral("[AuthenticationCubit] cannot open ") + path +
                                QStringLiteral(": no web site address is set"),
                            EKorvellaLoggerLevels::warning);
        return;
    }
    UrlLauncherProtocol *launcher = services_.urlLauncher;
    runDetached(
        [launcher, url = QUrl(address)]() -> QCoro::Task<void> {
            if (!co_await launcher->launchUrl(url)) {
                KorvellaLogger::log(QStringLiteral("[AuthenticationCubit] could not open ") + url.toString(),
                                    EKorvellaLoggerLevels::warning);
            }
        },
        QStringLiteral("AuthenticationCubit.openLegalPage"));
}

Haptics &AuthenticationCubit::haptics() const { return *services_.haptics; }
Clock &AuthenticationCubit::clock() const { return services_.clock ? *services_.clock : appClock(); }
Scheduler &AuthenticationCubit::scheduler() const {
    return services_.scheduler ? *services_.scheduler : appScheduler();
}

}  // namespace korvella
