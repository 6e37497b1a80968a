// The account roads of the running app on a cloud project: the real root,
// started as korvella-desktop starts it, with a "cloud_projects" block
// pointing at the authentication and document emulators (the document one
// behind a relay that can refuse) and at the loopback fakes of the other
// services, driven by taps and keys on its window. Signing in through the
// landing page's sheet (a wrong password refused first), signing out and in
// again; and a guest whose day log reaches the account's cloud store when
// the guest signs up, so that the sign-out finds nothing at risk and the
// next sign-in brings the entries back.

#include "core/json_write.h"
#include "features/settings/cubit/settings_page_model.h"
#include "l10n/translations.h"
#include "platform/cloud/auth_backend.h"
#include "platform/cloud/rest/rest_document_database.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service.h"
#include "shell/registry/service_locator.h"
#include "shell/root/app_root.h"
#include "shell/router/router_hosts.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "support/cloud_emulator.h"
#include "support/cloud_fakes/fake_cloud_server.h"
#include "support/screenshot_dir.h"
#include "support/seed_local_user.h"
#include "support/seed_nutrition.h"

#include "service_relay.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <chrono>
#include <functional>

namespace cloud_account_roads_in_the_app_test {

using namespace korvella;
using namespace korvella::test;
using namespace std::chrono_literals;

const QString kPassword = QStringLiteral("Cloud-pass-1");

class CloudAccountRoadsInTheApp : public StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        try {
            emulator = CloudEmulator::fromEnvironment();
        } catch (const std::exception &e) {
            GTEST_FAIL() << "The cloud emulators are not running: " << e.what();
        }
        ASSERT_NE(emulator.firestorePort, 0) << "the document database emulator was not started";
        apiKey = randomApiKey();
        project = emulator.freshProject(apiKey);
        relay = std::make_unique<ServiceRelay>(emulator.host, quint16(emulator.firestorePort));
        writeConfig();
    }

    // The start-up environment's block: the emulators for accounts and
    // documents, the fakes for the rest.
    void writeConfig() {
        const std::string fakes = fake.url().toStdString();
        Json endpoints{{"identity", emulator.identity().toStdString()},
                       {"secure_token", emulator.secureToken().toStdString()},
                       {"firestore", relay->url().toStdString()},
                       {"storage", fakes + "/storage"},
                       {"remote_config", fakes + "/remote-config"},
                       {"installations", fakes + "/installations"}};
        Json block{{"project_id", project.projectId.toStdString()}, {"api_key", apiKey.toStdString()},
                   {"app_id", "1:0:web:0"}, {"database_url", fakes + "/realtime"},
                   {"storage_bucket", (project.projectId + QStringLiteral(".appspot.com")).toStdString()},
                   {"endpoints", endpoints}};
        Json config{{"cloud_projects", {{options.environmentName.toStdString(), block}}}};
        const QString file = dir.filePath(QStringLiteral("cloud.json"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(jsonText(config)));
        options.configFile = file;
    }

    bool waitFor(const std::function<bool()> &condition, int ms = 20000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    router::StackRouter *rootRouter() const { return startup->root()->rootHost()->router(); }
    QString topName() const { return rootRouter()->top() ? rootRouter()->top()->name() : QString(); }
    // A visible item of that name: the page on top, not one under it.
    QQuickItem *visibleItem(const QString &name) const {
        QList<QQuickItem *> stack{startup->window()->contentItem()};
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeLast();
            if (!i->isVisible() || i->opacity() <= 0) continue;
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    // Waits until the item stands still inside the window (sheets and pages
    // slide in), then taps it at `along` of its width: the coach's character
    // can rest over the middle of the landing page's link and of the
    // sheet's button.
    void tap(const QString &name, double along = 0.5) {
        const auto at = [&] {
            QQuickItem *i = visibleItem(name);
            return i ? i->mapToScene(QPointF(i->width() * along, i->height() / 2)) : QPointF(-1, -1);
        };
        QPointF last(-1, -1);
        ASSERT_TRUE(waitFor([&] {
            const QPointF now = at();
            const bool still = now == last && startup->window()->contentItem()->contains(now);
            last = now;
            if (!still) spin(80);
            return still;
        })) << name.toStdString();
        QTest::mouseClick(startup->window(), Qt::LeftButton, {}, last.toPoint());
    }
    // Taps the field and types `text` over what it held.
    void typeInto(const QString &field, const QString &text) {
        ASSERT_NO_FATAL_FAILURE(tap(field));
        ASSERT_TRUE(waitFor([&] { return visibleItem(field) && visibleItem(field)->hasActiveFocus(); }, 5000))
            << field.toStdString();
        QTest::keyClick(startup->window(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(startup->window(), Qt::Key_Backspace);
        for (const QChar ch : text) QTest::keyClick(startup->window(), ch.toLatin1());
        QCoreApplication::processEvents();
    }
    void picture(const char *name) {
        spin(400);
        startup->window()->grabWindow().save(QDir(screenshotDir()).filePath(QString::fromLatin1(name)));
    }
    std::shared_ptr<UserService> users() const { return di::ServiceLocator::instance().get<UserService>(); }
    QString signedInUid() const {
        const auto user = users()->currentUser();
        return user && user->userId ? *user->userId : QString();
    }
    int unsentDocumentWrites() const {
        const QString uid = signedInUid();
        return uid.isEmpty() ? 0 : di::getIt<DocumentDatabase>()->pendingWriteCount(uid);
    }

    // The landing page of a signed-out app, its "Already have an account?"
    // shown.
    void expectLanding(const char *pictureName) {
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("LandingRoute"); }, 60000)) << topName().toStdString();
        ASSERT_TRUE(waitFor([&] { return visibleItem(QStringLiteral("landingAlreadyHaveAnAccountArea")) != nullptr; }));
        picture(pictureName);
    }
    // From the landing page through the sign-in sheet, refused first when
    // `wrongPasswordFirst`, to home.
    void signInThroughTheSheet(const QString &email, bool wrongPasswordFirst, const char *sheetPicture) {
        ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("landingAlreadyHaveAnAccountArea"), 0.12));
        const QString login = QStringLiteral("authentication_screen_login_button");
        ASSERT_TRUE(waitFor([&] { return visibleItem(login) != nullptr; })) << "the sign-in sheet";
        ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("authentication_screen_email_field"), email));
        if (wrongPasswordFirst) {
            ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("authentication_screen_password_field"),
                                             QStringLiteral("not the password")));
            ASSERT_NO_FATAL_FAILURE(tap(login, 0.12));
            const QString refused = Translations().wrong_password();
            ASSERT_TRUE(waitFor([&] {
                QQuickItem *text = visibleItem(QStringLiteral("progressOverlayText"));
                return text && text->property("text").toString() == refused;
            })) << "the wrong password was not refused with its message";
            picture("cloud_sign_in_wrong_password.png");
            EXPECT_FALSE(users()->isUserLoggedIn());
            EXPECT_EQ(topName().toStdString(), "AuthenticationRoute");
        }
        ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("authentication_screen_password_field"), kPassword));
        if (sheetPicture) picture(sheetPicture);
        ASSERT_NO_FATAL_FAILURE(tap(login, 0.12));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute") && visibleItem(QStringLiteral("homePage")); },
                            60000))
            << "home after the sign-in, on top: " << topName().toStdString();
        EXPECT_TRUE(users()->isUserLoggedIn());
        ASSERT_NO_FATAL_FAILURE(closeWelcomeIfShown());
    }
    // The welcome overlay home offers a signed-in user once on a device.
    void closeWelcomeIfShown() {
        if (!waitFor([&] { return visibleItem(QStringLiteral("welcomeOverlay")) != nullptr; }, 4000)) return;
        ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("welcomeSkipArea")));
        ASSERT_TRUE(waitFor([&] { return !visibleItem(QStringLiteral("welcomeOverlay")); }));
    }
    SettingsPageModel *settingsModel() const {
        QQuickItem *page = visibleItem(QStringLiteral("settingsPage"));
        return page ? page->property("model").value<SettingsPageModel *>() : nullptr;
    }
    void openSettings() {
        ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("settingsButton")));
        ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("SettingsRoute") && settingsModel(); }));
    }
    // Log out on the settings page and its confirmation: with nothing at
    // risk no warning comes between it and the landing page.
    void logOut() {
        ASSERT_NO_FATAL_FAILURE(openSettings());
        settingsModel()->tap(QStringLiteral("log_out"));
        ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("adaptiveDialogAction:1")));
        ASSERT_NO_FATAL_FAILURE(expectLanding("cloud_after_log_out.png"));
        EXPECT_FALSE(users()->isUserLoggedIn());
        EXPECT_FALSE(di::getIt<AuthBackend>()->currentUserId().has_value());
    }

    // A user document as the service holds it (fields decoded), or null.
    Json storedUser(const QString &uid) const {
        const Json raw = emulator.rawDocument(project.projectId, QStringLiteral("users/") + uid);
        return raw.is_null() ? Json() : raw.value("fields", Json());
    }
    // The day logs the realtime database fake holds for `uid`.
    std::vector<Json> cloudDayLogs(const QString &uid) const {
        std::vector<Json> logs;
        const Json &node = fake.realtimeDatabase.tree.value("nutrition_day_logs", Json::object());
        for (const Json &log : node) {
            if (log.is_object() && log.value("user_id", Json()) == uid.toStdString()) logs.push_back(log);
        }
        return logs;
    }

    CloudEmulator emulator;
    QString apiKey;
    RestCloudOptions project;
    std::unique_ptr<ServiceRelay> relay;
    FakeCloudServer fake;
};

