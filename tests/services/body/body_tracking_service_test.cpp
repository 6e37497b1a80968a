// The body tracking service over the embedded cloud and local store: the
// shared load, the photo path checks, the writes, the preferences guard after
// a failed read, holding only the current user's data, and the guest's
// records on the device and on their way into an account.

#include "services/body/body_tracking_test_support.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "accounts/sign_out_fakes.h"
#include "features/account/auth_fakes.h"
#include "features/account/cubit/authentication_cubit.h"
#include "features/assistant/cubit/no_coach.h"
#include "platform/apple/haptics.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"

#include <QPointer>
#include <QSignalSpy>

namespace korvella::test::body_tracking_service_test {
namespace {

const QDateTime kDay(QDate(2024, 5, 8), QTime(9, 0), Qt::UTC);

using Type = BodyMeasurementType;

std::vector<double> values(const std::vector<MeasurementEntry> &entries) {
    std::vector<double> out;
    for (const MeasurementEntry &e : entries) out.push_back(e.measurement.value);
    return out;
}

QStringList photoIds(const std::vector<ProgressPhoto> &photos) {
    QStringList out;
    for (const ProgressPhoto &p : photos) out << p.id;
    return out;
}

class BodyTrackingServiceTest : public BodyTrackingTest {
protected:
    // Counts the cloud reads of the body collections.
    void countReads() {
        fireStore->faults().setRule([this](const StoreOperation &op) -> std::optional<Fault> {
            if ((op.kind == QLatin1String("query") || op.kind == QLatin1String("get")) &&
                op.path.contains(QLatin1String("body_")) | op.path.contains(QLatin1String("progress_photos"))) {
                ++reads;
            }
            return std::nullopt;
        });
    }
    int reads = 0;

    // Takes the sign-in sheet's road (`view`) as a person does, with the
    // body tracking service among its services; gives how it ended.
    SubmissionStatus runSignInSheet(EAuthenticationView view, const QString &email) {
        NullAnalytics analytics;
        NullWorkoutPlanService plans;
        SilentNutrition nutrition;
        RecordingSheetOverlay overlay;
        RecordingHaptics haptics;
        AuthenticationCubit::Services services{
            .users = *userService,
            .analytics = analytics,
            .workoutPlans = plans,
            .nutrition = nutrition,
            .saveAllExerciseLogs = [] {},
            .calculateKorvellaCount = [](QDateTime) -> QCoro::Task<void> { co_return; },
            .overlay = overlay,
            .prefs = prefs,
            .coach = std::make_shared<NoCoach>(),
            .haptics = &haptics,
            .clock = &time,
            .scheduler = &time,
            .bodyTracking = body.get(),
        };
        QPointer<AuthenticationCubit> sheet = new AuthenticationCubit(view, std::move(services));
        sheet->onEmailChanged(email);
        sheet->onPasswordChanged(QStringLiteral("secret-1"));
        sheet->onSubmit();
        const bool ended = waitUntil([&] { return sheet->state().status != SubmissionStatus::inProgress; });
        const SubmissionStatus status = sheet->state().status;
        delete sheet;
        return ended ? status : SubmissionStatus::inProgress;
    }
};

TEST_F(BodyTrackingServiceTest, ConcurrentLoadsShareOneSetOfQueriesAndNotifyOnce) {
    startWithAccount();
    setCloud(userPath("body_measurements/m1"), entry("m1", Type::waist, 80, kDay.addDays(-3)).dictionaryObject());
    setCloud(userPath("body_measurements/m2"), entry("m2", Type::waist, 79, kDay).dictionaryObject());
    setCloud(userPath("settings/body_tracking_preferences"), BodyTrackingPreferences({Type::waist}).dictionaryObject());
    BodyTrackingService &service = makeBody();
    countReads();
    QSignalSpy notified(&service, &BodyTrackingServiceProtocol::changed);

    QCoro::Task<void> first = service.loadData();
    QCoro::Task<void> second = service.loadData();
    awaitTask(std::move(first));
    awaitTask(std::move(second));
    awaitTask(service.loadData());  // loaded: at once

    EXPECT_EQ(reads, 3);
    EXPECT_EQ(notified.count(), 1);
    EXPECT_TRUE(service.isDataLoaded());
    EXPECT_EQ(values(service.measurements()), (std::vector<double>{79, 80}));  // newest first
    EXPECT_TRUE(service.hasSetupMeasurements());
}

TEST_F(BodyTrackingServiceTest, AFailedMeasurementQueryStillEndsTheLoadAndKeepsTheRest) {
    startWithAccount();
    setCloud(userPath("settings/body_tracking_preferences"), BodyTrackingPreferences({Type::chest}).dictionaryObject());
    BodyTrackingService &service = makeBody();
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("query") && op.path.endsWith(QLatin1String("body_measurements"))) {
            return Fault::failure();
        }
        return std::nullopt;
    });
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &e) { lines << e.message; });
    awaitTask(service.loadData());
    EXPECT_TRUE(service.isDataLoaded());
    EXPECT_TRUE(service.measurements().empty());
    EXPECT_EQ(service.preferences().trackedMeasurements, std::vector<Type>{Type::chest});
    EXPECT_TRUE(lines.filter(QStringLiteral("Error loading body measurements: ")).size() == 1) << lines.join('\n').toStdString();
}

