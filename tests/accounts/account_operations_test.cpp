// Account operations on the user service and the app-wide sign-out, with the
// uploads the cloud still owes.

#include "accounts/accounts_fixture.h"
#include "accounts/sign_out_fakes.h"

#include "domain/nutrition/favorite_food_snapshot.h"
#include "domain/nutrition/food.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_equipment.h"
#include "domain/workout_plan/exercise_item.h"
#include "domain/workout_plan/exercise_log_service_protocol.h"
#include "domain/workout_plan/exercise_service_protocol.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "features/workout/cubit/workout_session/workout_session_cubit.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "platform/cloud/sqlite_connection.h"
#include "services/authentication/korvella_auth_exception.h"
#include "support/null_analytics.h"
#include "services/analytics/analytics_service_protocol.h"
#include "services/auth/sign_out_service.h"
#include "services/feedback/feedback_service_protocol.h"
#include "services/notifications/fake_notification_service.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/workout_plan/user_equipment_profile_service_protocol.h"
#include "services/workout_plan/timer_service.h"
#include "support/null_workout_plan_service.h"

#include <QDirIterator>

namespace korvella {
// Readable failures of the owed-upload list.
static void PrintTo(const PendingUpload &u, std::ostream *os) { *os << (u.family + u':' + u.id).toStdString(); }
}  // namespace korvella

namespace korvella::test::account_operations_test {
namespace {

// An authentication service whose registration gives no account id.
class NoIdAuthentication : public AuthenticationService {
public:
    using AuthenticationService::AuthenticationService;
    QCoro::Task<std::optional<QString>> createUser(QString, QString, QString) override { co_return std::nullopt; }
};

class AccountOperationsTest : public AccountsTest {
protected:
    void countNotifications(UserService &service) {
        QObject::connect(&service, &UserService::changed, [this](const QString &p) {
            if (p.isEmpty()) ++notifications;
        });
    }

    SignOutServices services(UserService &user) { return fakes.services(user, nutrition); }

    SignOutOptions signOutOptions(bool discard = false) {
        SignOutOptions options;
        options.discardLocalOnly = discard;
        options.scheduler = &time;
        return options;
    }

    // A performed session saved locally and to the cloud, as the app does.
    std::shared_ptr<WorkoutSessionItem> saveSession(const QString &uid, const QString &id) {
        auto session = std::make_shared<WorkoutSessionItem>(
            Json{{"start_time", "2024-05-01 10:00:00 "}, {"workout_name", "Push"}, {"workout_duration", 3600}}, id);
        awaitTask(dataService->saveWorkoutSessionsLocally({session}));
        awaitTask(dataService->saveWorkoutSessionToDatabase(uid, session));
        return session;
    }

