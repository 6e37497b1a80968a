// The user service: start-up with and without an account, the session
// restore, the loads and their rules, the setters, and the guard after a
// failed cloud read.

#include "accounts/accounts_fixture.h"

#include "domain/nutrition/nutrition_plan.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "services/user/video_caching_switch.h"

namespace korvella::test::user_service_test {
namespace {

const QStringList kAllNames = {QStringLiteral("userDataLoadedFromLocal"), QStringLiteral("languageChanged"),
                               QStringLiteral("userDataLoadedFromServer"), QStringLiteral("authRestored"),
                               QStringLiteral("userDataLoadError")};

class UserServiceTest : public AccountsTest {
protected:
    // Global notifications as their name ("-" for none); listeners of names
    // as "P:" and the name.
    void record(UserService &service) {
        QObject::connect(&service, &UserService::changed,
                         [this](const QString &p) { events.push_back(p.isEmpty() ? QStringLiteral("-") : p); });
        service.addPropertyListener(kAllNames, [this](const QString &p) { events.push_back(QStringLiteral("P:") + p); });
    }

    // Builds the service with the local store's reads held back, so the
    // start-up's notifications can be heard from the first one.
    UserService &startRecorded(const std::function<void(UserService &)> &beforeLoads = {}) {
        local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("get")) return Fault::stall();
            return std::nullopt;
        });
        UserService &service = makeUserService();
        record(service);
        if (beforeLoads) beforeLoads(service);
        local->faults().clear();
        local->faults().releaseStalled();
        return service;
    }

    // Cloud writes of user documents, counted.
    void countCloudSaves() {
        fireStore->faults().setRule([this](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("set") && op.path.startsWith(QLatin1String("users/"))) ++cloudSaves;
            return std::nullopt;
        });
    }

    QStringList events;
    int cloudSaves = 0;
};

const QStringList kLocalEvents = {QStringLiteral("-"), QStringLiteral("userDataLoadedFromLocal"),
                                  QStringLiteral("P:userDataLoadedFromLocal"), QStringLiteral("languageChanged"),
                                  QStringLiteral("P:languageChanged")};

TEST_F(UserServiceTest, StartsWithAnAccountAndAnnouncesBothLoadsInOrder) {
    const QString uid = signUp();
    awaitTask(backend->updateDisplayName(QStringLiteral("Ann")));
    awaitTask(fireStoreBackend->set(QStringLiteral("users/") + uid, Json{{"account_details", {{"language", "de_DE"}}}}));

    Json atServerAnnouncement;
    UserService &service = startRecorded([&](UserService &s) {
        s.addPropertyListener({QStringLiteral("userDataLoadedFromServer")},
                              [&](const QString &) { atServerAnnouncement = cloudUser(uid); });
    });
    EXPECT_TRUE(service.isUserLoggedIn());
    EXPECT_EQ(service.currentUserId(), uid);
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));

    QStringList expected = kLocalEvents;
    expected << QStringLiteral("-") << QStringLiteral("userDataLoadedFromServer")
             << QStringLiteral("P:userDataLoadedFromServer");
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(service.isLocalUserDataLoaded());
    // The cloud document had no first name: it takes the account's name,
    // and the account's e-mail, saved to the cloud before the announcement.
    EXPECT_EQ(service.currentUserFirstName(), QStringLiteral("Ann"));
    EXPECT_EQ(service.currentUser()->accountDetails->language, QStringLiteral("de_DE"));
    EXPECT_EQ(atServerAnnouncement["account_details"]["email"], "ann@example.com");
    EXPECT_EQ(atServerAnnouncement["account_details"]["first_name"], "Ann");
}

TEST_F(UserServiceTest, ACloudFirstNameIsKept) {
    const QString uid = signUp();
    awaitTask(backend->updateDisplayName(QStringLiteral("Ann")));
    awaitTask(fireStoreBackend->set(QStringLiteral("users/") + uid,
                                    Json{{"account_details", {{"first_name", "Annie"}, {"email", "ann@example.com"}}}}));
    countCloudSaves();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    EXPECT_EQ(service.currentUserFirstName(), QStringLiteral("Annie"));
    EXPECT_EQ(cloudSaves, 0);  // the e-mail matched: nothing to save
}