TEST_F(BodyTrackingServiceTest, OnlyPhotosWhoseFileLiesInThePhotoFolderAreLoaded) {
    startWithAccount();
    const QString outside = writeJpeg(dir.filePath(QStringLiteral("outside/x.jpg")));
    writeJpeg(documents->path() + "/x.jpg");
    writeJpeg(photoFile(kPhotoA));
    const QString notUuid = writeJpeg(documents->progressPhotosPath() + "/holiday.jpg");
    const QString linkId = QStringLiteral("c0ffee00-1111-4222-8333-444455556666");
    ASSERT_TRUE(QFile::link(outside, photoFile(linkId)));
    struct Record {
        const char *id;
        QString localPath;
    };
    const std::vector<Record> records = {
        {"kept", "progress_photos/" + kPhotoA + ".jpg"},
        {"empty", ""},
        {"missing", "progress_photos/" + kPhotoB + ".jpg"},
        {"parent", "progress_photos/../x.jpg"},
        {"absolute", outside},
        {"notUuid", "progress_photos/holiday.jpg"},
        {"link", "progress_photos/" + linkId + ".jpg"},
    };
    int day = 0;
    for (const Record &r : records) {
        ProgressPhoto photo = ProgressPhoto::create(kDay.addDays(-day++), r.localPath, PhotoPose::front);
        photo.id = QString::fromLatin1(r.id);
        setCloud(userPath("progress_photos/") + photo.id, photo.dictionaryObject());
    }
    QStringList lines;
    KorvellaLogger::setSink([&](const LogEntry &e) { lines << e.message; });
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());

    EXPECT_EQ(photoIds(service.photos()), QStringList{"kept"});
    EXPECT_EQ(QFileInfo(service.photos()[0].localPath).canonicalFilePath(),
              QFileInfo(photoFile(kPhotoA)).canonicalFilePath());
    // Refused paths are logged by id only.
    for (const QString &line : lines) {
        EXPECT_FALSE(line.contains(QLatin1String("outside")) || line.contains(QLatin1String("holiday"))) << line.toStdString();
    }

    // Deleting one that was refused deletes no file, yet its record goes.
    const QStringList refused = {"absolute", "link", "notUuid", "parent"};
    for (const QString &id : refused) awaitTask(service.deletePhoto(id));
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(notUuid));
    EXPECT_TRUE(QFileInfo::exists(documents->path() + "/x.jpg"));
    for (const QString &id : refused) EXPECT_TRUE(cloudDoc(userPath("progress_photos/") + id).is_null()) << id.toStdString();
}

