#pragma once

// The holder of the sign-in and sign-up sheet: the two inputs with their
// validation, the e-mail login and sign-up, the Apple and Google sign-ins
// with the follow-up steps that move a guest's data to the account, the
// deletion of a guest's data, and the legal pages.

#include "features/account/cubit/authentication_state.h"
#include "core/async.h"
#include "core/cubit.h"

#include <QDateTime>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>

namespace korvella {

class AnalyticsServiceProtocol;
class BodyTrackingServiceProtocol;
class Clock;
class CoachPresenceProtocol;
class Haptics;
class NutritionServiceProtocol;
class ProgressOverlayProtocol;
class Scheduler;
class SharedPrefs;
class UrlLauncherProtocol;
class UserService;
class VideoCachingSwitch;
class WorkoutPlanServiceProtocol;

struct AuthenticationCubitServices {
    UserService &users;
    AnalyticsServiceProtocol &analytics;
    WorkoutPlanServiceProtocol &workoutPlans;
    NutritionServiceProtocol &nutrition;
    // The exercise-log service's two calls: the upload of every local log
    // (started), and the recount of the streak from a start date (waited).
    std::function<void()> saveAllExerciseLogs = nullptr;
    std::function<QCoro::Task<void>(QDateTime)> calculateKorvellaCount = nullptr;
    // Finds the video cache service; null while there is none.
    std::function<VideoCachingSwitch *()> videoCaching = nullptr;
    ProgressOverlayProtocol &overlay;
    SharedPrefs &prefs;
    UrlLauncherProtocol *urlLauncher = nullptr;
    // The product's web site, under which the legal pages lie; empty when
    // the setting is absent.
    QString webSiteUrl = {};
    // The app-wide coach, kept for the sheet.
    std::shared_ptr<CoachPresenceProtocol> coach = nullptr;
    Haptics *haptics = nullptr;      // required
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    // Moves a guest's body records into the account (waited) and deletes
    // them with the guest's data; null where a test needs none.
    BodyTrackingServiceProtocol *bodyTracking = nullptr;
};

class AuthenticationCubit : public Cubit<AuthenticationState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the sign-in sheet's page builder")
    KORVELLA_STATE_PROPERTY(bool, isSignup, s.view == EAuthenticationView::signup)
    KORVELLA_STATE_PROPERTY(QString, email, s.email.value())
    KORVELLA_STATE_PROPERTY(QString, password, s.password.value())
    // The inputs' displayed errors: empty while untouched or valid.
    KORVELLA_STATE_PROPERTY(QString, emailError, emailErrorText(s))
    KORVELLA_STATE_PROPERTY(QString, passwordError, passwordErrorText(s))
    KORVELLA_STATE_PROPERTY(bool, inProgress, s.status == SubmissionStatus::inProgress)
public:
    using Services = AuthenticationCubitServices;

    // How long an e-mail login or sign-up waits for the backend.
    static constexpr std::chrono::seconds submitLimit{30};

    AuthenticationCubit(EAuthenticationView view, Services services, QObject *parent = nullptr);
    ~AuthenticationCubit() override;

    CoachPresenceProtocol *coach() const { return services_.coach.get(); }
    // Whether Apple sign-in exists here (none on the desktop against a
    // cloud project).
    bool offersAppleSignIn() const;

    Q_INVOKABLE void onEmailChanged(const QString &text);
    Q_INVOKABLE void onPasswordChanged(const QString &text);
    Q_INVOKABLE void onSubmit();
    Q_INVOKABLE void onSignInWithAppleRequested();
    Q_INVOKABLE void onSignInWithGoogleRequested();
    Q_INVOKABLE void onPrivacyPolicyTapped();
    Q_INVOKABLE void onTermsAndConditionsTapped();
    // Deletes a guest's data; true when every step succeeded.
    QCoro::Task<bool> onDeleteDataConfirmed();

    // The sheet has gone: the holder is closed, and deletes itself now or,
    // when a road is still running (its follow-up steps go on), once the
    // last one has ended.
    void release();
    bool hasRunningRoad() const { return runningRoads_ > 0; }

    // The address of a legal page under the web site; empty without the setting.
    static QString legalPageUrl(const QString &webSiteUrl, const QString &path);

private:
    static AuthenticationState initialState(EAuthenticationView view);
    static QString emailErrorText(const AuthenticationState &s);
    static QString passwordErrorText(const AuthenticationState &s);

    enum class Provider { apple, google };
    GuardedTask login(QString email, QString password);
    GuardedTask signup(QString email, QString password);
    GuardedTask providerSignIn(Provider provider);

    // The failure of a road, called inside its catch block: the log line and
    // the failure state. A programming error is passed on unchanged.
    void failRoad(const QString &operation, bool safe);
    void emitOn(bool safe, AuthenticationState next);
    void enableVideoCachingForUser();
    void openLegalPage(const QString &path);
    Haptics &haptics() const;
    Clock &clock() const;
    Scheduler &scheduler() const;

    // Counts a road from its start to its end, however it ends.
    struct RoadScope {
        explicit RoadScope(AuthenticationCubit *c);
        ~RoadScope();
        QPointer<AuthenticationCubit> cubit;  // the frame may outlive its owner
    };

    Services services_;
    int runningRoads_ = 0;
    bool released_ = false;
};

}  // namespace korvella
