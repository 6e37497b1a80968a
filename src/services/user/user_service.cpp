#include "services/user/user_service.h"

#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "core/async.h"
#include "core/completer.h"
#include "core/korvella_logger.h"
#include "platform/device/shared_prefs.h"
#include "services/database/data_service_protocol.h"
#include "services/user/video_caching_switch.h"

#include <QLocale>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace korvella {

namespace {

const QString userDataLoadedFromLocal = QStringLiteral("userDataLoadedFromLocal");
const QString languageChanged = QStringLiteral("languageChanged");
const QString userDataLoadedFromServer = QStringLiteral("userDataLoadedFromServer");
const QString authRestored = QStringLiteral("authRestored");
const QString userDataLoadError = QStringLiteral("userDataLoadError");

bool nonEmpty(const std::optional<QString> &text) { return text && !text->isEmpty(); }

TrackedValuePtr trackedNow(const Measurement &measurement, const QDateTime &date) {
    auto value = TrackedValue::fromValueAndUnit(measurement.value, measurement.unit());
    value->dateAdded = date;
    return value;
}

}  // namespace

UserService::UserService(std::shared_ptr<AuthenticationServiceProtocol> authenticationService,
                         DataServiceProtocol &dataService, RemoteValuesServiceProtocol *remoteValuesService,
                         SharedPrefs &prefs, Options options)
    : authenticationService_(std::move(authenticationService)), dataService_(dataService),
      remoteValuesService_(remoteValuesService), prefs_(prefs), options_(std::move(options)) {
    const auto preLaunchId = prefs_.getString(preLaunchUnauthenticatedUserIdKey);
    unauthenticatedUserId_ = preLaunchId ? *preLaunchId : (options_.ids ? *options_.ids : appIdGenerator()).newId();
    currentUser_ = emptyUser();
    isUserLoggedIn_ = authenticationService_->isUserLoggedIn();
    const auto account = authenticationService_->currentAccount();
    if (account && !account->uid.isEmpty()) currentUser_->userId = account->uid;
    // The first load starts on the next turn of the event loop: a local store
    // answers at once, and its announcements must reach the services that
    // start listening right after this one is made.
    QTimer::singleShot(0, this, [this] {
        if (isUserLoggedIn_) {
            runDetached([this] { return loadUserData(); }, QStringLiteral("UserService.loadUserData"));
            queueVideoCachingStep();
        } else {
            runDetached([this] { return loadUnauthenticatedUserData(); },
                        QStringLiteral("UserService.loadUnauthenticatedUserData"));
        }
    });
}

UserService::~UserService() = default;

Clock &UserService::clock() const { return options_.clock ? *options_.clock : appClock(); }
Scheduler &UserService::scheduler() const { return options_.scheduler ? *options_.scheduler : appScheduler(); }

std::shared_ptr<KorvellaUser> UserService::emptyUser() const { return KorvellaUser::create(Json(), std::nullopt, std::nullopt, &prefs_); }

// --- UserServiceProtocol ---

std::optional<QString> UserService::currentUserId() const { return currentUser_->userId; }

std::optional<QString> UserService::currentUserFirstName() const { return currentUser_->accountDetails->firstName; }

WeekDay UserService::firstDayOfWeek() const { return currentUser_->accountDetails->firstDayOfWeek; }

std::optional<int> UserService::streakWeeklyWorkoutGoal() const {
    return currentUser_->korvella ? currentUser_->korvella->streakWeeklyWorkoutGoal : std::nullopt;
}

void UserService::setStreakWeeklyWorkoutGoal(int goal) {
    if (currentUser_->korvella) currentUser_->korvella->streakWeeklyWorkoutGoal = goal;
}

std::optional<QString> UserService::appVersion() const {
    return options_.appVersion ? options_.appVersion() : std::nullopt;
}