TEST_F(BodyTrackingServiceTest, DeletingAnUnknownPhotoNotifiesAndDeletesItsDocument) {
    startWithAccount();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    setCloud(userPath("progress_photos/") + kPhotoB, Json{{"id", kPhotoB.toStdString()}});
    QSignalSpy notified(&service, &BodyTrackingServiceProtocol::changed);
    const auto revision = service.photosRevision();
    awaitTask(service.deletePhoto(kPhotoB));
    EXPECT_EQ(notified.count(), 1);
    EXPECT_GT(service.photosRevision(), revision);
    EXPECT_TRUE(cloudDoc(userPath("progress_photos/") + kPhotoB).is_null());
}

TEST_F(BodyTrackingServiceTest, AddPhotoCopiesTheFileAndStoresTheRelativePathAndRefusesANonUuidId) {
    startWithAccount();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    const QString source = writeJpeg(dir.filePath(QStringLiteral("camera/shot.jpg")));
    QDir(documents->progressPhotosPath()).removeRecursively();  // made again by the add

    ProgressPhoto bad = ProgressPhoto::create(kDay, QString(), PhotoPose::side);
    bad.id = QStringLiteral("../../x");
    EXPECT_THROW(awaitTask(service.addPhoto(bad, source)), std::invalid_argument);
    EXPECT_TRUE(service.photos().empty());

    ProgressPhoto photo = ProgressPhoto::create(kDay, QString(), PhotoPose::side);
    photo.id = kPhotoA;
    awaitTask(service.addPhoto(photo, source));
    ASSERT_EQ(service.photos().size(), 1u);
    EXPECT_EQ(service.photos()[0].localPath, photoFile(kPhotoA));
    QFile copy(photoFile(kPhotoA));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), kJpegBytes);
    EXPECT_TRUE(QFileInfo::exists(source));
    EXPECT_EQ(cloudDoc(userPath("progress_photos/") + kPhotoA)["local_path"],
              ("progress_photos/" + kPhotoA + ".jpg").toStdString());

    // A missing source file reaches the caller; nothing is added.
    ProgressPhoto other = photo;
    other.id = kPhotoB;
    EXPECT_THROW(awaitTask(service.addPhoto(other, dir.filePath("nothing.jpg"))), std::runtime_error);
    EXPECT_EQ(service.photos().size(), 1u);

    awaitTask(service.deletePhoto(kPhotoA));
    EXPECT_FALSE(QFileInfo::exists(photoFile(kPhotoA)));
    EXPECT_TRUE(service.photos().empty());
}

TEST_F(BodyTrackingServiceTest, ANewEntryGoesFirstWhileItsTypeListsByDateAndLatestFollowsTheTrackedList) {
    startWithAccount();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    EXPECT_TRUE(service.latestMeasurements().empty());  // nothing tracked

    awaitTask(service.addMeasurement(entry("new", Type::waist, 80, kDay)));
    awaitTask(service.addMeasurement(entry("old", Type::waist, 82, kDay.addDays(-7))));
    awaitTask(service.addMeasurement(entry("neck", Type::neck, 38, kDay)));
    EXPECT_EQ(service.measurements()[1].id, "old");
    EXPECT_EQ(values(service.entriesForType(Type::waist)), (std::vector<double>{80, 82}));
    EXPECT_EQ(cloudDoc(userPath("body_measurements/old"))["value"], 82.0);

    awaitTask(service.savePreferences(BodyTrackingPreferences({Type::chest, Type::waist})));
    const auto latest = service.latestMeasurements();
    ASSERT_EQ(latest.size(), 2u);  // the neck is not tracked
    EXPECT_EQ(latest[0].first, Type::chest);
    EXPECT_FALSE(latest[0].second);
    EXPECT_EQ(latest[1].second->id, "new");
    EXPECT_EQ(cloudDoc(userPath("settings/body_tracking_preferences"))["tracked_measurements"],
              Json::array({"chest", "waist"}));
}