TEST_F(UserServiceTest, StartsWithAStoredLocalUser) {
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-7"));
    awaitTask(localBackend->writeDocument(QStringLiteral("users"), QStringLiteral("local-7"),
                                          Json{{"account_details", {{"first_name", "Lou"}}}}));
    UserService &service = startRecorded();
    ASSERT_TRUE(waitUntil([&] { return service.isLocalUserDataLoaded(); }));
    EXPECT_EQ(events, kLocalEvents);
    EXPECT_FALSE(service.isUserLoggedIn());
    EXPECT_FALSE(service.isServerUserDataLoaded());
    EXPECT_EQ(service.currentUserFirstName(), QStringLiteral("Lou"));
    EXPECT_EQ(service.currentUser()->unauthenticatedUserId, QStringLiteral("local-7"));
}

TEST_F(UserServiceTest, AStoredLocalIdWithoutADocumentStillAnnounces) {
    prefs.setString(QStringLiteral("UnauthenticatedUserId"), QStringLiteral("local-7"));
    UserService &service = startRecorded();
    ASSERT_TRUE(waitUntil([&] { return service.isLocalUserDataLoaded(); }));
    EXPECT_EQ(events, kLocalEvents);
    EXPECT_FALSE(service.currentUserFirstName());
}

TEST_F(UserServiceTest, WithoutAccountOrLocalUserNothingIsSentAndTheRestoreGivesUpAfter1500ms) {
    UserService &service = startRecorded();
    turnEventLoop();
    EXPECT_TRUE(events.isEmpty());
    EXPECT_FALSE(service.isLocalUserDataLoaded());

    std::optional<bool> restored;
    runDetached([&]() -> QCoro::Task<void> { restored = co_await service.restoreAuthenticatedSession(); });
    time.advance(std::chrono::milliseconds(1499));
    EXPECT_FALSE(restored);
    time.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(restored, false);
    EXPECT_TRUE(events.isEmpty());
}

// The backend restores its stored session after a delay; the user service
// waits for it at most 1500 ms.
struct RestoreCase {
    const char *name;
    int announcedAtMs;
    bool adopted;
};
void PrintTo(const RestoreCase &c, std::ostream *os) { *os << c.name; }

class UserServiceRestore : public UserServiceTest, public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(UserServiceRestore, AdoptsAnAccountAnnouncedInTime) {
    const QString uid = signUp();
    restart(std::chrono::milliseconds(GetParam().announcedAtMs));
    std::vector<LogEntry> log;
    KorvellaLogger::setSink([&](const LogEntry &e) { log.push_back(e); });
    UserService &service = startRecorded();
    EXPECT_FALSE(service.isUserLoggedIn());

    std::optional<bool> restored;
    runDetached([&]() -> QCoro::Task<void> { restored = co_await service.restoreAuthenticatedSession(); });
    time.advance(std::chrono::milliseconds(GetParam().announcedAtMs));
    time.advance(std::chrono::milliseconds(1600 - GetParam().announcedAtMs));
    ASSERT_TRUE(restored);
    EXPECT_EQ(*restored, GetParam().adopted);
    EXPECT_EQ(service.isUserLoggedIn(), GetParam().adopted);
    if (!GetParam().adopted) {
        EXPECT_TRUE(events.isEmpty());
        return;
    }
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    QStringList expected{QStringLiteral("-"), QStringLiteral("authRestored"), QStringLiteral("P:authRestored")};
    expected << kLocalEvents << QStringLiteral("-") << QStringLiteral("userDataLoadedFromServer")
             << QStringLiteral("P:userDataLoadedFromServer");
    EXPECT_EQ(events, expected);
    EXPECT_EQ(service.currentUserId(), uid);
    EXPECT_EQ(service.currentUser()->accountDetails->email, QStringLiteral("ann@example.com"));
    // No video cache service yet: the step reports that and goes on.
    ASSERT_TRUE(waitUntil([&] {
        return std::any_of(log.begin(), log.end(), [](const LogEntry &e) {
            return e.message.startsWith(QStringLiteral(
                "[UserService.enableVideoCachingIfAuthenticated] ❌ Error enabling video caching for existing user: "));
        });
    }));
}

const RestoreCase kRestoreCases[] = {{"AnsweredAt1s", 1000, true}, {"TooLateAt1600ms", 1600, false}};
INSTANTIATE_TEST_SUITE_P(Delays, UserServiceRestore, ::testing::ValuesIn(kRestoreCases),
                         [](const auto &info) { return std::string(info.param.name); });

class RecordingVideoCaching : public VideoCachingSwitch {
public:
    QCoro::Task<void> enableCachingForAuthenticatedUser() override {
        ++enabled;
        co_return;
    }
    int enabled = 0;
};

