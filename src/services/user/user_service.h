#pragma once

#include "domain/user/user_service_protocol.h"
#include "services/authentication/authentication_service_protocol.h"
#include "core/async.h"
#include "core/clock.h"
#include "core/id_generator.h"

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvella {

class DataServiceProtocol;
class KorvellaUser;
class Measurement;
class NutritionPlan;
class RemoteValuesServiceProtocol;
class SharedPrefs;
class UserBodyMetrics;
class VideoCachingSwitch;

struct UserServiceOptions {
    Clock *clock = nullptr;          // appClock() when null
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    IdGenerator *ids = nullptr;      // appIdGenerator() when null
    // How long restoreAuthenticatedSession waits for the first signed-in account.
    std::chrono::milliseconds restoreWait{1500};
    // Finds the video cache service, which is built after this one; null
    // (or a null answer) while there is none.
    std::function<VideoCachingSwitch *()> videoCaching;
    // The running app's version, stamped on the documents this service creates.
    std::function<std::optional<QString>()> appVersion;
};

// The one user document of the running app: loaded from the local store and
// the cloud through the storage gateway, saved on request, and announced to
// listeners, globally and by property name. It also carries the account
// operations (registration, sign-in, reset, e-mail change, sign-out,
// deletion). Lives as long as the app; every task it starts ends before it
// is destroyed or the process ends.
//
// A cloud read of the user document that fails (not one that finds nothing)
// leaves the cloud copy unconfirmed: until a later load has read it or found
// it absent, saves write the local copy only, so a document built from
// defaults never replaces the stored profile.
class UserService : public UserServiceProtocol {
    Q_OBJECT
public:
    using Options = UserServiceOptions;

    static inline const QString unauthenticatedUserIdKey = QStringLiteral("UnauthenticatedUserId");
    static inline const QString preLaunchUnauthenticatedUserIdKey = QStringLiteral("preLaunchUnauthenticatedUserId");

    // Starts loading at once: the signed-in account's document when the
    // backend has one, else the stored local user's.
    UserService(std::shared_ptr<AuthenticationServiceProtocol> authenticationService, DataServiceProtocol &dataService,
                RemoteValuesServiceProtocol *remoteValuesService, SharedPrefs &prefs, Options options = {});
    ~UserService() override;

    // --- UserServiceProtocol ---
    std::shared_ptr<KorvellaUser> currentUser() const override { return currentUser_; }
    std::optional<QString> currentUserId() const override;
    std::optional<QString> currentUserFirstName() const override;
    WeekDay firstDayOfWeek() const override;
    std::optional<int> streakWeeklyWorkoutGoal() const override;
    void setStreakWeeklyWorkoutGoal(int goal) override;
    void saveUserInDatabase() override;  // starts saveUserInDatabaseAsync
    std::optional<QString> appVersion() const override;
    bool isUserLoggedIn() const override { return isUserLoggedIn_; }
    bool isLocalUserDataLoaded() const override { return isLocalUserDataLoaded_; }
    bool isServerUserDataLoaded() const override { return isServerUserDataLoaded_; }

    std::optional<bool> isLoading() const { return isLoading_; }
    const QString &unauthenticatedUserId() const { return unauthenticatedUserId_; }
    AuthenticationServiceProtocol &authenticationService() const { return *authenticationService_; }
    RemoteValuesServiceProtocol *remoteValuesService() const { return remoteValuesService_; }
    // False after a failed cloud read of the document, until a later load
    // has read it or found it absent.
    bool isCloudDocumentConfirmed() const { return !cloudReadFailed_; }

    // --- Loading and saving ---
    QCoro::Task<void> loadUserData();
    QCoro::Task<void> loadUnauthenticatedUserData();
    QCoro::Task<bool> restoreAuthenticatedSession();
    QCoro::Task<std::shared_ptr<KorvellaUser>> createLocalUser(std::optional<QString> firstName);
    QCoro::Task<void> saveUserLocally();
    // The local save is started, then the cloud save awaited (while someone
    // is signed in and the cloud copy is confirmed). A cloud failure passes on.
    QCoro::Task<void> saveUserInDatabaseAsync();

    // --- Setters ---
    void setNutritionPlan(std::shared_ptr<NutritionPlan> plan);
    void setUserTargetCalories(double calories);
    void setActiveWorkoutPlanId(const QString &planId) override;
    void setStreakCountHistory(int count, const QDateTime &date);
    void setUserInjuries(std::vector<SplitCategory> injuries);
    void setUserBodyType(BodyType bodyType);
    void setUserExperienceLevel(ExperienceLevel level);
    void setUserGoal(GoalType goal);
    void setUserActivityLevel(ActivityLevel level);
    void setUserGender(UserGender gender);
    void setUserBirthday(const QDateTime &birthday);
    void setUserBodyMetrics(std::shared_ptr<UserBodyMetrics> bodyMetrics);
    void setUserHeight(const Measurement &height);
    void setUserTargetWeight(const Measurement &targetWeight);
    void setUserWeight(const Measurement &weight, std::optional<QDateTime> date = std::nullopt);
    void setUserFirstName(const QString &firstName);
    void setUnitSystem(UnitSystem unitSystem);
    void setFirstDayOfWeek(WeekDay day);
    void setLangauge(const QString &language);  // the documented spelling
    // Tells every listener that the current user was changed in place.
    void notifyListeners() { notify(); }

    // --- Account operations ---
    QCoro::Task<std::shared_ptr<KorvellaUser>> createUser(QString email, QString name, QString password);
    QCoro::Task<std::optional<QString>> signInUser(QString email, QString password);
    QCoro::Task<std::shared_ptr<KorvellaUser>> signInWithApple();
    QCoro::Task<std::shared_ptr<KorvellaUser>> signInWithGoogle();
    QCoro::Task<void> sendPasswordReset(QString email);
    QCoro::Task<bool> updateUserEmail(QString email);
    // Signs the account out, then empties the user; when the account's
    // sign-out fails its error is passed on and nothing changes here.
    QCoro::Task<void> signOutUser();
    QCoro::Task<void> deleteAllUserData();
    QCoro::Task<void> deleteAllLocalData();

    // Tells every listener that the user document changed (after an edit
    // made in place by a state holder).
    void notify(const std::optional<QString> &property = std::nullopt) { announce(property); }

private:
    Clock &clock() const;
    Scheduler &scheduler() const;
    void restoreAuthenticatedUser(std::optional<QString> email, std::optional<QString> name, const QString &source,
                                  const QString &identifier);
    QCoro::Task<void> loadRestoredAuthenticatedUserData(QString source);
    GuardedTask enableVideoCachingIfAuthenticated();
    void queueVideoCachingStep();
    // Saves the signed-in user, in the cloud or else locally; a failure is
    // logged under "[UserService.<method>]", with `detail` after the line.
    QCoro::Task<void> saveAuthenticatedUserBestEffort(QString method, QString detail = {});
    QCoro::Task<std::shared_ptr<KorvellaUser>> signInWithProvider(bool apple);
    QCoro::Task<std::shared_ptr<KorvellaUser>> handleSignIn(std::optional<QString> identifier,
                                                            std::optional<QString> email, QString provider);
    void setLoading(bool loading, bool announce);
    void resetToEmptyUser();
    std::shared_ptr<KorvellaUser> emptyUser() const;

    std::shared_ptr<AuthenticationServiceProtocol> authenticationService_;
    DataServiceProtocol &dataService_;
    RemoteValuesServiceProtocol *remoteValuesService_;
    SharedPrefs &prefs_;
    Options options_;

    std::shared_ptr<KorvellaUser> currentUser_;
    QString unauthenticatedUserId_;
    bool isUserLoggedIn_ = false;
    bool isLocalUserDataLoaded_ = false;
    bool isServerUserDataLoaded_ = false;
    std::optional<bool> isLoading_;
    bool cloudReadFailed_ = false;
};

}  // namespace korvella