    int notifications = 0;
    SignOutFakes fakes;
    CallLog &calls = fakes.calls;
    FakeNutrition nutrition{fakes.calls};
    FakeWorkoutSession &session = fakes.session;
};

TEST_F(AccountOperationsTest, GoogleCancelledReturnsNothingAndLeavesTheDocument) {
    UserService &service = makeUserService();
    service.setUserFirstName(QStringLiteral("Lou"));
    const Json before = service.currentUser()->dictionaryObject();
    countNotifications(service);
    prompt.answers.push_back(std::nullopt);
    EXPECT_EQ(awaitTask(service.signInWithGoogle()), nullptr);
    EXPECT_EQ(service.currentUser()->dictionaryObject(), before);
    EXPECT_FALSE(service.isUserLoggedIn());
    EXPECT_EQ(service.isLoading(), false);
    EXPECT_EQ(notifications, 2);  // at the start, and when the busy flag clears
}

TEST_F(AccountOperationsTest, GoogleSignInLoadsAndSavesTheDocumentAndNotifiesAtStartAndEnd) {
    UserService &service = makeUserService();
    service.setUserFirstName(QStringLiteral("Lou"));
    countNotifications(service);
    prompt.answers.push_back(ProviderProfile{QStringLiteral("gina@example.com"), QStringLiteral("Gina")});
    const auto user = awaitTask(service.signInWithGoogle());
    ASSERT_TRUE(user);
    EXPECT_EQ(notifications, 4);  // start; the load's two; the end
    EXPECT_TRUE(service.isUserLoggedIn());
    EXPECT_EQ(user->accountDetails->provider, QStringLiteral("google"));
    EXPECT_EQ(user->accountDetails->email, QStringLiteral("gina@example.com"));
    const Json cloud = cloudUser(*user->userId);
    EXPECT_EQ(cloud["account_details"]["provider"], "google");
    EXPECT_EQ(cloud["account_details"]["first_name"], "Lou");  // the onboarding answers went up with it
}

TEST_F(AccountOperationsTest, CreateUserWithoutAnIdentifierGivesNothingAndNotifies) {
    UserService &service = makeUserService(std::make_shared<NoIdAuthentication>(prefs, *backend));
    countNotifications(service);
    EXPECT_EQ(awaitTask(service.createUser(QStringLiteral("a@example.com"), QStringLiteral("A"),
                                           QStringLiteral("secret-1"))),
              nullptr);
    EXPECT_EQ(service.isLoading(), false);
    EXPECT_FALSE(service.isUserLoggedIn());
    EXPECT_EQ(notifications, 1);
}

TEST_F(AccountOperationsTest, CreateUserPutsTheDocumentInTheCloudAndAnErrorStillClearsLoading) {
    UserService &service = makeUserService();
    service.setUserFirstName(QStringLiteral("Ann"));
    countNotifications(service);
    const auto user = awaitTask(service.createUser(QStringLiteral("ann@example.com"), QStringLiteral("Ann"),
                                                   QStringLiteral("secret-1")));
    ASSERT_TRUE(user && user->userId);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(service.isUserLoggedIn());
    EXPECT_EQ(cloudUser(*user->userId)["account_details"]["email"], "ann@example.com");

    awaitTask(service.signOutUser());
    notifications = 0;
    EXPECT_THROW(awaitTask(service.createUser(QStringLiteral("ann@example.com"), QStringLiteral("Ann"),
                                              QStringLiteral("secret-1"))),
                 KorvellaAuthException);
    EXPECT_EQ(service.isLoading(), false);
    EXPECT_EQ(notifications, 1);
}

TEST_F(AccountOperationsTest, SignInUserNeverNotifiesAndPassesErrorsOn) {
    signUp();
    awaitTask(backend->signOut());
    UserService &service = makeUserService();
    countNotifications(service);
    EXPECT_THROW(awaitTask(service.signInUser(QStringLiteral("ann@example.com"), QStringLiteral("wrong-1"))),
                 KorvellaAuthException);
    EXPECT_EQ(service.isLoading(), false);
    const auto uid = awaitTask(service.signInUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
    ASSERT_TRUE(uid);
    EXPECT_EQ(service.currentUserId(), uid);
    EXPECT_TRUE(service.isUserLoggedIn());
    EXPECT_FALSE(service.isServerUserDataLoaded());  // the screen loads next
    EXPECT_EQ(notifications, 0);
}

TEST_F(AccountOperationsTest, SignOutUserWithNobodySignedInStillEmptiesTheDocument) {
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-7"));
    awaitTask(localBackend->writeDocument(QStringLiteral("users"), QStringLiteral("local-7"),
                                          Json{{"account_details", {{"first_name", "Lou"}}}}));
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isLocalUserDataLoaded(); }));
    countNotifications(service);
    awaitTask(service.signOutUser());
    EXPECT_FALSE(service.currentUserFirstName());
    EXPECT_FALSE(service.isLocalUserDataLoaded());
    EXPECT_FALSE(service.isServerUserDataLoaded());
    EXPECT_EQ(notifications, 1);
}

