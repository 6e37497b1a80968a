// Journey J's second half, the account: a returning user signs in on a new
// device and finds the plan, the history, the food journal, the weigh-ins
// and the progress photos another device left in the cloud; logs out with a
// workout the cloud store has not taken (the dialog says so, and "Stay
// signed in" keeps everything), then logs out anyway; signs in again and
// finds what the cloud holds; and deletes the account: a wrong password at
// the re-authentication is refused with a message, the right one leads to
// the landing page, the old e-mail no longer signs in, and the photos are
// gone from the data folder. Mouse and keyboard only
// (journey/journey_driver.h); each step leaves a picture in
// build/ci/screenshots/journey/, in order.

#include "journey/journey_steps.h"

#include "core/blocking_wait.h"
#include "core/json.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "l10n/translations.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/database/data_service.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "shell/registry/service_locator.h"

#include <QDateTime>
#include <QDirIterator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>

namespace korvella::test::journey_account_test {
namespace {

using namespace journey;
using namespace std::chrono_literals;

constexpr int kSeededSessions = 3;
constexpr int kSeededWeights = 5;
constexpr int kSeededFoodDays = 3;
constexpr int kSeededPhotos = 2;

const QString kOtherEmail = QStringLiteral("bob@example.com");
const QString kOtherPassword = QStringLiteral("another horse 7");
const QString kClashId = QStringLiteral("journey-unsent-session");

di::ServiceLocator &locator() { return di::ServiceLocator::instance(); }

std::size_t weighIns() {
    auto users = locator().get<UserService>();
    auto user = users ? users->currentUser() : nullptr;
    return user && user->bodyMetrics ? user->bodyMetrics->weightHistory.size() : 0;
}

// The days back from yesterday whose journal holds a logged food.
int foodDays() {
    auto nutrition = locator().get<NutritionServiceProtocol>();
    if (!nutrition) return 0;
    int days = 0;
    for (int i = 1; i <= kSeededFoodDays; ++i) {
        const auto log = nutrition->nutritionDayLogForDate(QDateTime::currentDateTime().addDays(-i));
        if (log && log->breakfast && !log->breakfast->foodLogs.empty()) ++days;
    }
    return days;
}

std::size_t photos() {
    auto body = locator().get<BodyTrackingServiceProtocol>();
    return body && body->isDataLoaded() ? body->photos().size() : 0;
}

// The picture files of progress photos in the data folder.
QStringList photoFiles(const QString &dataDir) {
    QStringList found;
    QDirIterator files(dataDir, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        if (path.contains(QLatin1String("progress_photos"))) found << path;
    }
    return found;
}

std::shared_ptr<WorkoutSessionItem> unsentSession() {
    return std::make_shared<WorkoutSessionItem>(
        Json{{"start_time", "2024-05-01 10:00:00 "}, {"workout_name", "Push"}, {"workout_duration", 3600}}, kClashId);
}

// Another account of this device's cloud holds a session under the id the
// next one uses: the cloud store refuses that session from anyone else, as
// it refuses a write that never reaches it. Made through the services
// before anyone signs in on the landing page; the app is on it again after.
void letAnotherAccountHoldTheId(JourneyDriver &driver) {
    auto users = locator().get<UserService>();
    auto data = locator().get<DataService>();
    ASSERT_TRUE(users && data);
    blockingWait(users->createLocalUser(QStringLiteral("Bob")), 60s);
    ASSERT_TRUE(blockingWait(users->createUser(kOtherEmail, QStringLiteral("Bob"), kOtherPassword), 60s));
    ASSERT_TRUE(blockingWait(data->saveWorkoutSessionToDatabase(*users->currentUser()->userId, unsentSession()), 60s));
    // Signed out as the app signs out: nothing of Bob's stays on the device.
    blockingWait(users->signOutUser(), 60s);
    blockingWait(users->deleteAllLocalData(), 60s);
    driver.stop();
    ASSERT_TRUE(driver.start()) << "the app did not start again";
}

// A workout of the signed-in user stored on this device whose upload the
// cloud store refused: it is owed, and a sign-out would lose it.
void keepAnUnsentWorkout() {
    auto users = locator().get<UserService>();
    auto data = locator().get<DataService>();
    ASSERT_TRUE(users && data && users->currentUser() && users->currentUser()->userId);
    const auto mine = unsentSession();
    blockingWait(data->saveWorkoutSessionsLocally({mine}), 60s);
    bool sent = true;
    try {
        sent = blockingWait(data->saveWorkoutSessionToDatabase(*users->currentUser()->userId, mine), 60s);
    } catch (...) {
        sent = false;
    }
    ASSERT_FALSE(sent) << "the cloud store took the session";
    ASSERT_EQ(blockingWait(data->pendingUploads(), 60s).size(), 1u);
}

// Everything the seeded account holds is on this device: the plan's
// workout and the history (as the train hub shows them), the weigh-ins, the
// food journal and the photos (as the stores hold them).
void expectTheAccountsData(JourneyDriver &driver, int sessions, const QString &what) {
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("homeCard_0")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("trainPage"), 30000), "the train hub");
    ASSERT_NO_FATAL_FAILURE(expectHistory(driver, sessions, QString()));
    driver.shot(QStringLiteral("history-") + what);
    ASSERT_TRUE(driver.click(QStringLiteral("sectionTab_1")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("startWorkoutButton"), 30000) &&
                             driver.waitShown(QStringLiteral("exerciseName")),
                 "the plan's workout " + what);
    JOURNEY_STEP(driver, driver.waitUntil([] { return weighIns() == std::size_t(kSeededWeights); }, 30000),
                 QStringLiteral("the weigh-ins %1 (%2)").arg(what).arg(weighIns()));
    JOURNEY_STEP(driver, driver.waitUntil([] { return foodDays() == kSeededFoodDays; }, 30000),
                 QStringLiteral("the food journal %1 (%2 days)").arg(what).arg(foodDays()));
    JOURNEY_STEP(driver, driver.waitUntil([] { return photos() == std::size_t(kSeededPhotos); }, 30000),
                 QStringLiteral("the photos %1 (%2)").arg(what).arg(photos()));
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
}