void UserService::saveUserInDatabase() {
    runDetached(
        [this]() -> QCoro::Task<void> {
            try {
                co_await saveUserInDatabaseAsync();
            } catch (...) {
                KorvellaLogger::log(QStringLiteral("[UserService.saveUserInDatabase] the cloud save failed"),
                                    EKorvellaLoggerLevels::error, describeCurrentException());
            }
        },
        QStringLiteral("UserService.saveUserInDatabase"));
}

// --- Loading and saving ---

QCoro::Task<void> UserService::saveUserLocally() { co_await dataService_.saveUserDataLocally(currentUser_); }

QCoro::Task<void> UserService::saveUserInDatabaseAsync() {
    runDetached([this] { return saveUserLocally(); }, QStringLiteral("UserService.saveUserLocally"));
    if (!currentUser_->userId) co_return;
    if (cloudReadFailed_) {
        KorvellaLogger::log(QStringLiteral(
            "[UserService.saveUserInDatabaseAsync] the cloud copy could not be read; saved locally only"));
        co_return;
    }
    co_await dataService_.saveUserInDatabase(currentUser_);
}

QCoro::Task<void> UserService::loadUserData() {
    const QPointer<UserService> self(this);  // its callers await it: checked after each wait
    KorvellaLogger::log(QStringLiteral("[UserService.loadUserData] ") +
                        currentUser_->userId.value_or(QStringLiteral("null")));
    if (!currentUser_->userId) co_return;

    auto local = co_await dataService_.loadUserDataLocally(*currentUser_->userId);
    if (!self) co_return;
    if (local) currentUser_ = local;
    isLocalUserDataLoaded_ = true;
    notify();
    notify(userDataLoadedFromLocal);
    notify(languageChanged);

    const QString uid = currentUser_->userId.value_or(QString());
    std::shared_ptr<KorvellaUser> cloud;
    bool readFailed = false;
    try {
        cloud = co_await dataService_.loadUserDataFromDatabase(uid);
    } catch (...) {
        // Not "no document": the stored one may exist, so it is not written
        // over until a later load has read it.
        readFailed = true;
        KorvellaLogger::log(QStringLiteral("[UserService.loadUserData] the cloud document could not be read"),
                            EKorvellaLoggerLevels::error, describeCurrentException());
    }
    if (!self) co_return;
    cloudReadFailed_ = readFailed;
    if (cloud) {
        currentUser_ = cloud;
        if (!currentUser_->accountDetails->firstName) {
            currentUser_->accountDetails->firstName = authenticationService_->currentUserFirstName();
        }
    }

    const auto account = authenticationService_->currentAccount();
    if (account && nonEmpty(account->email) && account->email != currentUser_->accountDetails->email) {
        currentUser_->accountDetails->email = account->email;
        try {
            co_await saveUserInDatabaseAsync();
        } catch (...) {
            KorvellaLogger::log(QStringLiteral("[UserService.loadUserData] saving the account e-mail failed"),
                                EKorvellaLoggerLevels::error, describeCurrentException());
        }
        if (!self) co_return;
    }

    isServerUserDataLoaded_ = true;
    runDetached([this] { return saveUserLocally(); }, QStringLiteral("UserService.saveUserLocally"));
    notify();
    notify(userDataLoadedFromServer);
}

QCoro::Task<void> UserService::loadUnauthenticatedUserData() {
    KorvellaLogger::log(QStringLiteral("[UserService.loadUnauthenticatedUserData]"));
    const auto localId = prefs_.getString(unauthenticatedUserIdKey);
    KorvellaLogger::log(QStringLiteral("[UserService.loadUnauthenticatedUserData] unauthenticatedUserId: ") +
                        localId.value_or(QStringLiteral("null")));
    if (!localId) co_return;
    const QPointer<UserService> self(this);
    auto local = co_await dataService_.loadUnautenticatedUserDataLocally(*localId);
    if (!self) co_return;
    // The document's id only: a log line never carries the whole record.
    KorvellaLogger::log(QStringLiteral("[UserService.loadUnauthenticatedUserData] localUser: ") +
                        (local ? local->documentId().value_or(QString()) : QStringLiteral("null")));
    if (local) currentUser_ = local;
    isLocalUserDataLoaded_ = true;
    notify();
    notify(userDataLoadedFromLocal);
    notify(languageChanged);
}