TEST_F(AccountOperationsTest, PerformSignOutAndResetRunsItsStepsInOrder) {
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    saveSession(uid, QStringLiteral("s1"));  // its cloud copy exists: nothing to lose
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    QObject::connect(&service, &UserService::changed, [&] {
        if (!service.isLocalUserDataLoaded()) calls.calls << QStringLiteral("user.signedOut");
    });

    awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions()));
    turnEventLoop();
    EXPECT_EQ(calls.calls, (QStringList{QStringLiteral("user.signedOut"), QStringLiteral("feedback.logOut"),
                                        QStringLiteral("plans.reset"), QStringLiteral("equipment.reset"),
                                        QStringLiteral("exercises.reset"), QStringLiteral("nutrition.reset"), QStringLiteral("logs.reset"),
                                        QStringLiteral("notifications.reset"), QStringLiteral("analytics.logOut")}));
    EXPECT_EQ(prefs.getBool(QStringLiteral("post_onboarding_completed")), false);
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_FALSE(service.isUserLoggedIn());
    EXPECT_TRUE(awaitTask(localBackend->readCollection(QStringLiteral("workout_sessions"))).is_null());
}

TEST_F(AccountOperationsTest, PerformSignOutAndResetStopsWhenTheLocalDeletionFails) {
    signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    prefs.setBool(QStringLiteral("post_onboarding_completed"), true);
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("delete")) return Fault::failure();
        return std::nullopt;
    });
    EXPECT_THROW(awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions())),
                 LocalDataDeletionFailed);
    turnEventLoop();
    EXPECT_TRUE(calls.calls.isEmpty());
    EXPECT_EQ(prefs.getBool(QStringLiteral("post_onboarding_completed")), true);
    // Still signed in, on the backend and in the app: nobody else can sign in
    // over the data left behind.
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_TRUE(service.isUserLoggedIn());
    EXPECT_TRUE(service.isLocalUserDataLoaded());
}

// The store of the history fails to delete on a full disk while the account
// file is fine: the account stays signed in with its history, and once the
// wipe can run, the next account to sign up reads none of it.
TEST_F(AccountOperationsTest, AWipeThatFailsLeavesTheAccountSignedInAndTheNextAccountReadsNothingOfIt) {
    const QString ada = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    for (const char *id : {"s1", "s2", "s3"}) saveSession(ada, QString::fromLatin1(id));
    local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("delete"))
            return Fault::failure(std::make_exception_ptr(StorageError(QStringLiteral("database or disk is full"))));
        return std::nullopt;
    });
    EXPECT_THROW(awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions())),
                 LocalDataDeletionFailed);
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_EQ(service.currentUserId(), ada);
    EXPECT_EQ(awaitTask(dataService->loadWorkoutSessionsLocally()).size(), 3u);

    // Room again: the sign-out goes through, and Bob signs up on the device.
    local->faults().clear();
    awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions()));
    EXPECT_FALSE(backend->currentAccount());
    const auto bob = awaitTask(service.createUser(QStringLiteral("bob@example.com"), QStringLiteral("Bob"),
                                                  QStringLiteral("secret-2")));
    ASSERT_TRUE(bob && bob->userId);
    EXPECT_NE(bob->userId, ada);
    EXPECT_TRUE(awaitTask(dataService->loadWorkoutSessionsLocally()).empty());
    EXPECT_TRUE(awaitTask(localBackend->readCollection(QStringLiteral("workout_sessions"))).is_null());
}