TEST_F(BodyTrackingServiceTest, AfterAFailedPreferencesReadASaveLeavesTheStoredDocument) {
    startWithAccount();
    const Json stored = BodyTrackingPreferences({Type::waist, Type::hips}, {{"waist", 75.0}}).dictionaryObject();
    setCloud(userPath("settings/body_tracking_preferences"), stored);
    BodyTrackingService &service = makeBody();
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("get") && op.path.endsWith(QLatin1String("body_tracking_preferences"))) {
            return Fault::failure();
        }
        return std::nullopt;
    });
    awaitTask(service.loadData());
    EXPECT_FALSE(service.hasSetupMeasurements());
    QSignalSpy notified(&service, &BodyTrackingServiceProtocol::changed);
    awaitTask(service.savePreferences(BodyTrackingPreferences({Type::chest})));
    EXPECT_EQ(notified.count(), 1);  // memory changed all the same
    EXPECT_EQ(service.preferences().trackedMeasurements, std::vector<Type>{Type::chest});
    EXPECT_EQ(cloudDoc(userPath("settings/body_tracking_preferences")), stored);

    // Once the document reads again, the next save writes.
    fireStore->faults().clear();
    awaitTask(service.savePreferences(BodyTrackingPreferences({Type::neck})));
    EXPECT_EQ(cloudDoc(userPath("settings/body_tracking_preferences"))["tracked_measurements"], Json::array({"neck"}));
}

TEST_F(BodyTrackingServiceTest, AfterSignOutNoneOfTheAccountsDataIsHeldAlsoWithTheLoadStalledAtTheSwitch) {
    UserService &users = startWithAccount(QStringLiteral("ann@example.com"));
    setCloud(userPath("body_measurements/m1"), entry("m1", Type::waist, 80, kDay).dictionaryObject());
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    ASSERT_EQ(service.measurements().size(), 1u);
    QSignalSpy notified(&service, &BodyTrackingServiceProtocol::changed);
    awaitTask(users.signOutUser());
    EXPECT_TRUE(service.measurements().empty());
    EXPECT_FALSE(service.isDataLoaded());
    EXPECT_GE(notified.count(), 1);

    // Ann again, whose load hangs at its measurement query while she signs out.
    ASSERT_TRUE(awaitTask(users.signInUser(QStringLiteral("ann@example.com"), QStringLiteral("secret-1"))));
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("query") && op.path.contains(QLatin1String("body_measurements"))) {
            return Fault::stall();
        }
        return std::nullopt;
    });
    QCoro::Task<void> stalled = service.loadData();
    ASSERT_TRUE(waitUntil([&] { return fireStore->faults().stalledCount() > 0; }));
    awaitTask(users.signOutUser());
    fireStore->faults().clear();
    fireStore->faults().releaseStalled();
    awaitTask(std::move(stalled));
    EXPECT_TRUE(service.measurements().empty());
    EXPECT_FALSE(service.isDataLoaded());

    // The guest's own load holds only the guest's records, and writes locally.
    awaitTask(service.loadData());
    EXPECT_TRUE(service.isDataLoaded());
    EXPECT_TRUE(service.measurements().empty());
    awaitTask(service.addMeasurement(entry("g1", Type::chest, 100, kDay)));
    EXPECT_EQ(awaitTask(dataService->loadBodyMeasurementsLocally()).size(), 1u);
}