QCoro::Task<bool> UserService::restoreAuthenticatedSession() {
    const QPointer<UserService> self(this);
    if (isUserLoggedIn_ && currentUser_->userId) co_return true;
    try {
        const auto account = authenticationService_->currentAccount();
        if (account && !account->uid.isEmpty()) {
            restoreAuthenticatedUser(authenticationService_->currentUserEmail(),
                                     authenticationService_->currentUserFirstName(), QStringLiteral("currentUser"),
                                     account->uid);
            co_return true;
        }
        // The first state that carries an account, within the wait; a
        // timer gives the answer "none" when the wait is over.
        Completer<std::optional<AuthAccount>> first;
        auto registration = authenticationService_->authStateChanges([first](const std::optional<AuthAccount> &a) mutable {
            if (a && !a->uid.isEmpty()) first.complete(a);
        });
        auto timer = scheduler().schedule(options_.restoreWait, [first]() mutable { first.complete(std::nullopt); });
        const std::optional<AuthAccount> restored = co_await first.future();
        timer.reset();
        registration.reset();
        if (!self || !restored) co_return false;
        restoreAuthenticatedUser(restored->email, restored->displayName, QStringLiteral("authStateChanges"),
                                 restored->uid);
        co_return true;
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[UserService.restoreAuthenticatedSession] auth restore failed"),
                            EKorvellaLoggerLevels::error, describeCurrentException());
    }
    co_return false;
}

void UserService::restoreAuthenticatedUser(std::optional<QString> email, std::optional<QString> name,
                                           const QString &source, const QString &identifier) {
    currentUser_->userId = identifier;
    if (nonEmpty(email)) currentUser_->accountDetails->email = email;
    if (nonEmpty(name) && !currentUser_->accountDetails->firstName) currentUser_->accountDetails->firstName = name;
    isUserLoggedIn_ = true;
    notify();
    notify(authRestored);
    runDetached([this, source] { return loadRestoredAuthenticatedUserData(source); },
                QStringLiteral("UserService.loadRestoredAuthenticatedUserData"));
    queueVideoCachingStep();
}

QCoro::Task<void> UserService::loadRestoredAuthenticatedUserData(QString source) {
    const QPointer<UserService> self(this);
    bool failed = false;
    try {
        co_await loadUserData();
    } catch (...) {
        failed = true;
        KorvellaLogger::log(
            QStringLiteral("[UserService.loadRestoredAuthenticatedUserData] ") + source + QStringLiteral(" failed"),
            EKorvellaLoggerLevels::error, describeCurrentException());
    }
    if (self && failed) notify(userDataLoadError);
}

void UserService::queueVideoCachingStep() {
    QTimer::singleShot(0, this, [this] {
        runGuarded(this, QStringLiteral("UserService.enableVideoCachingIfAuthenticated"),
                   &UserService::enableVideoCachingIfAuthenticated);
    });
}

GuardedTask UserService::enableVideoCachingIfAuthenticated() {
    if (!isUserLoggedIn_) co_return;
    try {
        VideoCachingSwitch *caching = options_.videoCaching ? options_.videoCaching() : nullptr;
        if (!caching) throw std::runtime_error("the video cache service is not registered");
        co_await caching->enableCachingForAuthenticatedUser();
        KorvellaLogger::log(QStringLiteral(
            "[UserService.enableVideoCachingIfAuthenticated] ✅ Video caching enabled for existing authenticated user"));
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[UserService.enableVideoCachingIfAuthenticated] ❌ Error enabling video "
                                           "caching for existing user: ") +
                            describeCurrentException());
    }
}