// The account's own sign-out failing (its file cannot be written): the
// failure is passed on and app and backend agree the account is still in.
TEST_F(AccountOperationsTest, AFailedAccountSignOutIsReportedAndLeavesAppAndBackendSignedIn) {
    signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    {
        SqliteConnection accounts(dir.filePath(QStringLiteral("auth.sqlite")));
        accounts.exec(QStringLiteral("CREATE TRIGGER refuse_sign_out BEFORE DELETE ON session "
                                     "BEGIN SELECT RAISE(ABORT, 'disk I/O error'); END"));
    }
    EXPECT_THROW(awaitTask(makeAuthentication()->signOut()), KorvellaAuthException);
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_THROW(awaitTask(service.signOutUser()), KorvellaAuthException);
    EXPECT_TRUE(service.isUserLoggedIn());
    EXPECT_TRUE(service.currentUserId());
    EXPECT_THROW(awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions())),
                 KorvellaAuthException);
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_TRUE(service.isUserLoggedIn());
}

// A workout in progress stops the sign-out until the person agrees to end
// it; ended, it goes before the wipe. One that cannot be ended now (its
// finish under way) stops it even then.
TEST_F(AccountOperationsTest, AWorkoutInProgressStopsTheSignOutUntilItIsEnded) {
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    saveSession(uid, QStringLiteral("s1"));
    session.running = true;
    try {
        awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions()));
        FAIL() << "signed out over a running workout";
    } catch (const SignOutWouldEndWorkout &e) {
        EXPECT_FALSE(e.discardAgreed());
    }
    EXPECT_TRUE(calls.calls.isEmpty());
    EXPECT_TRUE(backend->currentAccount());

    SignOutOptions agreed = signOutOptions();
    agreed.discardUnfinishedWorkout = true;
    session.endable = false;
    try {
        awaitTask(performSignOutAndReset(services(service), *dataService, prefs, agreed));
        FAIL() << "signed out while the workout could not be ended";
    } catch (const SignOutWouldEndWorkout &e) {
        EXPECT_TRUE(e.discardAgreed());
    }
    EXPECT_EQ(calls.calls, QStringList{QStringLiteral("workout.discard")});
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_FALSE(awaitTask(localBackend->readDocument(QStringLiteral("workout_sessions"), QStringLiteral("s1"))).is_null());

    calls.calls.clear();
    session.endable = true;
    QObject::connect(&service, &UserService::changed, [&] {
        if (!service.isLocalUserDataLoaded()) calls.calls << QStringLiteral("user.signedOut");
    });
    awaitTask(performSignOutAndReset(services(service), *dataService, prefs, agreed));
    turnEventLoop();
    ASSERT_GE(calls.calls.size(), 2);
    EXPECT_EQ(calls.calls.mid(0, 2), (QStringList{QStringLiteral("workout.discard"), QStringLiteral("user.signedOut")}));
    EXPECT_FALSE(session.running);
    EXPECT_FALSE(backend->currentAccount());
}

// The app's own session holder over the account's stores, as the root view
// builds it (without the plans, so its recovery runs only when asked).
class RealWorkoutSession {
public:
    RealWorkoutSession(UserService &user, DataService &data, ExerciseServiceProtocol &exercises, VirtualTime &time,
                       IdGenerator &ids) {
        WorkoutSessionCubit::Services s;
        s.userService = &user;
        s.dataService = &data;
        s.exerciseService = &exercises;
        s.clock = &time;
        s.scheduler = &time;
        s.idGenerator = &ids;
        holder = std::make_unique<WorkoutSessionCubit>(std::move(s), std::make_shared<TimerService>(time, time),
                                                       std::make_shared<TimerService>(time, time));
    }
    // A workout of one exercise with three sets, none logged.
    static std::shared_ptr<Workout> workout(ExerciseServiceProtocol &exercises, UserService &user) {
        auto exercise = WorkoutExercise::create(&exercises, Json{{"exercise_id", "bench"},
                                                                 {"exercise_counter_type", "reps_and_weight"}});
        std::vector<ExerciseStandardSetPtr> sets;
        for (int i = 0; i < 3; ++i) {
            auto set = ExerciseStandardSet::create(Json(), false);
            set->setReps(8);
            sets.push_back(set);
        }
        exercise->setWorkingSets(std::move(sets));
        auto w = Workout::create(&exercises, &user);
        w->name = QStringLiteral("monday");
        w->setWorkoutItems({exercise});
        return w;
    }
    void logSet(Workout &w, int index) {
        w.returnSequentialSets().at(std::size_t(index))->setLogged = true;
        holder->saveAndUpdate();
        EXPECT_TRUE(waitUntil([&] { return !holder->isSavingSnapshot(); }));
    }
    std::unique_ptr<WorkoutSessionCubit> holder;
};