TEST_F(UserServiceTest, StartWithAnAccountEnablesVideoCachingThroughTheLookup) {
    signUp();
    RecordingVideoCaching caching;
    UserService::Options options;
    options.clock = &time;
    options.scheduler = &time;
    options.videoCaching = [&] { return &caching; };
    UserService service(makeAuthentication(), *dataService, nullptr, prefs, options);
    EXPECT_EQ(caching.enabled, 0);  // queued, not run during construction
    ASSERT_TRUE(waitUntil([&] { return caching.enabled == 1; }));
}

TEST_F(UserServiceTest, CreateLocalUserMakesTheLocalIdPermanent) {
    UserService &service = startRecorded();
    const QString localId = service.unauthenticatedUserId();
    EXPECT_FALSE(localId.isEmpty());
    const auto user = awaitTask(service.createLocalUser(QStringLiteral("Lou")));
    EXPECT_EQ(events, QStringList{QStringLiteral("-")});
    EXPECT_EQ(service.isLoading(), false);
    EXPECT_TRUE(service.isLocalUserDataLoaded());
    EXPECT_EQ(prefs.getString(QStringLiteral("UnauthenticatedUserId")), localId);
    const Json stored = awaitTask(localBackend->readDocument(QStringLiteral("users"), localId));
    EXPECT_EQ(stored["account_details"]["first_name"], "Lou");
    EXPECT_EQ(user->dataAppVersion, QStringLiteral("3.2.1"));
    // The service still holds the user it handed out.
    EXPECT_EQ(service.currentUser(), user);
    EXPECT_EQ(service.currentUserFirstName(), QStringLiteral("Lou"));

    // The next start loads it.
    restart();
    UserService &again = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return again.isLocalUserDataLoaded(); }));
    EXPECT_EQ(again.currentUserFirstName(), QStringLiteral("Lou"));
}

// The setters: what each changes, whether it saves, what it sends.
struct SetterCase {
    const char *name;
    std::function<void(UserService &)> apply;
    bool saves;
    QStringList sent;
    std::function<bool(const KorvellaUser &, const QDateTime &now)> holds;
};
void PrintTo(const SetterCase &c, std::ostream *os) { *os << c.name; }

const QDateTime kBirthday(QDate(1990, 3, 4), QTime(0, 0), Qt::UTC);