// An account whose user document and plan an earlier device saved: a new
// data folder opens on the landing page, the sheet refuses a wrong password
// and signs in with the right one, home opens on the account's plan; log
// out, sign in again, and a restart with the document service out of reach
// stays signed in on the stored session and the cache.
TEST_F(CloudAccountRoadsInTheApp, SignInThroughTheLandingPageSignOutAndInAgain) {
    const QString email = freshEmail("road");
    QString uid;
    const QString deviceDir = options.dataDir;
    options.dataDir = dir.filePath(QStringLiteral("earlier-device"));
    start();
    {
        auto &locator = di::ServiceLocator::instance();
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(locator, SeedAccount::none));
        ASSERT_TRUE(blockingWait(users()->createUser(email, QStringLiteral("Ada"), kPassword), 60s));
        blockingWait(locator.get<WorkoutPlanService>()->saveCurrentWorkoutPlanToDatabase(), 60s);
        blockingWait(users()->saveUserInDatabaseAsync(), 60s);
        uid = signedInUid();
        ASSERT_FALSE(uid.isEmpty());
        ASSERT_TRUE(waitFor([&] { return unsentDocumentWrites() == 0; }, 30000));
    }
    shutDown();
    ASSERT_FALSE(storedUser(uid).is_null()) << "the earlier device saved no user document";

    options.dataDir = deviceDir;
    start();
    ASSERT_NO_FATAL_FAILURE(expectLanding("cloud_landing.png"));
    ASSERT_NO_FATAL_FAILURE(signInThroughTheSheet(email, true, "cloud_sign_in_sheet.png"));
    EXPECT_EQ(signedInUid().toStdString(), uid.toStdString());
    auto &locator = di::ServiceLocator::instance();
    const auto plan = waitForSeededPlan(locator, 30000);
    ASSERT_TRUE(plan) << "the account's plan did not come with the sign-in";
    EXPECT_EQ(plan->name.value_or(QString()).toStdString(), "Spring block");
    picture("cloud_home_signed_in.png");
    ASSERT_TRUE(waitFor([&] { return unsentDocumentWrites() == 0; }, 30000));
    const Json stored = storedUser(uid);
    ASSERT_TRUE(stored.is_object());
    EXPECT_TRUE(stored.contains("last_activity_date")) << jsonText(stored);

    ASSERT_NO_FATAL_FAILURE(logOut());
    ASSERT_NO_FATAL_FAILURE(signInThroughTheSheet(email, false, nullptr));
    EXPECT_EQ(signedInUid().toStdString(), uid.toStdString());
    const auto again = waitForSeededPlan(locator, 30000);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name.value_or(QString()).toStdString(), "Spring block");
    ASSERT_TRUE(waitFor([&] { return unsentDocumentWrites() == 0; }, 30000));
    shutDown();

    relay->setRefusing(true);
    start();
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("HomeRoute"); }, 60000)) << topName().toStdString();
    EXPECT_EQ(signedInUid().toStdString(), uid.toStdString());
    const DocumentSnapshot cached =
        blockingWait(di::getIt<DocumentDatabase>()->get(QStringLiteral("users/") + uid), 30s);
    EXPECT_TRUE(cached.fromCache);
    EXPECT_TRUE(cached.exists);
    picture("cloud_home_offline_restart.png");
}