// Ada's workout runs when she signs out: the sign-out stops until she agrees
// to end it; ended, a set logged after it (the set page still open) writes
// nothing, and Bob, signing up after a restart, gets no workout of hers.
TEST_F(AccountOperationsTest, AWorkoutRunningAtSignOutIsNotHandedToTheNextAccount) {
    const QString ada = signUp(QStringLiteral("ada@example.com"));
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    RealWorkoutSession adas(service, *dataService, fakes.exercises, time, ids);
    auto workout = RealWorkoutSession::workout(fakes.exercises, service);
    ASSERT_TRUE(adas.holder->startWorkoutSession(workout, nullptr));
    adas.logSet(*workout, 0);
    adas.logSet(*workout, 1);
    // The one stored snapshot (each is kept under its session id); null
    // when there is none.
    const auto snapshot = [&] {
        const Json all = awaitTask(localBackend->readCollection(QStringLiteral("partial_workout_sessions")));
        return all.is_object() && !all.empty() ? all.begin().value() : Json();
    };
    ASSERT_EQ(snapshot()["workout_session_item"]["user_id"], ada.toStdString());

    EXPECT_THROW(awaitTask(performSignOutAndReset(fakes.services(service, nutrition, *adas.holder), *dataService,
                                                  prefs, signOutOptions())),
                 SignOutWouldEndWorkout);
    EXPECT_TRUE(adas.holder->isActive());
    EXPECT_EQ(service.currentUserId(), ada);

    SignOutOptions agreed = signOutOptions();
    agreed.discardUnfinishedWorkout = true;
    awaitTask(performSignOutAndReset(fakes.services(service, nutrition, *adas.holder), *dataService, prefs,
                                     agreed));
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_FALSE(adas.holder->isActive());
    adas.logSet(*workout, 2);
    EXPECT_TRUE(snapshot().is_null());

    // Ada's workout and holder go with her user service, at the restart.
    adas.holder.reset();
    workout.reset();
    restart();
    UserService &next = makeUserService();
    const auto bob = awaitTask(next.createUser(QStringLiteral("bob@example.com"), QStringLiteral("Bob"),
                                               QStringLiteral("secret-2")));
    ASSERT_TRUE(bob && bob->userId);
    RealWorkoutSession bobs(next, *dataService, fakes.exercises, time, ids);
    awaitTask(bobs.holder->loadWorkoutSessionFromPartialWorkoutSessionFile());
    EXPECT_FALSE(bobs.holder->isActive());
    if (const auto *running = bobs.holder->active()) {
        ADD_FAILURE() << "Bob runs a workout of " << running->workoutSessionItem->userID.value_or(QString()).toStdString()
                      << " with " << running->workout->returnNumberOfLoggedTotalSets() << " logged sets";
    }
    EXPECT_TRUE(snapshot().is_null());
}