QCoro::Task<std::shared_ptr<KorvellaUser>> UserService::createLocalUser(std::optional<QString> firstName) {
    isLoading_ = true;
    prefs_.setString(unauthenticatedUserIdKey, unauthenticatedUserId_);
    auto &details = *currentUser_->accountDetails;
    details.firstName = firstName;
    details.countryCode = QLocale::territoryToCode(QLocale::system().territory());
    details.timeZone = clock().now().toLocalTime().timeZoneAbbreviation();
    currentUser_->dataAppVersion = appVersion();
    currentUser_->unauthenticatedUserId = unauthenticatedUserId_;
    const QPointer<UserService> self(this);
    co_await dataService_.saveUserDataLocally(currentUser_);
    if (!self) co_return std::shared_ptr<KorvellaUser>();
    isLoading_ = false;
    isLocalUserDataLoaded_ = true;
    notify();
    co_return copied(currentUser_);
}

// --- Setters ---

void UserService::setNutritionPlan(std::shared_ptr<NutritionPlan> plan) {
    currentUser_->bodyMetrics->nutritionPlan = std::move(plan);
    notify();
}

void UserService::setUserTargetCalories(double calories) {
    if (auto &plan = currentUser_->bodyMetrics->nutritionPlan) plan->calories = calories;
    notify();
}

void UserService::setActiveWorkoutPlanId(const QString &planId) {
    currentUser_->activeWorkoutPlanId = planId;
    saveUserInDatabase();
}

void UserService::setStreakCountHistory(int count, const QDateTime &date) {
    if (currentUser_->korvella) currentUser_->korvella->setStreakCount(date, count);
}

void UserService::setUserInjuries(std::vector<SplitCategory> injuries) {
    currentUser_->bodyMetrics->injuries = std::move(injuries);
    notify();
}

void UserService::setUserBodyType(BodyType bodyType) {
    currentUser_->bodyMetrics->bodyType = bodyType;
    notify();
}

void UserService::setUserExperienceLevel(ExperienceLevel level) {
    currentUser_->bodyMetrics->experienceLevel = level;
    notify();
}

void UserService::setUserGoal(GoalType goal) {
    currentUser_->bodyMetrics->goal = goal;
    notify();
}

void UserService::setUserActivityLevel(ActivityLevel level) {
    currentUser_->bodyMetrics->activityLevel = level;
    notify();
}

void UserService::setUserGender(UserGender gender) {
    currentUser_->bodyMetrics->gender = gender;
    notify();
}

void UserService::setUserBirthday(const QDateTime &birthday) {
    currentUser_->bodyMetrics->birthDate = birthday;
    notify();
}

void UserService::setUserBodyMetrics(std::shared_ptr<UserBodyMetrics> bodyMetrics) {
    if (bodyMetrics) currentUser_->bodyMetrics = std::move(bodyMetrics);
    notify();
}

void UserService::setUserHeight(const Measurement &height) {
    currentUser_->bodyMetrics->height = trackedNow(height, clock().now());
    notify();
}

void UserService::setUserTargetWeight(const Measurement &targetWeight) {
    currentUser_->bodyMetrics->targetWeight = trackedNow(targetWeight, clock().now());
    saveUserInDatabase();
    notify();
}

void UserService::setUserWeight(const Measurement &weight, std::optional<QDateTime> date) {
    // One tracked value, in both places. The history stays in date order: the
    // value goes after the last entry dated at or before it (walking back from
    // the end, so a weight for now is appended), and it becomes the current
    // weight only when no entry is dated later.
    auto value = trackedNow(weight, date ? *date : clock().now());
    auto &history = currentUser_->bodyMetrics->weightHistory;
    auto at = history.end();
    while (at != history.begin()) {
        const auto &before = *std::prev(at);
        if (!before || !before->dateAdded.isValid() || before->dateAdded.dateTime() <= value->dateAdded.dateTime()) break;
        --at;
    }
    const bool newest = at == history.end();
    history.insert(at, value);
    if (newest) currentUser_->bodyMetrics->weight = value;
    saveUserInDatabase();
    notify();
}