const SetterCase kSetters[] = {
    {"NutritionPlan", [](UserService &s) { s.setNutritionPlan(NutritionPlan::fromDictionary(Json{{"calories", 2000.0}})); },
     false, {"-"}, [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->nutritionPlan != nullptr; }},
    {"TargetCaloriesWithoutPlan", [](UserService &s) { s.setUserTargetCalories(1800); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->nutritionPlan == nullptr; }},
    {"TargetCaloriesWithPlan",
     [](UserService &s) {
         s.setNutritionPlan(NutritionPlan::fromDictionary(Json{{"calories", 2000.0}}));
         s.setUserTargetCalories(1800);
     },
     false, {"-", "-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->nutritionPlan->calories == 1800; }},
    {"ActiveWorkoutPlanId", [](UserService &s) { s.setActiveWorkoutPlanId(QStringLiteral("plan-9")); }, true, {},
     [](const KorvellaUser &u, const QDateTime &) { return u.activeWorkoutPlanId == QStringLiteral("plan-9"); }},
    {"StreakCountHistory", [](UserService &s) { s.setStreakCountHistory(4, kBirthday); }, false, {},
     [](const KorvellaUser &u, const QDateTime &) { return u.korvella->streakCount(kBirthday) == 4; }},
    {"Injuries", [](UserService &s) { s.setUserInjuries({SplitCategory::biceps}); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->injuries == std::vector{SplitCategory::biceps}; }},
    {"BodyType", [](UserService &s) { s.setUserBodyType(BodyType::endomorph); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->bodyType == BodyType::endomorph; }},
    {"ExperienceLevel", [](UserService &s) { s.setUserExperienceLevel(ExperienceLevel::advanced); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->experienceLevel == ExperienceLevel::advanced; }},
    {"Goal", [](UserService &s) { s.setUserGoal(GoalType::strength); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->goal == GoalType::strength; }},
    {"ActivityLevel", [](UserService &s) { s.setUserActivityLevel(ActivityLevel::veryActive); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->activityLevel == ActivityLevel::veryActive; }},
    {"Gender", [](UserService &s) { s.setUserGender(UserGender::female); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->gender == UserGender::female; }},
    {"Birthday", [](UserService &s) { s.setUserBirthday(kBirthday); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->birthDate == kBirthday; }},
    {"BodyMetrics", [](UserService &s) { s.setUserBodyMetrics(UserBodyMetrics::create(Json{{"gender", "female"}})); },
     false, {"-"}, [](const KorvellaUser &u, const QDateTime &) { return u.bodyMetrics->gender == UserGender::female; }},
    {"Height", [](UserService &s) { s.setUserHeight(Measurement(180, UnitCentimeters::instance())); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &now) {
         return u.bodyMetrics->height->measurement->value == 180 && u.bodyMetrics->height->dateAdded == now;
     }},
    {"TargetWeight", [](UserService &s) { s.setUserTargetWeight(Measurement(70, UnitKilograms::instance())); }, true,
     {"-"}, [](const KorvellaUser &u, const QDateTime &now) {
         return u.bodyMetrics->targetWeight->measurement->value == 70 && u.bodyMetrics->targetWeight->dateAdded == now;
     }},
    {"WeightNow", [](UserService &s) { s.setUserWeight(Measurement(80, UnitKilograms::instance())); }, true, {"-"},
     [](const KorvellaUser &u, const QDateTime &now) {
         const auto &m = *u.bodyMetrics;
         return m.weight->measurement->value == 80 && m.weight->dateAdded == now && !m.weightHistory.empty() &&
                m.weightHistory.back() == m.weight;  // one tracked value in both places
     }},
    {"WeightDated", [](UserService &s) { s.setUserWeight(Measurement(81, UnitKilograms::instance()), kBirthday); }, true,
     {"-"}, [](const KorvellaUser &u, const QDateTime &) {
         return u.bodyMetrics->weight->dateAdded == kBirthday && u.bodyMetrics->weightHistory.back() == u.bodyMetrics->weight;
     }},
    // A weight for an earlier day goes between the entries around it and
    // leaves the current weight (the newest entry) alone.
    {"WeightBackDatedInPlace",
     [](UserService &s) {
         auto &m = *s.currentUser()->bodyMetrics;
         for (const auto &[kilograms, days] : {std::pair{80.0, 0}, std::pair{79.0, 6}}) {
             auto entry = TrackedValue::fromValueAndUnit(kilograms, UnitKilograms::instance());
             entry->dateAdded = kBirthday.addDays(days);
             m.weightHistory.push_back(entry);
         }
         m.weight = m.weightHistory.back();
         s.setUserWeight(Measurement(81, UnitKilograms::instance()), kBirthday.addDays(3));
     },
     true, {"-"}, [](const KorvellaUser &u, const QDateTime &) {
         const auto &m = *u.bodyMetrics;
         return m.weightHistory.size() == 3 && m.weightHistory[1]->measurement->value == 81 &&
                m.weightHistory[1]->dateAdded == kBirthday.addDays(3) && m.weight == m.weightHistory[2] &&
                m.weight->measurement->value == 79;
     }},
    {"FirstName", [](UserService &s) { s.setUserFirstName(QStringLiteral("Zoe")); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.accountDetails->firstName == QStringLiteral("Zoe"); }},
    {"UnitSystem", [](UserService &s) { s.setUnitSystem(UnitSystem::imperial); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.unitSystem() == UnitSystem::imperial; }},
    {"FirstDayOfWeek", [](UserService &s) { s.setFirstDayOfWeek(WeekDay::sunday); }, false, {"-"},
     [](const KorvellaUser &u, const QDateTime &) { return u.accountDetails->firstDayOfWeek == WeekDay::sunday; }},
    {"Language", [](UserService &s) { s.setLangauge(QStringLiteral("fr_FR")); }, false,
     {"languageChanged", "P:languageChanged"},
     [](const KorvellaUser &u, const QDateTime &) { return u.accountDetails->language == QStringLiteral("fr_FR"); }},
};

class UserServiceSetters : public UserServiceTest, public ::testing::WithParamInterface<SetterCase> {};

TEST_P(UserServiceSetters, ChangeSaveAndNotifyAsListed) {
    const SetterCase &c = GetParam();
    const QString uid = signUp();
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));
    record(service);
    countCloudSaves();
    c.apply(service);
    turnEventLoop();
    EXPECT_EQ(events, c.sent);
    EXPECT_EQ(cloudSaves, c.saves ? 1 : 0);
    EXPECT_TRUE(c.holds(*service.currentUser(), time.now()));
    if (c.saves) {
        // What was saved is the document in memory.
        // (compared as maps: a merge keeps the stored order of keys)
        EXPECT_EQ(nlohmann::json(cloudUser(uid)["body_metrics"]),
                  nlohmann::json(service.currentUser()->dictionaryObject()["body_metrics"]));
    }
}
INSTANTIATE_TEST_SUITE_P(Table, UserServiceSetters, ::testing::ValuesIn(kSetters),
                         [](const auto &info) { return std::string(info.param.name); });