TEST_F(BodyTrackingServiceTest, TheAppsSignOutLeavesTheNextAccountNoneOfThePreviousOnesData) {
    UserService &users = startWithAccount(QStringLiteral("ann@example.com"));
    const QString ann = accountId;
    setCloud(userPath("body_measurements/m1"), entry("m1", Type::waist, 80, kDay).dictionaryObject());
    setCloud(userPath("settings/body_tracking_preferences"), BodyTrackingPreferences({Type::waist}).dictionaryObject());
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    ASSERT_EQ(service.measurements().size(), 1u);

    SignOutFakes fakes;
    FakeNutrition nutrition{fakes.calls};
    SignOutServices services = fakes.services(users, nutrition);
    services.bodyTrackingService = &service;
    SignOutOptions options;
    options.scheduler = &time;
    awaitTask(performSignOutAndReset(services, *dataService, prefs, options));
    EXPECT_TRUE(service.measurements().empty());
    EXPECT_FALSE(service.hasSetupMeasurements());
    EXPECT_FALSE(service.isDataLoaded());

    // Bob signs up on the device: his load and his writes are his own.
    const auto bob = awaitTask(users.createUser(QStringLiteral("bob@example.com"), QStringLiteral("Bob"),
                                                QStringLiteral("secret-2")));
    ASSERT_TRUE(bob && bob->userId);
    accountId = *bob->userId;
    ASSERT_NE(accountId, ann);
    awaitTask(service.loadData());
    EXPECT_TRUE(service.isDataLoaded());
    EXPECT_TRUE(service.measurements().empty());
    EXPECT_FALSE(service.hasSetupMeasurements());
    awaitTask(service.addMeasurement(entry("b1", Type::chest, 100, kDay)));
    EXPECT_EQ(cloudDoc(userPath("body_measurements/b1")).value("value", 0.0), 100.0);
}

TEST_F(BodyTrackingServiceTest, AGuestsRecordsSurviveARestart) {
    startWithGuest();
    {
        BodyTrackingService &service = makeBody();
        awaitTask(service.loadData());
        EXPECT_TRUE(service.isDataLoaded());
        awaitTask(service.addMeasurement(entry("g1", Type::waist, 81, kDay)));
        ProgressPhoto photo = ProgressPhoto::create(kDay, QString(), PhotoPose::back);
        photo.id = kPhotoA;
        awaitTask(service.addPhoto(photo, writeJpeg(dir.filePath("camera/a.jpg"))));
        awaitTask(service.savePreferences(BodyTrackingPreferences({Type::waist}, {{"waist", 78.0}})));
    }
    body.reset();
    reopenLocal();
    startWithGuest();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    EXPECT_EQ(values(service.measurements()), std::vector<double>{81});
    EXPECT_EQ(photoIds(service.photos()), QStringList{kPhotoA});
    EXPECT_EQ(service.preferences().goalForType(Type::waist), 78.0);
    // Nothing went to the cloud, and the sign-out's check counts them.
    EXPECT_EQ(awaitTask(dataService->localRecordCount()) >= 3, true);
}

TEST_F(BodyTrackingServiceTest, SigningUpMovesTheGuestsRecordsIntoTheAccountAndAFailedUploadIsTriedAgain) {
    UserService &users = startWithGuest();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    awaitTask(service.addMeasurement(entry("g1", Type::waist, 81, kDay)));
    ProgressPhoto photo = ProgressPhoto::create(kDay, QString(), PhotoPose::front);
    photo.id = kPhotoA;
    awaitTask(service.addPhoto(photo, writeJpeg(dir.filePath("camera/a.jpg"))));
    awaitTask(service.savePreferences(BodyTrackingPreferences({Type::waist})));

    // The upload of the measurement fails the first time.
    fireStore->faults().setRule([](const StoreOperation &op) -> std::optional<Fault> {
        if (op.kind == QLatin1String("set") && op.path.contains(QLatin1String("body_measurements"))) {
            return Fault::failure();
        }
        return std::nullopt;
    });
    EXPECT_EQ(runSignInSheet(EAuthenticationView::signup, QStringLiteral("gus@example.com")), SubmissionStatus::success);
    accountId = users.currentUserId().value_or(QString());
    ASSERT_FALSE(accountId.isEmpty());
    EXPECT_TRUE(service.isDataLoaded());
    EXPECT_TRUE(service.measurements().empty());  // still on the device only
    EXPECT_EQ(photoIds(service.photos()), QStringList{kPhotoA});
    EXPECT_EQ(service.preferences().trackedMeasurements, std::vector<Type>{Type::waist});
    // In the account's layout: the photo record by id with its relative path,
    // the preferences in the settings document.
    EXPECT_EQ(cloudDoc(userPath("progress_photos/") + kPhotoA).value("local_path", std::string()),
              "progress_photos/" + kPhotoA.toStdString() + ".jpg");
    EXPECT_EQ(BodyTrackingPreferences::fromDictionary(cloudDoc(userPath("settings/body_tracking_preferences")))
                  .trackedMeasurements,
              std::vector<Type>{Type::waist});
    EXPECT_EQ(awaitTask(dataService->loadProgressPhotosLocally()).size(), 0u);
    EXPECT_FALSE(awaitTask(dataService->loadBodyTrackingPreferencesLocally()));
    ASSERT_EQ(awaitTask(dataService->loadBodyMeasurementsLocally()).size(), 1u);

    // The account's next load tries again.
    fireStore->faults().clear();
    service.reset();
    awaitTask(service.loadData());
    EXPECT_EQ(values(service.measurements()), std::vector<double>{81});
    EXPECT_TRUE(awaitTask(dataService->loadBodyMeasurementsLocally()).empty());
    EXPECT_EQ(cloudDoc(userPath("body_measurements/g1")).value("value", 0.0), 81.0);
}