// A guest logs today's food on this device, then signs up from the settings
// page: the day log reaches the account's cloud store, the sign-out finds
// nothing at risk, and signing in again brings the entries back.
TEST_F(CloudAccountRoadsInTheApp, AGuestsDayLogReachesTheCloudOnSignUpAndComesBackOnSignIn) {
    const QString email = freshEmail("guest");
    start();
    {
        auto &locator = di::ServiceLocator::instance();
        ASSERT_TRUE(seedLocalUserWithGeneratedPlan(locator, SeedAccount::none));
        seedNutritionDays(locator, 0, true);
    }
    EXPECT_TRUE(fake.realtimeDatabase.tree.value("nutrition_day_logs", Json::object()).empty())
        << "a guest's day log went to the cloud";
    shutDown();
    start();
    EXPECT_FALSE(users()->isUserLoggedIn());
    auto nutrition = di::ServiceLocator::instance().get<NutritionServiceProtocol>();
    // The entries of today's day log, in every meal.
    const auto todaysFoods = [&] {
        const auto log = nutrition->returnTodaysNutritionDayLog();
        std::size_t n = 0;
        for (const auto &meal : {log->breakfast, log->lunch, log->dinner, log->snacks})
            if (meal) n += meal->foodLogs.size();
        return n;
    };
    ASSERT_TRUE(waitFor([&] { return todaysFoods() == 3; })) << "the guest's day log, stored on the device";

    // A guest is offered the sign-up over home.
    ASSERT_TRUE(waitFor([&] { return topName() == QLatin1String("AuthenticationRoute"); }, 60000)) << topName().toStdString();
    const QString submit = QStringLiteral("authentication_screen_login_button");
    ASSERT_TRUE(waitFor([&] { return visibleItem(submit) != nullptr; })) << "the sign-up sheet";
    ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("authentication_screen_email_field"), email));
    ASSERT_NO_FATAL_FAILURE(typeInto(QStringLiteral("authentication_screen_password_field"), kPassword));
    picture("cloud_guest_sign_up_sheet.png");
    ASSERT_NO_FATAL_FAILURE(tap(submit, 0.12));
    ASSERT_TRUE(waitFor([&] { return users()->isUserLoggedIn(); }, 60000)) << "the sign-up did not end signed in";
    const bool closed = waitFor([&] { return !visibleItem(submit); }, 30000);
    picture("cloud_guest_after_sign_up.png");
    ASSERT_TRUE(closed) << "the sign-up sheet stayed, on top: " << topName().toStdString();
    const QString uid = signedInUid();
    ASSERT_FALSE(uid.isEmpty());

    // The day log as the cloud holds it: the account's, with its three entries.
    ASSERT_TRUE(waitFor([&] { return cloudDayLogs(uid).size() == 1; }, 30000)) << "the day log never reached the cloud";
    const std::string text = jsonText(cloudDayLogs(uid).front());
    for (const char *food : {"Oatmeal with berries", "Chicken rice bowl", "Greek yogurt"})
        EXPECT_NE(text.find(food), std::string::npos) << food << " is not in " << text;
    ASSERT_TRUE(waitFor([&] { return unsentDocumentWrites() == 0 && !storedUser(uid).is_null(); }, 30000));
    if (topName() != QLatin1String("SettingsRoute")) {
        ASSERT_NO_FATAL_FAILURE(closeWelcomeIfShown());
    }
    picture("cloud_guest_signed_up.png");

    if (topName() == QLatin1String("SettingsRoute")) {
        settingsModel()->tap(QStringLiteral("log_out"));
        ASSERT_NO_FATAL_FAILURE(tap(QStringLiteral("adaptiveDialogAction:1")));
        ASSERT_NO_FATAL_FAILURE(expectLanding("cloud_guest_after_log_out.png"));
    } else {
        ASSERT_NO_FATAL_FAILURE(logOut());
    }
    EXPECT_FALSE(users()->isUserLoggedIn());
    EXPECT_EQ(todaysFoods(), 0u) << "the sign-out kept the entries";

    ASSERT_NO_FATAL_FAILURE(signInThroughTheSheet(email, false, nullptr));
    EXPECT_EQ(signedInUid().toStdString(), uid.toStdString());
    ASSERT_TRUE(waitFor([&] { return todaysFoods() == 3; }, 30000))
        << "the day log did not come back with the sign-in";
}

}  // namespace cloud_account_roads_in_the_app_test