void UserService::setUserFirstName(const QString &firstName) {
    currentUser_->accountDetails->firstName = firstName;
    notify();
}

void UserService::setUnitSystem(UnitSystem unitSystem) {
    currentUser_->setUnitSystem(unitSystem);
    notify();
}

void UserService::setFirstDayOfWeek(WeekDay day) {
    currentUser_->accountDetails->firstDayOfWeek = day;
    notify();
}

void UserService::setLangauge(const QString &language) {
    currentUser_->accountDetails->language = language;
    notify(languageChanged);
}

// --- Account operations ---

void UserService::setLoading(bool loading, bool announce) {
    isLoading_ = loading;
    if (announce) notify();
}

QCoro::Task<void> UserService::saveAuthenticatedUserBestEffort(QString method, QString detail) {
    const QPointer<UserService> self(this);
    const QString tag = QStringLiteral("[UserService.") + method + QStringLiteral("] ");
    const QString about = detail.isEmpty() ? QString() : QStringLiteral(" (") + detail + QLatin1Char(')');
    bool cloudSaved = false;
    if (cloudReadFailed_) {
        KorvellaLogger::log(tag + QStringLiteral("the cloud copy could not be read; saved locally only") + about);
    } else {
        try {
            cloudSaved = co_await dataService_.saveUserInDatabase(currentUser_);
        } catch (...) {
            KorvellaLogger::log(tag + QStringLiteral("saveUserInDatabase failed after auth") + about,
                                EKorvellaLoggerLevels::error, describeCurrentException());
        }
    }
    if (cloudSaved || !self) co_return;
    try {
        co_await dataService_.saveUserDataLocally(currentUser_);
    } catch (...) {
        KorvellaLogger::log(tag + QStringLiteral("saveUserDataLocally failed after auth") + about,
                            EKorvellaLoggerLevels::error, describeCurrentException());
    }
}