TEST_F(AccountOperationsTest, ASessionWhoseCloudSaveFailedStopsTheSignOutUntilItIsUploadedOrDiscarded) {
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    realTime->faults().failAll();
    saveSession(uid, QStringLiteral("s1"));
    EXPECT_EQ(awaitTask(dataService->pendingUploads()),
              (std::vector<PendingUpload>{{QStringLiteral("workout_sessions"), QStringLiteral("s1")}}));

    // The list survives a restart of the app.
    restart();
    UserService &again = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return again.isServerUserDataLoaded(); }));
    ASSERT_EQ(awaitTask(dataService->pendingUploads()).size(), 1u);

    // Still failing: nothing is signed out or deleted.
    realTime->faults().failAll();
    try {
        awaitTask(performSignOutAndReset(services(again), *dataService, prefs, signOutOptions()));
        FAIL() << "signed out with a record that exists only here";
    } catch (const SignOutWouldLoseData &e) {
        EXPECT_EQ(e.records(), 1);
        EXPECT_TRUE(e.signedIn());
    }
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_TRUE(calls.calls.isEmpty());
    EXPECT_FALSE(awaitTask(localBackend->readDocument(QStringLiteral("workout_sessions"), QStringLiteral("s1"))).is_null());

    // The cloud answers again: the retry uploads it and sign-out goes on.
    realTime->faults().clear();
    awaitTask(performSignOutAndReset(services(again), *dataService, prefs, signOutOptions()));
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_TRUE(awaitTask(dataService->pendingUploads()).empty());
    awaitTask(backend->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
    const Json cloud = awaitTask(realTimeBackend->get(QStringLiteral("workout_sessions/s1")));
    EXPECT_EQ(cloud["workout_name"], "Push");
    EXPECT_EQ(cloud["user_id"], uid.toStdString());
}

TEST_F(AccountOperationsTest, OnlyTheAgreedDiscardDeletesRecordsThatWereNeverUploaded) {
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    realTime->faults().failAll();
    saveSession(uid, QStringLiteral("s1"));
    EXPECT_THROW(awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions())),
                 SignOutWouldLoseData);
    awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions(true)));
    EXPECT_FALSE(backend->currentAccount());
    EXPECT_TRUE(awaitTask(localBackend->readCollection(QStringLiteral("workout_sessions"))).is_null());
    EXPECT_TRUE(awaitTask(dataService->pendingUploads()).empty());
}

TEST_F(AccountOperationsTest, TheRetryIsBoundedTo10Seconds) {
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    realTime->faults().failAll();
    saveSession(uid, QStringLiteral("s1"));
    realTime->faults().stallAll();  // the cloud does not answer
    bool blocked = false;
    bool finished = false;
    runDetached([&]() -> QCoro::Task<void> {
        try {
            co_await performSignOutAndReset(services(service), *dataService, prefs, signOutOptions());
        } catch (const SignOutWouldLoseData &) {
            blocked = true;
        }
        finished = true;
    });
    time.advance(std::chrono::milliseconds(9999));
    EXPECT_FALSE(finished);
    time.advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(backend->currentAccount());
    realTime->faults().clear();
    realTime->faults().releaseStalled();
    time.advance(std::chrono::seconds(20));
}

// The record families whose cloud write nobody waits for (and the
// favourites): each saved locally and to the cloud as the app's services do.
struct OwedFamilyCase {
    const char *name;
    const char *family;
    QString (*save)(DataService &data, const QString &uid, UserService &users);  // gives the owed id
    QString (*cloudPath)(const QString &uid, const QString &id);
    const char *field;  // a JSON pointer into the cloud document
    const char *value;
    bool carriesOwner;  // the cloud copy names its owner in "user_id"
};
void PrintTo(const OwedFamilyCase &c, std::ostream *os) { *os << c.name; }

const FavoriteFoodSnapshot &favouriteBar() {
    static const FavoriteFoodSnapshot bar =
        FavoriteFoodSnapshot::fromFoodLog(LoggedCalories(Json{{"calories", 200}, {"description", "Protein bar"}}));
    return bar;
}