// One failed cloud read must not let defaults replace the stored profile.
TEST_F(UserServiceTest, AFailedCloudReadKeepsSavingSettersOffTheCloudUntilALaterLoadReadsIt) {
    const QString uid = signUp();
    const Json stored = Json{{"account_details", {{"first_name", "Ann"}, {"email", "ann@example.com"}}},
                             {"active_workout_plan_id", "plan-old"},
                             {"body_metrics", {{"gender", "female"}}}};
    awaitTask(fireStoreBackend->set(QStringLiteral("users/") + uid, stored));
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("get")) return Fault::failure(CloudErrorCode::unavailable);
        return std::nullopt;
    });
    UserService &service = makeUserService();
    ASSERT_TRUE(waitUntil([&] { return service.isServerUserDataLoaded(); }));  // announced all the same
    EXPECT_FALSE(service.isCloudDocumentConfirmed());
    EXPECT_FALSE(service.currentUserFirstName());  // the document in memory stays as it was

    service.setActiveWorkoutPlanId(QStringLiteral("plan-new"));
    service.setUserWeight(Measurement(80, UnitKilograms::instance()));
    awaitTask(service.saveUserInDatabaseAsync());
    turnEventLoop();
    EXPECT_EQ(cloudUser(uid), stored);  // the cloud document is unchanged
    // The changes are kept locally.
    EXPECT_EQ(awaitTask(localBackend->readDocument(QStringLiteral("users"), uid))["active_workout_plan_id"], "plan-new");

    // A later load reads the document: saves go to the cloud again.
    fireStore->faults().clear();
    awaitTask(service.loadUserData());
    EXPECT_TRUE(service.isCloudDocumentConfirmed());
    EXPECT_EQ(service.currentUserFirstName(), QStringLiteral("Ann"));
    service.setActiveWorkoutPlanId(QStringLiteral("plan-new"));
    turnEventLoop();
    EXPECT_EQ(cloudUser(uid)["active_workout_plan_id"], "plan-new");
    EXPECT_EQ(cloudUser(uid)["body_metrics"]["gender"], "female");
}


// The app may close while a start-up load waits for a store: the load ends
// with its service, and nothing it would have announced or written happens.
struct ClosedWhileLoadingCase {
    const char *name;
    bool withAccount;  // the account's cloud read hangs; else the local user's read
};
void PrintTo(const ClosedWhileLoadingCase &c, std::ostream *os) { *os << c.name; }
const ClosedWhileLoadingCase kClosedWhileLoading[] = {
    {"CloudRead", true},
    {"LocalUserRead", false},
};
class UserServiceClosedWhileLoading : public UserServiceTest,
                                      public ::testing::WithParamInterface<ClosedWhileLoadingCase> {};

TEST_P(UserServiceClosedWhileLoading, EndsWithItsService) {
    if (GetParam().withAccount) {
        const QString uid = signUp();
        awaitTask(fireStoreBackend->set(QStringLiteral("users/") + uid, Json{{"account_details", {{"first_name", "Ann"}}}}));
        fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("get")) return Fault::stall();
            return std::nullopt;
        });
    } else {
        UserService &first = makeUserService();
        awaitTask(first.createLocalUser(QStringLiteral("Ann")));
        userService.reset();
        local->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
            if (op.kind == QLatin1String("get")) return Fault::stall();
            return std::nullopt;
        });
    }
    UserService &service = makeUserService();
    record(service);
    FaultInjector &held = GetParam().withAccount ? fireStore->faults() : local->faults();
    ASSERT_TRUE(waitUntil([&] { return held.stalledCount() > 0; }));
    const QStringList before = events;

    userService.reset();
    QStringList writesAfter;
    local->faults().setRule([&](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind != QLatin1String("get")) writesAfter << op.kind + QLatin1Char(' ') + op.path;
        return std::nullopt;
    });
    fireStore->faults().clear();
    held.releaseStalled();
    turnEventLoop();
    time.advance(std::chrono::seconds(2));
    turnEventLoop();

    local->faults().clear();
    EXPECT_EQ(events, before);
    EXPECT_EQ(writesAfter, QStringList());
}
INSTANTIATE_TEST_SUITE_P(Table, UserServiceClosedWhileLoading, ::testing::ValuesIn(kClosedWhileLoading),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace korvella::test::user_service_test