TEST_F(BodyTrackingServiceTest, AGuestSigningInKeepsTheAccountsOwnPreferences) {
    // An account made on another device, with preferences of its own.
    accountId = signUp(QStringLiteral("gus@example.com"));
    setCloud(userPath("settings/body_tracking_preferences"), BodyTrackingPreferences({Type::neck}).dictionaryObject());
    awaitTask(backend->signOut());

    // A guest made on this device, as the onboarding makes one.
    UserService &users = startWithGuest();
    awaitTask(users.createLocalUser(QStringLiteral("Gus")));
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    awaitTask(service.addMeasurement(entry("g1", Type::waist, 81, kDay)));
    awaitTask(service.savePreferences(BodyTrackingPreferences({Type::waist})));

    EXPECT_EQ(runSignInSheet(EAuthenticationView::login, QStringLiteral("gus@example.com")), SubmissionStatus::success);
    EXPECT_TRUE(service.isDataLoaded());
    EXPECT_EQ(values(service.measurements()), std::vector<double>{81});
    EXPECT_EQ(service.preferences().trackedMeasurements, std::vector<Type>{Type::neck});
    EXPECT_EQ(BodyTrackingPreferences::fromDictionary(cloudDoc(userPath("settings/body_tracking_preferences")))
                  .trackedMeasurements,
              std::vector<Type>{Type::neck});
    EXPECT_FALSE(awaitTask(dataService->loadBodyTrackingPreferencesLocally()));
    EXPECT_TRUE(awaitTask(dataService->loadBodyMeasurementsLocally()).empty());
}

TEST_F(BodyTrackingServiceTest, DeletingTheGuestsDataRemovesTheirRecords) {
    startWithGuest();
    BodyTrackingService &service = makeBody();
    awaitTask(service.loadData());
    awaitTask(service.addMeasurement(entry("g1", Type::waist, 81, kDay)));
    awaitTask(service.savePreferences(BodyTrackingPreferences({Type::waist})));
    const int before = awaitTask(dataService->localRecordCount());
    awaitTask(service.deleteGuestData());
    EXPECT_EQ(awaitTask(dataService->localRecordCount()), before - 2);
    EXPECT_TRUE(service.measurements().empty());
    EXPECT_FALSE(service.isDataLoaded());

    // The app's "delete my data" wipes them too.
    awaitTask(service.addMeasurement(entry("g2", Type::waist, 80, kDay)));
    EXPECT_TRUE(awaitTask(dataService->deleteAllLocalData()));
    EXPECT_TRUE(awaitTask(dataService->loadBodyMeasurementsLocally()).empty());
}

}  // namespace
}  // namespace korvella::test::body_tracking_service_test