const OwedFamilyCase kOwedFamilies[] = {
    {"CustomFood", "custom_foods",
     [](DataService &data, const QString &uid, UserService &) {
         auto oats = std::make_shared<Food>();
         oats->foodId = QStringLiteral("f1");
         oats->name = QStringLiteral("Oats");
         oats->isCustomFood = true;
         awaitTask(data.saveCustomFoodLocally(oats));
         awaitTask(data.saveCustomFoodInRealtimeDatabase(oats, uid));
         return oats->foodId;
     },
     [](const QString &uid, const QString &id) { return QStringLiteral("users/%1/custom_foods/%2").arg(uid, id); },
     "/name", "Oats", true},
    {"CustomExercise", "custom_exercises",
     [](DataService &data, const QString &uid, UserService &) {
         const auto curl = std::make_shared<const ExerciseItem>(
             Json{{"name", "Curl"}, {"mainEquipment", "custom_exercise"}, {"primaryMuscles", {"biceps"}}},
             QStringLiteral("e1"));
         awaitTask(data.saveCustomExerciseLocally(curl));
         awaitTask(data.saveCustomExerciseInRealtimeDatabase(curl, uid));
         return curl->id;
     },
     [](const QString &uid, const QString &id) { return QStringLiteral("users/%1/custom_exercises/%2").arg(uid, id); },
     "/name", "Curl", true},
    {"EquipmentProfile", "equipment_profiles",
     [](DataService &data, const QString &uid, UserService &users) {
         auto home = std::make_shared<UserEquipmentProfile>(
             users, Json{{"name", "Home"}, {"available_equipment", {{{"equipment_id", "barbell"}}}}},
             QStringLiteral("p1"));
         awaitTask(data.saveEquipmentProfilesLocally({home}));
         data.saveEquipmentProfileToDatabase(home, uid);
         return home->id;
     },
     [](const QString &, const QString &id) { return QStringLiteral("equipment_profiles/") + id; }, "/name", "Home",
     true},
    {"FavoriteFood", "favorite_foods",
     [](DataService &data, const QString &uid, UserService &) {
         awaitTask(data.saveFavoriteFoodLocally(favouriteBar(), uid));
         EXPECT_THROW(awaitTask(data.saveFavoriteFoodToDatabase(favouriteBar(), uid)), CloudError);
         return FavoriteFoodSnapshot::storageIdentifierForSignature(favouriteBar().signature);
     },
     [](const QString &uid, const QString &id) { return QStringLiteral("users/%1/settings/favorite_food_%2").arg(uid, id); },
     "/food_log/description", "Protein bar", false},
};

class OwedFamilyTest : public AccountOperationsTest, public ::testing::WithParamInterface<OwedFamilyCase> {};