void openSettings(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(leaveToHome(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("settingsButton")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("settingsList"), 30000), "the settings page");
}

// Log out and the confirmation's "Log out": then the dialog about what the
// cloud has not taken, whose title is shown.
void askToLogOut(JourneyDriver &driver) {
    ASSERT_NO_FATAL_FAILURE(tapSettingsRow(driver, QStringLiteral("log_out")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("adaptiveDialogAction:1")), "the log-out confirmation");
    ASSERT_TRUE(driver.click(QStringLiteral("adaptiveDialogAction:1")));
    JOURNEY_STEP(driver, driver.waitUntil([&] {
        return driver.textOf(QStringLiteral("adaptiveDialogTitle")) == Translations().log_out_unsynced_title() &&
               driver.isShown(QStringLiteral("adaptiveDialogAction:1"));
    }, 60000),
                 "the dialog about the unsent workout");
}

void expectLanding(JourneyDriver &driver, const QString &what) {
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingAlreadyHaveAnAccount"), 60000),
                 "the landing page " + what);
    driver.waitStill(QStringLiteral("landingAlreadyHaveAnAccount"));
    driver.shot(QStringLiteral("landing-") + what);
}

}  // namespace

TEST(Journeys, JAccount) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    JourneyDriver driver(dir.filePath(QStringLiteral("data")), QStringLiteral("JA"));
    QString error;
    ASSERT_TRUE(driver.seed({QStringLiteral("--weekdays"), QStringLiteral("today"), QStringLiteral("--sessions"),
                             QString::number(kSeededSessions), QStringLiteral("--weights"),
                             QString::number(kSeededWeights), QStringLiteral("--nutrition-days"),
                             QString::number(kSeededFoodDays), QStringLiteral("--photos"),
                             QString::number(kSeededPhotos), QStringLiteral("--account"), kEmail,
                             QStringLiteral("--password"), kPassword, QStringLiteral("--random-seed"),
                             QStringLiteral("1")},
                            &error))
        << error.toStdString();
    ASSERT_TRUE(driver.start()) << "the app did not start";
    ASSERT_NO_FATAL_FAILURE(answerTrackingQuestion(driver));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("landingAlreadyHaveAnAccountArea"), 30000), "the landing page");
    ASSERT_NO_FATAL_FAILURE(letAnotherAccountHoldTheId(driver));

    // The sign-in brings back what the other device left.
    ASSERT_NO_FATAL_FAILURE(signIn(driver));
    ASSERT_NO_FATAL_FAILURE(expectTheAccountsData(driver, kSeededSessions, QStringLiteral("after-sign-in")));

    // A workout the cloud did not take: the log-out says so; "Stay signed
    // in" keeps the user and the workout.
    ASSERT_NO_FATAL_FAILURE(keepAnUnsentWorkout());
    ASSERT_NO_FATAL_FAILURE(openSettings(driver));
    ASSERT_NO_FATAL_FAILURE(askToLogOut(driver));
    driver.shot(QStringLiteral("unsent-workout-dialog"));
    ASSERT_TRUE(driver.click(QStringLiteral("adaptiveDialogAction:0")));  // Stay signed in
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("adaptiveDialogCard")); }),
                 "the dialog closed");
    JOURNEY_STEP(driver, driver.isShown(QStringLiteral("settingsList")) && locator().get<UserService>()->isUserLoggedIn(),
                 "still signed in on the settings page");
    EXPECT_EQ(blockingWait(locator().get<DataService>()->pendingUploads(), 60s).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(expectTheAccountsData(driver, kSeededSessions + 1, QStringLiteral("kept")));

    // "Log out anyway": the landing page; the device holds none of it.
    ASSERT_NO_FATAL_FAILURE(openSettings(driver));
    ASSERT_NO_FATAL_FAILURE(askToLogOut(driver));
    ASSERT_TRUE(driver.click(QStringLiteral("adaptiveDialogAction:1")));  // Log out anyway
    ASSERT_NO_FATAL_FAILURE(expectLanding(driver, QStringLiteral("after-log-out")));
    EXPECT_TRUE(blockingWait(locator().get<DataService>()->loadWorkoutSessionsLocally(), 60s).empty());

    // Signed in again: what the cloud holds is back, the unsent workout not.
    ASSERT_NO_FATAL_FAILURE(signIn(driver));
    ASSERT_NO_FATAL_FAILURE(expectTheAccountsData(driver, kSeededSessions, QStringLiteral("signed-in-again")));

    // Delete the account: the confirmation, a wrong password refused with a
    // message (the dialog stays), then the right one.
    ASSERT_NO_FATAL_FAILURE(openSettings(driver));
    ASSERT_NO_FATAL_FAILURE(tapSettingsRow(driver, QStringLiteral("delete_account")));
    JOURNEY_STEP(driver, driver.waitShown(QStringLiteral("adaptiveDialogAction:1")), "the deletion's confirmation");
    driver.shot(QStringLiteral("delete-confirmation"));
    ASSERT_TRUE(driver.click(QStringLiteral("adaptiveDialogAction:1")));
    const QString password = QStringLiteral("reauthenticationPassword");
    JOURNEY_STEP(driver, driver.waitShown(password), "the re-authentication");
    ASSERT_TRUE(driver.click(password));
    driver.typeText(QStringLiteral("not the password"));
    driver.shot(QStringLiteral("reauthentication"));
    ASSERT_TRUE(driver.click(QStringLiteral("reauthenticationContinue")));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.textOf(QStringLiteral("progressOverlayText")).isEmpty() &&
                                                       driver.textOf(QStringLiteral("progressOverlayText")) !=
                                                           Translations().loading(); }),
                 "the wrong password refused");
    driver.shot(QStringLiteral("reauthentication-refused"));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.isShown(QStringLiteral("progressOverlayText")); }),
                 "the refusal's message gone");
    JOURNEY_STEP(driver, driver.isShown(password) && locator().get<UserService>()->isUserLoggedIn(),
                 "the re-authentication still open, the account kept");
    ASSERT_TRUE(driver.click(password));
    clearFocusedField(driver);
    driver.typeText(kPassword);
    ASSERT_TRUE(driver.click(QStringLiteral("reauthenticationContinue")));
    ASSERT_NO_FATAL_FAILURE(expectLanding(driver, QStringLiteral("after-deletion")));
    EXPECT_TRUE(photoFiles(driver.dataDir()).isEmpty()) << photoFiles(driver.dataDir()).join(QLatin1Char(' ')).toStdString();

    // The old e-mail signs in no more: the sheet says so and stays.
    ASSERT_TRUE(clickAlreadyHaveAnAccount(driver));
    const QString login = QStringLiteral("authentication_screen_login_button");
    JOURNEY_STEP(driver, driver.waitShown(login), "the sign-in sheet");
    ASSERT_TRUE(driver.click(QStringLiteral("authentication_screen_email_field")));
    driver.typeText(kEmail);
    ASSERT_TRUE(driver.click(QStringLiteral("authentication_screen_password_field")));
    driver.typeText(kPassword);
    ASSERT_TRUE(clickLeftOfCharacter(driver, login));
    JOURNEY_STEP(driver, driver.waitUntil([&] { return !driver.textOf(QStringLiteral("progressOverlayText")).isEmpty() &&
                                                       driver.textOf(QStringLiteral("progressOverlayText")) !=
                                                           Translations().loading(); }),
                 "the deleted account refused");
    driver.shot(QStringLiteral("deleted-account-refused"));
    EXPECT_FALSE(driver.isShown(QStringLiteral("homePage")));
    EXPECT_FALSE(locator().get<UserService>()->isUserLoggedIn());
}

}  // namespace korvella::test::journey_account_test