QCoro::Task<std::shared_ptr<KorvellaUser>> UserService::createUser(QString email, QString name, QString password) {
    const QPointer<UserService> self(this);
    isLoading_ = true;
    std::shared_ptr<KorvellaUser> result;
    std::exception_ptr failure;
    try {
        const std::optional<QString> identifier = co_await authenticationService_->createUser(email, name, password);
        if (identifier && self) {
            currentUser_->userId = *identifier;
            currentUser_->accountDetails->email = email;
            isUserLoggedIn_ = true;
            // A brand-new account has no cloud document that could be overwritten.
            cloudReadFailed_ = false;
            co_await saveAuthenticatedUserBestEffort(QStringLiteral("createUser"));
            if (self) result = currentUser_;
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) setLoading(false, true);
    if (failure) std::rethrow_exception(failure);
    co_return result;
}

QCoro::Task<std::optional<QString>> UserService::signInUser(QString email, QString password) {
    const QPointer<UserService> self(this);
    isLoading_ = true;
    std::optional<EmailSignInResult> signedIn;
    try {
        signedIn = co_await authenticationService_->signInWithEmailAndPassword(email, password);
    } catch (...) {
        if (self) isLoading_ = false;
        throw;
    }
    if (!self) co_return std::nullopt;
    if (!signedIn || !signedIn->uid) {
        isLoading_ = false;
        co_return std::nullopt;
    }
    currentUser_->userId = signedIn->uid;
    isUserLoggedIn_ = true;
    isLoading_ = false;
    co_return signedIn->uid;
}

QCoro::Task<std::shared_ptr<KorvellaUser>> UserService::signInWithApple() { return signInWithProvider(true); }
QCoro::Task<std::shared_ptr<KorvellaUser>> UserService::signInWithGoogle() { return signInWithProvider(false); }

QCoro::Task<std::shared_ptr<KorvellaUser>> UserService::signInWithProvider(bool apple) {
    const QPointer<UserService> self(this);
    setLoading(true, true);
    std::optional<AuthCredential> credential;
    try {
        if (apple) {
            credential = co_await authenticationService_->signInWithApple();
        } else {
            credential = co_await authenticationService_->signInWithGoogle();
        }
    } catch (...) {
        if (self && isLoading_ == true) setLoading(false, true);
        throw;
    }
    if (!self) co_return std::shared_ptr<KorvellaUser>();
    if (!credential) {
        if (isLoading_ == true) setLoading(false, true);
        co_return std::shared_ptr<KorvellaUser>();
    }
    std::optional<QString> identifier;
    if (!credential->account.uid.isEmpty()) identifier = credential->account.uid;
    std::optional<QString> email = credential->account.email;
    if (!email) {
        const Json &profile = credential->additionalProfile;
        if (profile.is_object() && profile.contains("email") && profile.at("email").is_string()) {
            email = QString::fromStdString(profile.at("email").get<std::string>());
        }
    }
    // The sign-in runs until its first wait; then a still-set busy flag is
    // cleared, while the sign-in goes on.
    auto handled = handleSignIn(identifier, email, apple ? QStringLiteral("apple") : QStringLiteral("google"));
    if (isLoading_ == true) setLoading(false, true);
    co_return co_await std::move(handled);
}

QCoro::Task<std::shared_ptr<KorvellaUser>> UserService::handleSignIn(std::optional<QString> identifier,
                                                                      std::optional<QString> email, QString provider) {
    if (!identifier) {
        setLoading(false, true);
        co_return std::shared_ptr<KorvellaUser>();
    }
    currentUser_->userId = identifier;
    currentUser_->accountDetails->email = email;
    currentUser_->accountDetails->provider = provider;
    isUserLoggedIn_ = true;
    const QPointer<UserService> self(this);
    try {
        co_await loadUserData();
    } catch (...) {
        KorvellaLogger::log(QStringLiteral("[UserService.handleSignIn] loadUserData failed after auth"),
                            EKorvellaLoggerLevels::error, describeCurrentException());
    }
    if (!self) co_return std::shared_ptr<KorvellaUser>();
    // The load may have replaced the document.
    currentUser_->userId = identifier;
    if (nonEmpty(email)) currentUser_->accountDetails->email = email;
    currentUser_->accountDetails->provider = provider;
    co_await saveAuthenticatedUserBestEffort(QStringLiteral("handleSignIn"), provider);
    if (!self) co_return std::shared_ptr<KorvellaUser>();
    setLoading(false, true);
    co_return copied(currentUser_);
}

QCoro::Task<void> UserService::sendPasswordReset(QString email) {
    co_await authenticationService_->sendPasswordResetEmail(email);
}

QCoro::Task<bool> UserService::updateUserEmail(QString email) {
    co_return co_await authenticationService_->updateUserEmail(email);
}

void UserService::resetToEmptyUser() {
    currentUser_ = emptyUser();
    isLocalUserDataLoaded_ = false;
    isServerUserDataLoaded_ = false;
    cloudReadFailed_ = false;
}

QCoro::Task<void> UserService::signOutUser() {
    const QPointer<UserService> self(this);
    if (authenticationService_->isUserLoggedIn()) {
        co_await authenticationService_->signOut();
        if (!self) co_return;
    }
    // Signed out here too when the account was already gone (deleted).
    isUserLoggedIn_ = false;
    resetToEmptyUser();
    notify();
}

QCoro::Task<void> UserService::deleteAllUserData() {
    const QPointer<UserService> self(this);
    try {
        co_await dataService_.deleteUserRecord(currentUser_);
    } catch (...) {
        KorvellaLogger::log(
            QStringLiteral("[UserService.deleteAllUserData] deleting the cloud user document failed: ") +
            describeCurrentException());
    }
    if (!self) co_return;
    resetToEmptyUser();
    notify();
    co_await deleteAllLocalData();
}

QCoro::Task<void> UserService::deleteAllLocalData() { co_await dataService_.deleteAllLocalData(); }

}  // namespace korvella