TEST_P(OwedFamilyTest, AFailedCloudWriteStopsTheSignOutAfterARestartUntilTheRetryWritesIt) {
    const OwedFamilyCase &c = GetParam();
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    fireStore->faults().failAll();
    const QString id = c.save(*dataService, uid, service);
    turnEventLoop();
    const std::vector<PendingUpload> owed{{QString::fromLatin1(c.family), id}};
    EXPECT_EQ(awaitTask(dataService->pendingUploads()), owed);

    restart();
    UserService &again = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return again.isServerUserDataLoaded(); }));
    EXPECT_EQ(awaitTask(dataService->pendingUploads()), owed);

    // The cloud still refuses: the sign-out names the one record and stops.
    fireStore->faults().failAll();
    try {
        awaitTask(performSignOutAndReset(services(again), *dataService, prefs, signOutOptions()));
        FAIL() << "signed out with a record that exists only here";
    } catch (const SignOutWouldLoseData &e) {
        EXPECT_EQ(e.records(), 1);
    }
    EXPECT_TRUE(backend->currentAccount());
    EXPECT_TRUE(calls.calls.isEmpty());

    // The cloud answers: the retry writes the local copy and sign-out goes on.
    fireStore->faults().clear();
    awaitTask(performSignOutAndReset(services(again), *dataService, prefs, signOutOptions()));
    EXPECT_FALSE(backend->currentAccount());
    awaitTask(backend->signInWithEmailAndPassword(QStringLiteral("ann@example.com"), QStringLiteral("secret-1")));
    const DocumentSnapshot cloud = awaitTask(fireStoreBackend->get(c.cloudPath(uid, id)));
    ASSERT_TRUE(cloud.exists);
    EXPECT_EQ(cloud.data.value(Json::json_pointer(c.field), Json()), c.value);
    if (c.carriesOwner) {
        EXPECT_EQ(cloud.data["user_id"], uid.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Families, OwedFamilyTest, ::testing::ValuesIn(kOwedFamilies),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(AccountOperationsTest, AWriteNobodyWaitsForIsOwedUntilTheLastRunningWriteOfItSucceeds) {
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    auto oats = std::make_shared<Food>();
    oats->foodId = QStringLiteral("f1");
    oats->name = QStringLiteral("Oats");
    const std::vector<PendingUpload> owed{{QStringLiteral("custom_foods"), QStringLiteral("f1")}};

    fireStore->faults().stallAll();  // the cloud does not answer: the app may be closed now
    awaitTask(dataService->saveCustomFoodInRealtimeDatabase(oats, uid));
    EXPECT_EQ(awaitTask(dataService->pendingUploads()), owed);

    // A second save gets through while the first still hangs: still owed.
    fireStore->faults().clear();
    awaitTask(dataService->saveCustomFoodInRealtimeDatabase(oats, uid));
    turnEventLoop();
    EXPECT_EQ(awaitTask(dataService->pendingUploads()), owed);

    fireStore->faults().releaseStalled();
    turnEventLoop();
    EXPECT_TRUE(awaitTask(dataService->pendingUploads()).empty());
}

TEST_F(AccountOperationsTest, ALocalUsersSignOutAsksFirst) {
    UserService &service = makeUserService();
    awaitTask(service.createLocalUser(QStringLiteral("Lou")));
    try {
        awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions()));
        FAIL() << "a local user's only copy was deleted without asking";
    } catch (const SignOutWouldLoseData &e) {
        EXPECT_FALSE(e.signedIn());
        EXPECT_EQ(e.records(), 1);
    }
    EXPECT_TRUE(prefs.getString(QStringLiteral("UnauthenticatedUserId")));
    awaitTask(performSignOutAndReset(services(service), *dataService, prefs, signOutOptions(true)));
    EXPECT_FALSE(prefs.getString(QStringLiteral("UnauthenticatedUserId")));
}

TEST_F(AccountOperationsTest, NoPasswordOrTokenReachesALogOrAFileOfTheDataFolder) {
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &e) {
        lines << e.message + QLatin1Char(' ') + e.exception.value_or(QString()) + e.stackTrace.value_or(QString());
    });
    static QStringList *messages = nullptr;
    messages = &lines;
    const auto previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &text) {
        if (messages) *messages << text;
    });

    const QString password = QStringLiteral("pa55-word-xyz");
    UserService &service = makeUserService();
    awaitTask(service.createUser(QStringLiteral("ann@example.com"), QStringLiteral("Ann"), password));
    turnEventLoop();
    const QString firstToken = backend->idToken().value_or(QString());
    awaitTask(service.signOutUser());
    EXPECT_THROW(awaitTask(service.signInUser(QStringLiteral("ann@example.com"), QStringLiteral("wrong-pa55"))),
                 KorvellaAuthException);
    awaitTask(service.signInUser(QStringLiteral("ann@example.com"), password));
    const QString token = backend->idToken().value_or(QString());
    awaitTask(dataService->deleteAllUserDataFromServer(*service.currentUserId()));  // sends the token
    turnEventLoop();
    qInstallMessageHandler(previous);
    messages = nullptr;

    ASSERT_FALSE(token.isEmpty());
    ASSERT_FALSE(lines.isEmpty());
    const QStringList secrets{password, QStringLiteral("wrong-pa55"), token, firstToken};
    EXPECT_GE(expectNoSecrets(lines, dir.path(), secrets), 4);
}

}  // namespace
}  // namespace korvella::test::account_operations_test
